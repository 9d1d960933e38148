#include "fakes/program_folder.h"

#include <QColor>
#include <QImage>
#include <atomic>
#include <fstream>
#include <unistd.h>

namespace merlonia::testing {

namespace {
std::atomic<int> g_counter{0};
}

const std::vector<std::string>& TempProgramFolder::soundFiles() {
    static const std::vector<std::string> files{"takecard.wav", "wrongcrd.wav", "castle1.wav",
                                                "newround.wav", "bonus.wav",    "stack.wav",
                                                "hilostart.wav", "hilowin.wav", "hiloloose.wav"};
    return files;
}

TempProgramFolder::TempProgramFolder(int pictures) {
    m_path = std::filesystem::temp_directory_path() /
             ("merlonia-test-" + std::to_string(::getpid()) + "-" + std::to_string(++g_counter));
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path / "images");
    for (const auto& sound : soundFiles()) writeText(m_path / sound, "RIFF");
    writePicture(m_path / "castle.bmp", 72, 64);
    writePicture(m_path / "castle2.bmp", 72, 64);
    for (int i = 1; i <= pictures; ++i) {
        const char* ext = (i % 2) ? ".bmp" : ".jpg";
        writePicture(images() / ("pic" + std::to_string(i) + ext), 100 + 10 * i, 80 + 5 * i);
    }
}

TempProgramFolder::~TempProgramFolder() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

void TempProgramFolder::remove(const std::string& name) const { std::filesystem::remove_all(m_path / name); }

void TempProgramFolder::writePicture(const std::filesystem::path& file, int width, int height) const {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    const std::string ext = file.extension().string();
    const char* format = ext == ".jpg" ? "JPG" : ext == ".gif" ? "PNG" : "BMP";
    image.save(QString::fromStdString(file.string()), format);
}

void TempProgramFolder::writeText(const std::filesystem::path& file, const std::string& bytes) const {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string TempProgramFolder::read(const std::string& name) const {
    std::ifstream in(m_path / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace merlonia::testing
