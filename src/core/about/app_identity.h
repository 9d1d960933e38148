#pragma once
// The program's name and version, fixed when it is built.
#include <string>

#include "core/about/version.h"
#include "core/text/translate.h"

namespace merlonia {

inline constexpr const char* kAppTitle = "Merlonia";

inline std::string aboutCaption() { return arg(translate("About", "About %1"), {kAppTitle}); }

// "4.1.1"
inline std::string versionNumber() {
    return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." + std::to_string(kVersionRevision);
}

inline std::string versionLine() { return arg(translate("About", "Version %1  (Windows 95/98)"), {versionNumber()}); }

// The start menu's title line.
inline std::string menuTitleLine() {
    return arg(translate("Zephmenu", "%1 %2 - a card game of castles"), {kAppTitle, versionNumber()});
}

} // namespace merlonia
