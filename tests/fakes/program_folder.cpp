/*
 * Builds a disposable program folder on disk. The constructor creates the picture folder before
 * anything is written into it, then uses the same writers that tests can call later to add or
 * replace files.
 */
#include "fakes/program_folder.h"

#include <QColor>
#include <QImage>
#include <fstream>

namespace merlonia::testing {

const std::vector<std::string>& TempProgramFolder::soundFiles() {
    static const std::vector<std::string> files{"takecard.wav",  "wrongcrd.wav", "castle1.wav",
                                                "newround.wav",  "bonus.wav",    "stack.wav",
                                                "hilostart.wav", "hilowin.wav",  "hiloloose.wav"};
    return files;
}

TempProgramFolder::TempProgramFolder(int pictures) {
    std::filesystem::create_directories(images());
    // Four bytes make the file exist, which is enough for a fake that checks for a file but plays
    // nothing.
    for (const auto& sound : soundFiles()) writeText(path() / sound, "RIFF");
    writePicture(path() / "castle.bmp", 72, 64);
    writePicture(path() / "castle2.bmp", 72, 64);
    for (int i = 1; i <= pictures; ++i) {
        // Odd numbers become .bmp and even ones .jpg, each with its own size: picture 3 is
        // pic3.bmp, 130 by 95.
        const char* ext = (i % 2) ? ".bmp" : ".jpg";
        writePicture(images() / ("pic" + std::to_string(i) + ext), 100 + 10 * i, 80 + 5 * i);
    }
}

// Takes a whole folder such as images as well as a file, and a missing name is no error.
void TempProgramFolder::remove(const std::string& name) const { std::filesystem::remove_all(path() / name); }

void TempProgramFolder::writePicture(const std::filesystem::path& file, int width, int height) const {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    const std::string ext = file.extension().string();
    // Qt cannot write GIF, so a .gif file holds PNG data. Any other extension, including
    // upper-case .JPG, gets BMP data.
    const char* format = ext == ".jpg" ? "JPG" : ext == ".gif" ? "PNG" : "BMP";
    image.save(QString::fromStdString(file.string()), format);
}

void TempProgramFolder::writeText(const std::filesystem::path& file, const std::string& bytes) const {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string TempProgramFolder::read(const std::string& name) const { return m_folder.read(name); }

} // namespace merlonia::testing
