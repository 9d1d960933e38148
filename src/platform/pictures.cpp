#include "platform/pictures.h"

#include <QImageReader>
#include <filesystem>

namespace merlonia {

Picture loadPicture(const std::string& path) {
    namespace fs = std::filesystem;
    Picture picture;
    std::error_code ec;
    const fs::path file(path);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec)) {
        picture.status = PictureStatus::MissingFolder;
        return picture;
    }
    if (!fs::is_regular_file(file, ec)) {
        picture.status = PictureStatus::MissingFile;
        return picture;
    }
    QImageReader reader(QString::fromStdString(path));
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull()) {
        picture.status = PictureStatus::CannotDecode;
        return picture;
    }
    picture.status = PictureStatus::Ok;
    picture.image = std::move(image);
    return picture;
}

} // namespace merlonia
