/*
 * Gives tests their own surroundings and puts the old ones back through destructors. The registry
 * combines the other two classes: a scratch folder holds its file, and a variable points to it.
 */
#include "tests/support/environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/com/activation.h"
#include "platform/os/last_error.h"

ScopedVariable::ScopedVariable(const char* name, const std::string& value) : m_name(name) {
    // Copied before setenv, which may invalidate the pointer that getenv gave.
    if (const char* former = std::getenv(name)) m_former = former;
    setenv(name, value.c_str(), 1);
}

ScopedVariable::~ScopedVariable() {
    if (m_former) {
        setenv(m_name, m_former->c_str(), 1);
    } else {
        unsetenv(m_name);
    }
}

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "lamidor-XXXXXX";
    // mkdtemp writes the name it chose over the X's, in the string's own buffer.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    m_path = std::filesystem::canonical(pattern);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

// The body runs before the members are destroyed, so modules are freed while the variable is still
// set and the folder still exists.
ScopedRegistry::~ScopedRegistry() { CoFreeUnusedLibrariesEx(0, 0); }

void RegisterModule(const std::filesystem::path& path) {
    ASSERT_EQ(RegisterServerModule(path.u16string().c_str()), S_OK) << path << ": " << GetLastErrorText();
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ostringstream content;
    // A missing or an empty file gives an empty string.
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

void WriteFile(const std::filesystem::path& path, std::string_view content) {
    std::ofstream(path, std::ios::binary) << content;
}
