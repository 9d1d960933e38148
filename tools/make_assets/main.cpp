// make_assets <program folder>: writes the game's data files, all computed
// here so the repository holds no binary files. Two builds with the same
// compiler and libraries write the same bytes; another compiler or Qt may
// round the painted pictures differently.
#include "castle_art.h"
#include "help_text.h"
#include "picture_folder.h"
#include "sounds.h"

#include <QCoreApplication>
#include <QImage>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

bool writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// The picture tour's owner: the name before "@" labels the menu button; the
// whole, without "@", titles the tour. One 40-byte record, space-padded.
std::string nameRecord() {
    std::string record = "Elena@'s Picture Show";
    record.resize(40, ' ');
    return record;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets <program folder>\n");
        return 2;
    }
    // Only for the image format plugins (JPEG); no display is needed.
    QCoreApplication app(argc, argv);
    using namespace merlonia::assets;
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "make_assets: cannot create %s\n", folder.string().c_str());
        return 1;
    }
    bool ok = drawCastle().save(QString::fromStdString((folder / "castle.bmp").string()), "BMP");
    ok = drawCastleCleared().save(QString::fromStdString((folder / "castle2.bmp").string()), "BMP") && ok;
    ok = writeSounds(folder) && ok;
    ok = writePictureFolder(folder / "images") && ok;
    ok = writeBytes(folder / "name.log", nameRecord()) && ok;
    ok = writeBytes(folder / "Photavo.hlp", helpText()) && ok;
    if (!ok) {
        std::fprintf(stderr, "make_assets: could not write every file into %s\n", folder.string().c_str());
        return 1;
    }
    return 0;
}
