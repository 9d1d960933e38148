#pragma once
// Fakes of the configuration store and the program starter the About box uses.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ports/program_starter.h"
#include "ports/registry.h"

namespace merlonia::testing {

struct StoredValue {
    std::uint32_t type;
    std::string bytes;
};

// Keys below HKEY_LOCAL_MACHINE only, each a map of values. Records what the
// caller asked, so that a test can see every opened key closed again.
class FakeRegistry final : public Registry {
public:
    std::int32_t regOpenKeyEx(RegistryKey root, const std::string& path, std::uint32_t options, std::uint32_t access,
                              RegistryKey& key) override;
    std::int32_t regQueryValueEx(RegistryKey key, const std::string& name, std::uint32_t& type, char* buffer,
                                 std::uint32_t& size) override;
    std::int32_t regCloseKey(RegistryKey key) override;

    void setText(const std::string& key, const std::string& name, const std::string& text, bool closingZero = true);
    void setNumber(const std::string& key, const std::string& name, std::uint32_t value);
    void setValue(const std::string& key, const std::string& name, std::uint32_t type, std::string bytes);

    // Keys opened and not closed yet.
    std::vector<RegistryKey> openKeys() const;

    std::map<std::string, std::map<std::string, StoredValue>> keys;
    std::vector<std::string> openedPaths;    // every open tried, in order
    std::vector<std::uint32_t> accessRights; // asked at each open
    std::vector<std::uint32_t> querySizes;   // buffer size offered at each query
    std::vector<RegistryKey> closed;         // every close, in order

private:
    std::map<RegistryKey, std::string> m_open;
    RegistryKey m_next = 100;
};

// Records every start tried; an empty path cannot start, as with the real one.
class FakeProgramStarter final : public ProgramStarter {
public:
    bool startProgram(const std::string& path) override;
    std::vector<std::string> tried;
    bool fails = false;
};

} // namespace merlonia::testing
