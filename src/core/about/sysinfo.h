#pragma once
// Finding and starting the system information tool from the About box.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/text/translate.h"
#include "ports/registry.h"

namespace merlonia {

class Dialogs;
class ProgramStarter;

inline constexpr std::size_t kKeyValueBufferSize = 1024;
inline constexpr const char* kSysInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* kSysInfoLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr const char* kSysInfoProgram = "MSINFO32.EXE";
inline constexpr const char* kSysInfoUnavailable =
    MERLONIA_TRANSLATE_NOOP("About", "System Information Is Unavailable At This Time");

// Reads the value SubKeyRef of the key KeyName below KeyRoot into KeyVal: a
// text as it is, a 32-bit number as "&h" and its hexadecimal digits. False,
// with KeyVal empty, when the key or the value is missing or the value does
// not fit 1024 bytes. A value of another type leaves KeyVal as it was.
bool GetKeyValue(Registry& registry, const RegistryKey& KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal);

// Starts the system information tool the store names, or tells that there is none.
void StartSysInfo(Registry& registry, ProgramStarter& starter, Dialogs& dialogs);

// Hexadecimal digits of value, upper case, without leading zeros ("0" for 0).
std::string hexDigits(std::uint32_t value);

} // namespace merlonia
