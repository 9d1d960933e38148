#pragma once
// The program's name and version, fixed when it is built.
#include <string>

#include "core/about/version.h"

namespace merlonia {

inline constexpr const char* kAppTitle = "Merlonia";

inline std::string aboutCaption() { return std::string("About ") + kAppTitle; }

// "4.1.1"
inline std::string versionNumber() {
    return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." + std::to_string(kVersionRevision);
}

inline std::string versionLine() { return "Version " + versionNumber() + "  (Windows 95/98)"; }

// The start menu's title line.
inline std::string menuTitleLine() {
    return std::string(kAppTitle) + " " + versionNumber() + " - a card game of castles";
}

} // namespace merlonia
