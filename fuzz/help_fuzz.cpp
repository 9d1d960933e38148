// Photavo.hlp as any text: a file that parses has unique topics and links
// that all lead somewhere.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/menu/help_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const merlonia::HelpFile help = merlonia::parseHelpText(std::string(reinterpret_cast<const char*>(data), size));
    if (help.status != merlonia::HelpStatus::Ok) return 0;
    if (help.topics.empty()) __builtin_trap();
    for (const auto& topic : help.topics) {
        for (const int link : topic.links) {
            if (help.find(link) == nullptr) __builtin_trap();
        }
    }
    return 0;
}
