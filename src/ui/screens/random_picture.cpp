/*
 * Lists the pictures of the program folder, picks one by a random index, decodes it and fits it
 * into the label, reporting every outcome as a status. The label is hidden once a picture is
 * picked and shown again only after a successful decode, so after a failure it stays hidden unless
 * the caller shows it.
 */
#include "ui/screens/random_picture.h"

#include <QLabel>
#include <QPixmap>
#include <cmath>

#include "core/files/files.h"
#include "core/pictures/picture_folder.h"
#include "core/pictures/picture_messages.h"
#include "kit/controls.h"
#include "kit/picture_image.h"
#include "kit/window_scale.h"
#include "ports/ports.h"
#include "ports/random_port.h"

namespace merlonia {

namespace {
RandomPicture notShown(RandomPictureStatus status) {
    RandomPicture result;
    result.status = status;
    return result;
}
} // namespace

RandomPicture showRandomPicture(QLabel& image, const std::string& programFolder, Ports& ports) {
    const auto pictures = gamePictures(programFolder);
    if (!pictures) {
        showMissingDirectory(ports.dialogs, ports.programEnd);
        return notShown(RandomPictureStatus::NoFolder);
    }
    if (pictures->empty()) return notShown(RandomPictureStatus::NoPictures);
    const int index = randomIndex(ports.random, static_cast<int>(pictures->size()));
    const std::string& name = (*pictures)[static_cast<std::size_t>(index)];
    const std::string path = (fs::path(gamePictureFolder(programFolder)) / name).string();

    // The frame must be read here, because the placement below overwrites the label's geometry
    // with the fitted size. That is why both screens set the width and left again before they
    // call.
    const QRect frame = unitGeometry(&image);
    const double frameSize = frame.width();
    const double frameLeft = frame.x();
    image.hide();
    namePicture(&image, {});
    image.setScaledContents(false);
    // Decoded at the size the screen shows it, the factor and the pixel
    // ratio included, so that it is sharp at any size.
    const double factor = scaleOf(&image);
    // A frame of 217 units at factor 1.5 on a display with pixel ratio 2 asks for 651 pixels.
    const Picture picture =
        ports.pictures.load(path, static_cast<int>(std::lround(frameSize * factor * image.devicePixelRatioF())));
    switch (picture.status) {
    case PictureStatus::Ok: break;
    case PictureStatus::CannotDecode:
        showCorruptPicture(ports.dialogs, name, path);
        return notShown(RandomPictureStatus::CannotDecode);
    case PictureStatus::MissingFolder:
        showMissingDirectory(ports.dialogs, ports.programEnd);
        return notShown(RandomPictureStatus::MissingFolder);
    case PictureStatus::MissingFile: return notShown(RandomPictureStatus::MissingFile);
    }
    RandomPicture shown = notShown(RandomPictureStatus::Shown);
    shown.naturalWidth = picture.width();
    shown.naturalHeight = picture.height();
    shown.fit = fitPicture(shown.naturalWidth, shown.naturalHeight, frameSize);
    image.setScaledContents(shown.fit.stretched);
    image.setPixmap(QPixmap::fromImage(pixelsOf(picture)));
    namePicture(&image, name);
    // This comes after the pixmap and the stretch flag are set: it does nothing for a label
    // without a pixmap, and the flag would overwrite its choice.
    keepPictureFilling(image);
    placeInUnits(&image, QRect(static_cast<int>(std::lround(centredLeft(frameLeft, frameSize, shown.fit.width))),
                               frame.y(), static_cast<int>(std::lround(shown.fit.width)),
                               static_cast<int>(std::lround(shown.fit.height))));
    image.show();
    return shown;
}

void keepPictureFilling(QLabel& image) {
    // Scaling is only ever switched on here; at factor 1 the flag stays as it was.
    if (!image.pixmap().isNull() && scaleOf(&image) != 1.0) image.setScaledContents(true);
}

} // namespace merlonia
