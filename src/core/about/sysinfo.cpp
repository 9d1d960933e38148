#include "core/about/sysinfo.h"

#include <algorithm>
#include <filesystem>

#include "core/about/app_identity.h"
#include "core/files/files.h"
#include "core/text/translate.h"
#include "ports/dialogs.h"
#include "ports/program_starter.h"

namespace merlonia {

std::string hexDigits(std::uint32_t value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string digits;
    do {
        digits.insert(digits.begin(), kDigits[value & 0xFu]);
        value >>= 4;
    } while (value != 0);
    return digits;
}

bool GetKeyValue(Registry& registry, const RegistryKey& KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal) {
    RegistryKey hKey = 0;
    // The handle is closed whatever happened after the open was tried.
    const auto fail = [&] {
        KeyVal.clear();
        registry.regCloseKey(hKey);
        return false;
    };
    if (registry.regOpenKeyEx(KeyRoot, KeyName, 0, kKeyAccessRights, hKey) != kRegSuccess) return fail();

    std::string buffer(kKeyValueBufferSize, '\0');
    std::uint32_t size = kKeyValueBufferSize;
    std::uint32_t type = 0;
    if (registry.regQueryValueEx(hKey, SubKeyRef, type, buffer.data(), size) != kRegSuccess) return fail();
    // A store that claims more than the buffer holds has not given a value.
    if (size > kKeyValueBufferSize) return fail();

    // Texts usually come with their closing zero byte, but need not.
    const std::string value =
        size > 0 && buffer[size - 1] == '\0' ? buffer.substr(0, size - 1) : buffer.substr(0, size);
    if (type == kRegTypeText) {
        KeyVal = value;
    } else if (type == kRegTypeNumber32) {
        std::uint32_t number = 0;
        for (std::size_t i = std::min<std::size_t>(value.size(), 4); i-- > 0;)
            number = (number << 8) | static_cast<unsigned char>(value[i]);
        KeyVal = "&h" + hexDigits(number);
    }
    registry.regCloseKey(hKey);
    return true;
}

namespace {

bool isFile(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

} // namespace

void StartSysInfo(Registry& registry, ProgramStarter& starter, Dialogs& dialogs) {
    std::string path;
    if (GetKeyValue(registry, kHKeyLocalMachine, kSysInfoKey, "PATH", path)) {
        // The full path of the tool: no test, a failure to start tells.
        if (starter.startProgram(path)) return;
    } else if (GetKeyValue(registry, kHKeyLocalMachine, kSysInfoLocationKey, "MSINFO", path)) {
        // Only a folder: the tool is looked for in it first. The separator is
        // added to the text, so an empty folder means the root, never the
        // folder the game happens to run in.
        const fs::path program = findFile(fs::path(path + "/"), kSysInfoProgram);
        if (isFile(program) && starter.startProgram(program.string())) return;
    }
    dialogs.messageBox(translate("About", kSysInfoUnavailable), Buttons::Ok, Icon::None, kAppTitle);
}

} // namespace merlonia
