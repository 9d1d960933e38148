#pragma once
// This system keeps no such configuration store, so this one answers the only
// question the game asks of it: where a system information tool is. Under
// HKEY_LOCAL_MACHINE the key "SOFTWARE\Microsoft\Shared Tools\MSINFO" holds
// the text value "PATH": the full path of the first of the desktop's usual
// system information programs found on the search path. No other key exists.
#include <optional>
#include <string>

#include "ports/registry.h"

namespace merlonia {

class LinuxRegistry final : public Registry {
public:
    // Searches the PATH of the environment, read at every query.
    LinuxRegistry() = default;
    // Searches the given colon-separated folders instead.
    explicit LinuxRegistry(std::string searchPath) : m_searchPath(std::move(searchPath)) {}

    std::int32_t regOpenKeyEx(RegistryKey root, const std::string& path, std::uint32_t options, std::uint32_t access,
                              RegistryKey& key) override;
    std::int32_t regQueryValueEx(RegistryKey key, const std::string& name, std::uint32_t& type, char* buffer,
                                 std::uint32_t& size) override;
    std::int32_t regCloseKey(RegistryKey key) override;

private:
    std::optional<std::string> findTool() const;

    std::optional<std::string> m_searchPath;
};

} // namespace merlonia
