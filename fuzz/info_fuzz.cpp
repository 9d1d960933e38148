// A picture's information file as any bytes, read from its file as the tour
// reads it: the text shown is no more than the bytes the tour shows.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/pictures/picture_tour.h"
#include "fuzz_file.h"

namespace {
const merlonia::fuzzing::MemoryFile& input() {
    static const merlonia::fuzzing::MemoryFile file;
    return file;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!input().write(data, size)) return 0;
    const merlonia::PictureInfo info = merlonia::readPictureInfo(input().path());
    // Latin-1 to UTF-8 at most doubles the 1000 bytes shown.
    if (!info.visible || info.text.size() > 2 * merlonia::kInfoBytes) __builtin_trap();
    return 0;
}
