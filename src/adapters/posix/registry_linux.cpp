/*
 * Answers registry-style open, query and close calls for one fixed key, whose single value is
 * worked out at query time. Opening the key hands out a constant handle, which query and close
 * check. Nothing is kept between calls, so closing releases nothing.
 */
#include "adapters/posix/registry_linux.h"

#include "core/about/sysinfo.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace merlonia {

namespace {

namespace fs = std::filesystem;

constexpr RegistryKey kSysInfoHandle = 1;
constexpr const char* kPathValue = "PATH";
// The desktops' system information programs, the most informative first.
constexpr const char* kTools[] = {
    "hardinfo", "gnome-system-monitor", "ksysguard", "plasma-systemmonitor", "xfce4-taskmanager", "lshw-gtk"};

// Key and value names of such a store do not depend on letter case.
bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool isExecutableFile(const fs::path& file) {
    // With the error code, a folder that cannot be read counts as holding no tool instead of
    // throwing.
    std::error_code ec;
    return fs::is_regular_file(file, ec) && ::access(file.c_str(), X_OK) == 0;
}

} // namespace

std::int32_t LinuxRegistry::regOpenKeyEx(RegistryKey root, const std::string& path, std::uint32_t /*options*/,
                                         std::uint32_t /*access*/, RegistryKey& key) {
    if (root == kHKeyLocalMachine && equalsIgnoringCase(path, kSysInfoKey)) {
        key = kSysInfoHandle;
        return kRegSuccess;
    }
    return kRegNotFound;
}

std::int32_t LinuxRegistry::regQueryValueEx(RegistryKey key, const std::string& name, std::uint32_t& type, char* buffer,
                                            std::uint32_t& size) {
    if (key != kSysInfoHandle) return kRegInvalidHandle;
    if (!equalsIgnoringCase(name, kPathValue)) return kRegNotFound;
    const auto tool = findTool();
    if (!tool) return kRegNotFound;
    // Counts the closing zero: "/usr/bin/lshw-gtk" has 17 characters and needs 18 bytes.
    const std::uint32_t needed = static_cast<std::uint32_t>(tool->size() + 1);
    // When the buffer is too small, only size changes, so the caller can come back with enough
    // room.
    if (needed > size) {
        size = needed;
        return kRegMoreData;
    }
    std::memcpy(buffer, tool->c_str(), needed);
    type = kRegTypeText;
    size = needed;
    return kRegSuccess;
}

std::int32_t LinuxRegistry::regCloseKey(RegistryKey key) {
    return key == kSysInfoHandle ? kRegSuccess : kRegInvalidHandle;
}

std::optional<std::string> LinuxRegistry::findTool() const {
    std::string searchPath;
    if (m_searchPath) {
        searchPath = *m_searchPath;
    } else if (const char* env = std::getenv("PATH")) {
        searchPath = env;
    }
    std::vector<fs::path> folders;
    // In "/bin:/opt" the entries start at 0 and 5; after the last, start becomes 10, past the size
    // of 9, and the loop ends.
    for (std::size_t start = 0; start <= searchPath.size();) {
        const std::size_t end = std::min(searchPath.find(':', start), searchPath.size());
        const fs::path folder = searchPath.substr(start, end - start);
        // Empty and relative entries name the current folder, which would make
        // the tool started depend on where the game was started from.
        if (folder.is_absolute()) folders.push_back(folder);
        start = end + 1;
    }
    // Tools are the outer loop, so a preferred tool in the last folder wins over a lesser one in
    // the first.
    for (const char* tool : kTools) {
        for (const auto& folder : folders) {
            const fs::path candidate = folder / tool;
            if (isExecutableFile(candidate)) return candidate.string();
        }
    }
    return std::nullopt;
}

} // namespace merlonia
