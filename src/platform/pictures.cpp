#include "platform/pictures.h"

#include <QFile>
#include <QImageReader>
#include <fcntl.h>
#include <unistd.h>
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
    // The name goes to the system as the bytes it is: Qt's own file names are
    // Unicode, and a name that is not valid UTF-8 would not survive the trip.
    QFile device;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 || !device.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0) ::close(fd);
        picture.status = PictureStatus::MissingFile;
        return picture;
    }
    QImageReader reader(&device);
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
