// A picture file as any bytes, loaded through the game's loader at the size
// the tour shows it: it loads or is told apart as not decodable, and a
// picture that loads is a real image at its fitted size.
#include <QCoreApplication>
#include <cstddef>
#include <cstdint>
#include <string>

#include "adapters/qt/pictures.h"
#include "fuzz_file.h"

namespace {
const merlonia::fuzzing::MemoryFile& input() {
    static const merlonia::fuzzing::MemoryFile file;
    return file;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The GIF and JPEG readers are plug-ins, found through the application.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int kTourFrame = 378;
    if (!input().write(data, size)) return 0;
    const merlonia::Picture picture = merlonia::loadPicture(input().path(), kTourFrame);
    if (picture.status == merlonia::PictureStatus::CannotDecode) return 0;
    if (picture.status != merlonia::PictureStatus::Ok) __builtin_trap(); // the file is there
    if (pixelsOf(picture).isNull() || naturalSize(picture).isEmpty()) __builtin_trap();
    if (pixelsOf(picture).size() != merlonia::shownSize(naturalSize(picture), kTourFrame)) __builtin_trap();
    return 0;
}
