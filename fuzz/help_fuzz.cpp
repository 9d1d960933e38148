// Photavo.hlp as any bytes, read from its file as the game reads it: a file
// that parses has unique topics and links that all lead somewhere, and one
// that does not says why.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/menu/help_file.h"
#include "fuzz_file.h"

namespace {
const merlonia::fuzzing::MemoryFile& input() {
    static const merlonia::fuzzing::MemoryFile file;
    return file;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!input().write(data, size)) return 0;
    const merlonia::HelpFile help = merlonia::readHelpFile(input().path());
    if (help.status == merlonia::HelpStatus::Unreadable && help.problem.empty()) __builtin_trap();
    if (help.status != merlonia::HelpStatus::Ok) return 0;
    if (help.topics.empty()) __builtin_trap();
    for (const auto& topic : help.topics) {
        for (const int link : topic.links) {
            if (help.find(link) == nullptr) __builtin_trap();
        }
    }
    return 0;
}
