// An open file, for the platform's own use. Every failure throws std::system_error.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <system_error>

class File {
    // Repeats a system call that a signal interrupted and throws when it fails.
    template <class Call>
    static auto Checked(Call call) {
        for (;;) {
            if (const auto result = call(); result >= 0) return result;
            if (errno != EINTR) throw std::system_error(errno, std::generic_category());
        }
    }

public:
    File(const std::string& path, int flags, mode_t mode = 0666)
        : m_descriptor(Checked([&] { return open(path.c_str(), flags | O_CLOEXEC, mode); })) {}
    File(const File&) = delete;
    ~File() { close(m_descriptor); }

    struct stat Status() const {
        struct stat status;
        Checked([&] { return fstat(m_descriptor, &status); });
        return status;
    }

    std::string ReadAll() const {
        std::string content;
        char block[8192];
        while (const ssize_t size = Checked([&] { return read(m_descriptor, block, sizeof block); })) {
            content.append(block, size);
        }
        return content;
    }

    void Write(std::string_view content) const {
        while (!content.empty()) {
            content.remove_prefix(
                Checked([&] { return write(m_descriptor, content.data(), content.size()); }));
        }
    }

    // Returns when what was written is on the disk.
    void Sync() const {
        Checked([&] { return fsync(m_descriptor); });
    }

    void SetMode(mode_t mode) const {
        Checked([&] { return fchmod(m_descriptor, mode); });
    }

    // Held until the file is closed, or the process dies.
    void Lock() const {
        Checked([&] { return flock(m_descriptor, LOCK_EX); });
    }

private:
    int m_descriptor;
};
