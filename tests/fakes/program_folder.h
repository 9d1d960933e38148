#pragma once
// A program folder of its own for each test: the files the game checks, small
// castle pictures and a picture folder, all made on the spot.
#include <filesystem>
#include <string>
#include <vector>

namespace merlonia::testing {

class TempProgramFolder {
public:
    // pictureSizes: one picture per entry, named pic1.bmp, pic2.jpg, ...
    explicit TempProgramFolder(int pictures = 6);
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder&) = delete;
    TempProgramFolder& operator=(const TempProgramFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::string str() const { return m_path.string(); }
    std::filesystem::path images() const { return m_path / "images"; }
    void remove(const std::string& name) const;
    // Writes a picture of the given size (format from the extension).
    void writePicture(const std::filesystem::path& file, int width, int height) const;
    void writeText(const std::filesystem::path& file, const std::string& bytes) const;
    std::string read(const std::string& name) const;

    static const std::vector<std::string>& soundFiles();

private:
    std::filesystem::path m_path;
};

} // namespace merlonia::testing
