/*
 * An in-memory registry and a program starter that log what they are asked. Opening a path yields
 * a numeric handle, a query resolves that handle to the path and then to the stored value, and
 * closing drops the handle while the stored keys stay.
 */
#include "fakes/fake_about_ports.h"

#include <cstring>

namespace merlonia::testing {

std::int32_t FakeRegistry::regOpenKeyEx(RegistryKey root, const std::string& path, std::uint32_t /*options*/,
                                        std::uint32_t access, RegistryKey& key) {
    openedPaths.push_back(path);
    accessRights.push_back(access);
    // A failed open is already logged by now, but key keeps its old value and no handle is issued.
    if (root != kHKeyLocalMachine || !keys.count(path)) return kRegNotFound;
    key = m_next++;
    m_open[key] = path;
    return kRegSuccess;
}

std::int32_t FakeRegistry::regQueryValueEx(RegistryKey key, const std::string& name, std::uint32_t& type, char* buffer,
                                           std::uint32_t& size) {
    querySizes.push_back(size);
    const auto open = m_open.find(key);
    if (open == m_open.end()) return kRegInvalidHandle;
    const auto& values = keys.at(open->second);
    const auto value = values.find(name);
    if (value == values.end()) return kRegNotFound;
    const auto needed = static_cast<std::uint32_t>(value->second.bytes.size());
    // Nothing is copied into a buffer that is too small. The caller gets the needed size back and
    // can ask again with a larger one.
    if (needed > size) {
        size = needed;
        return kRegMoreData;
    }
    // The stored bytes carry their own terminator, as the real store's do.
    std::memcpy(buffer, value->second.bytes.data(), needed); // NOLINT(bugprone-not-null-terminated-result)
    type = value->second.type;
    size = needed;
    return kRegSuccess;
}

std::int32_t FakeRegistry::regCloseKey(RegistryKey key) {
    closed.push_back(key);
    // The erase finds a handle just once, so closing it a second time reports an invalid handle.
    return m_open.erase(key) ? kRegSuccess : kRegInvalidHandle;
}

void FakeRegistry::setText(const std::string& key, const std::string& name, const std::string& text, bool closingZero) {
    // The closing zero counts towards the stored size: "abc" takes 4 bytes with it and 3 without.
    setValue(key, name, kRegTypeText, closingZero ? text + '\0' : text);
}

void FakeRegistry::setNumber(const std::string& key, const std::string& name, std::uint32_t value) {
    std::string bytes;
    // Lowest byte first: 0x01020304 is stored as 04 03 02 01.
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFFu);
    setValue(key, name, kRegTypeNumber32, bytes);
}

void FakeRegistry::setValue(const std::string& key, const std::string& name, std::uint32_t type, std::string bytes) {
    keys[key][name] = StoredValue{type, std::move(bytes)};
}

std::vector<RegistryKey> FakeRegistry::openKeys() const {
    std::vector<RegistryKey> out;
    for (const auto& [key, path] : m_open) out.push_back(key);
    return out;
}

bool FakeProgramStarter::startProgram(const std::string& path) {
    tried.push_back(path);
    return !fails && !path.empty();
}

} // namespace merlonia::testing
