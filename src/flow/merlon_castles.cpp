// Cleared castles: their bonus, their picture and the picture folder check.
#include <QLabel>
#include <QPixmap>

#include "flow/number_format.h"
#include "flow/picture_messages.h"
#include "flow/scoring.h"
#include "game/merlon_window.h"
#include "platform/dialogs.h"
#include "platform/pictures.h"
#include "platform/ports.h"
#include "platform/program_end.h"
#include "platform/time_port.h"

namespace merlonia {

void Merlon::subShowCastleImg(int castle) {
    const std::string path = appFile("castle2.bmp");
    const Picture picture = loadPicture(path);
    switch (picture.status) {
    case PictureStatus::Ok:
        PanCastle[castle - 1]->setPixmap(QPixmap::fromImage(picture.image));
        break;
    case PictureStatus::MissingFile:
        // Gone since the load checked it: the castle keeps the picture it
        // has. A box here would come at every castle cleared while the round
        // clock runs on.
        break;
    case PictureStatus::CannotDecode:
    {
        const std::string lines[] = {"A required picture file castle2.bmp", "could not be found. Although you can",
                                     "continue to play, we recommend to reinstall",
                                     "Merlonia from the installation diskettes", "or CD-ROM."};
        ports().dialogs.messageBox(joinLines(lines, 5), Buttons::Ok, Icon::Information, "Missing File ( " + path + " )");
    }
        break;
    case PictureStatus::MissingFolder:
        showMissingDirectory(ports().dialogs, ports().programEnd, m_state);
        break;
    }
}

void Merlon::subCastleBonus(int castle) {
    ++m_state.varCastlesCleared;
    m_state.intCastleBonus = castleBonusFor(m_state.varCastlesCleared);
    LbCastle[castle - 1]->setText(QString::fromStdString(formatGrouped(m_state.intCastleBonus)));

    // The castle sound's timer ends this wait. An unload meanwhile (the
    // player closed the window) ends it too instead of leaving it waiting.
    m_state.intAttScreen = 0;
    TimerNewCastle->start();
    waitUntil([this] { return m_state.intAttScreen != 0; });
    if (!isLoaded()) return;
    TimerCastle[castle - 1]->start();

    if (m_state.intCastleBonus != kFifthCastleBonus) {
        m_state.lngScore += m_state.intCastleBonus;
        LbScore->setText(QString::fromStdString(formatGrouped(m_state.lngScore)));
        return;
    }
    // The fifth castle: the table is cleared and the round ends.
    Timer1->stop();
    LbScore->setText(QString::fromStdString(formatGrouped(m_state.lngScore + kFifthCastleBonus)));
    repaintNow(LbScore);
    m_state.lngScore += kFifthCastleBonus;
    subFifthCastle();
}

void Merlon::subNewCastleImg() {
    const auto pictures = pictureList();
    if (!pictures || pictures->size() < 5) {
        ports().dialogs.messageBox("Some image files are missing - you must re-install Merlonia!", Buttons::Ok,
                                   Icon::None, "Merlonia");
        ports().programEnd.endNow();
        return;
    }
    for (int k = 0; k < 5; ++k) ImgCastle[k]->setGeometry(8 + 124 * k, ImgCastle[k]->y(), 121, ImgCastle[k]->height());
    m_state.intCastleImg.fill(-1);
}

} // namespace merlonia
