#pragma once
// The program's name and version, fixed when it is built.
#include <string>

namespace merlonia {

inline constexpr const char* kAppTitle = "Merlonia";
inline constexpr int kVersionMajor = 4;
inline constexpr int kVersionMinor = 1;
inline constexpr int kVersionRevision = 1;

inline std::string aboutCaption() { return std::string("About ") + kAppTitle; }

// "4.1.1"
inline std::string versionNumber() {
    return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
           std::to_string(kVersionRevision);
}

inline std::string versionLine() { return "Version " + versionNumber() + "  (Windows 95/98)"; }

} // namespace merlonia
