#pragma once
// The input of a fuzz target as a file the game's own reader opens: a file
// in memory (memfd), so that thousands of runs a second cost no disk.
#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace merlonia::fuzzing {

class MemoryFile {
public:
    MemoryFile() : m_fd(::memfd_create("merlonia-fuzz", MFD_CLOEXEC)) {}
    // The path under which the game's reader finds what was last written.
    std::string path() const { return "/proc/self/fd/" + std::to_string(m_fd); }
    bool write(const std::uint8_t* data, std::size_t size) const {
        if (m_fd < 0 || ::ftruncate(m_fd, 0) != 0) return false;
        std::size_t done = 0;
        while (done < size) {
            const ssize_t n = ::pwrite(m_fd, data + done, size - done, static_cast<off_t>(done));
            if (n <= 0) return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

private:
    int m_fd;
};

} // namespace merlonia::fuzzing
