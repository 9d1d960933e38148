// A picture's information file as any bytes: the text the tour shows.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/pictures/picture_tour.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const merlonia::PictureInfo info =
        merlonia::pictureInfoFromBytes(std::string(reinterpret_cast<const char*>(data), size));
    // Latin-1 to UTF-8 at most doubles the 1000 bytes shown.
    if (!info.visible || info.text.size() > 2 * merlonia::kInfoBytes) __builtin_trap();
    return 0;
}
