#include "adapters/qt/pictures.h"

#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace merlonia {

namespace {

// The BMP and GIF readers decode the whole picture before it is scaled, and
// Qt refuses any decode over 128 MB, so an 8000 x 8000 photo (256 MB at four
// bytes a pixel) was called corrupt. The bound is raised to hold that with
// room to spare; a larger picture is still refused, so memory stays bounded.
constexpr int kPictureMegabytes = 320;

// maxSide 0: at the natural size.
Picture load(const std::string& path, int maxSide) {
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
    QImageReader::setAllocationLimit(kPictureMegabytes);
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    // The header alone tells the size; only a format that cannot say so is
    // decoded whole first and shrunk afterwards.
    const QSize natural = reader.size();
    const bool knownSize = natural.isValid() && !natural.isEmpty();
    if (maxSide > 0 && knownSize) {
        const QSize shown = shownSize(natural, maxSide);
        if (shown != natural) reader.setScaledSize(shown);
    }
    QImage image = reader.read();
    if (image.isNull()) {
        picture.status = PictureStatus::CannotDecode;
        return picture;
    }
    const QSize own = knownSize ? natural : image.size();
    picture.naturalWidth = own.width();
    picture.naturalHeight = own.height();
    if (maxSide > 0) {
        const QSize shown = shownSize(own, maxSide);
        if (image.size() != shown) image = image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    picture.status = PictureStatus::Ok;
    picture.image = std::make_shared<const PictureImage>(std::move(image));
    return picture;
}

} // namespace

QSize shownSize(QSize natural, int maxSide) {
    if (natural.width() <= maxSide && natural.height() <= maxSide) return natural;
    const double scale =
        std::min(static_cast<double>(maxSide) / natural.width(), static_cast<double>(maxSide) / natural.height());
    return {std::max(1, static_cast<int>(std::lround(natural.width() * scale))),
            std::max(1, static_cast<int>(std::lround(natural.height() * scale)))};
}

Picture loadPicture(const std::string& path) { return load(path, 0); }

Picture loadPicture(const std::string& path, int maxSide) { return load(path, std::max(1, maxSide)); }

} // namespace merlonia
