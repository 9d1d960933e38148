#pragma once
// The system configuration store, as the About box reads it: open a key below
// a root, query one value into the caller's buffer, close the key. The codes
// are the store's own, so that the lookup reads the same against any store.
#include <cstdint>
#include <string>

namespace merlonia {

using RegistryKey = std::uint32_t;

inline constexpr RegistryKey kHKeyLocalMachine = 0x80000002u;
// Read and write rights on the key, as the lookup asks for them.
inline constexpr std::uint32_t kKeyAccessRights = 0x2003Fu;

inline constexpr std::uint32_t kRegTypeText = 1;     // bytes of a text with its closing zero byte
inline constexpr std::uint32_t kRegTypeNumber32 = 4; // a 32-bit number, least significant byte first

inline constexpr std::int32_t kRegSuccess = 0;
inline constexpr std::int32_t kRegNotFound = 2;
inline constexpr std::int32_t kRegInvalidHandle = 6;
inline constexpr std::int32_t kRegMoreData = 234;

class Registry {
public:
    virtual ~Registry() = default;
    // 0 when the key path below root is open; key then holds its handle.
    // Any other result: no key was opened.
    virtual std::int32_t regOpenKeyEx(RegistryKey root, const std::string& path, std::uint32_t options,
                                      std::uint32_t access, RegistryKey& key) = 0;
    // buffer holds size bytes on entry. 0 when the value fitted: its bytes are
    // copied to buffer, type is filled in and size is the number of bytes
    // copied (for text, with its closing zero byte). A value longer than the
    // buffer: kRegMoreData, size = the bytes it would need, buffer untouched.
    virtual std::int32_t regQueryValueEx(RegistryKey key, const std::string& name, std::uint32_t& type, char* buffer,
                                         std::uint32_t& size) = 0;
    virtual std::int32_t regCloseKey(RegistryKey key) = 0;
};

} // namespace merlonia
