// The surroundings of a test: environment variables, scratch folders and a registry of its own.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Sets an environment variable until the end of the scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value);
    ScopedVariable(const ScopedVariable&) = delete;
    ~ScopedVariable();

private:
    const char* m_name;
    std::optional<std::string> m_former;
};

// A new folder that is removed with its contents at the end of the scope.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::filesystem::path operator/(std::string_view name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// An empty registry until the end of the scope, when the modules that are no longer in use are freed.
class ScopedRegistry {
public:
    ~ScopedRegistry();

    std::filesystem::path File() const { return m_folder / "registry.reg"; }

private:
    ScratchFolder m_folder;
    ScopedVariable m_variable{"LAMIDOR_REGISTRY", File()};
};

// Registers a module in the current registry, or fails the test.
void RegisterModule(const std::filesystem::path& path);

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view content);
