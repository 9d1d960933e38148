#pragma once
// A program folder of its own for each test: the files the game checks, small
// castle pictures and a picture folder, all made on the spot.
#include <filesystem>
#include <string>
#include <vector>

#include "fakes/temp_folder.h"

namespace merlonia::testing {

class TempProgramFolder {
public:
    // pictures: how many small pictures go into images/ (pic1.bmp, pic2.jpg, ...).
    explicit TempProgramFolder(int pictures = 6);
    TempProgramFolder(const TempProgramFolder&) = delete;
    TempProgramFolder& operator=(const TempProgramFolder&) = delete;

    const std::filesystem::path& path() const { return m_folder.path(); }
    std::string str() const { return m_folder.str(); }
    std::filesystem::path images() const { return path() / "images"; }
    void remove(const std::string& name) const;
    // Writes a picture of the given size (format from the extension).
    void writePicture(const std::filesystem::path& file, int width, int height) const;
    void writeText(const std::filesystem::path& file, const std::string& bytes) const;
    std::string read(const std::string& name) const;

    static const std::vector<std::string>& soundFiles();

private:
    TempFolder m_folder;
};

} // namespace merlonia::testing
