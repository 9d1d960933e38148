// Printing the picture on show with its information text.
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include "core/files/files.h"
#include "core/pictures/print_layout.h"
#include "kit/picture_image.h"
#include "ports/printer.h"
#include "ui/tour/zephtour.h"

namespace merlonia {

namespace {
constexpr double kUnknownDpi = 96;

double screenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 0;
    return dpi > 0 ? dpi : kUnknownDpi;
}
} // namespace

void Zephtour::CmdPrintPic_Click() {
    // Without a default printer the printing is tried all the same; whatever
    // fails from here on is left out without a word.
    if (m_printer.setup() == PrintSetup::Cancel) return;

    PrintRequest request;
    request.page = m_printer.pageMetrics();
    request.picturePath = (findFile(fs::path(m_programFolder), "Images") / strPictureName).string();
    // Image2 learns the picture's size; when the picture cannot be read it
    // keeps the size it had, and so does the layout below it.
    const Picture picture = strPictureName.empty() ? Picture{} : ports().pictures.load(request.picturePath);
    if (picture.status == PictureStatus::Ok) {
        Image2->setPixmap(QPixmap::fromImage(pixelsOf(picture)));
        Image2->resize(picture.width(), picture.height());
        request.hasPicture = true;
    }
    request.pictureWidth = Image2->width();
    request.pictureHeight = Image2->height();
    request.screenDpi = screenDpi();
    Image2->clear();
    request.text = m_infoText;
    m_printer.print(printLayout(request));
}

} // namespace merlonia
