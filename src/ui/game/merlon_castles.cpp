// Cleared castles: their bonus, their picture and the picture folder check.
#include "adapters/qt/pictures.h"
#include "core/game/number_format.h"
#include "core/game/scoring.h"
#include "core/game/shared_state.h"
#include "core/pictures/picture_folder.h"
#include "core/pictures/picture_messages.h"
#include "ports/dialogs.h"
#include "ports/ports.h"
#include "ports/program_end.h"
#include "ports/time_port.h"
#include "ui/game/merlon_window.h"

namespace merlonia {

void Merlon::subShowCastleImg(int castle) {
    const std::string path = appFile("castle2.bmp");
    const Picture picture = loadPicture(path);
    switch (picture.status) {
    case PictureStatus::Ok: m_view.setCastlePicture(castle - 1, picture.image); break;
    case PictureStatus::MissingFile:
        // Gone since the load checked it: the castle keeps the picture it
        // has. A box here would come at every castle cleared while the round
        // clock runs on.
        break;
    case PictureStatus::CannotDecode: {
        const std::string lines[] = {"A required picture file castle2.bmp", "could not be found. Although you can",
                                     "continue to play, we recommend to reinstall",
                                     "Merlonia from the installation diskettes", "or CD-ROM."};
        ports().dialogs.messageBox(joinLines(lines, 5), Buttons::Ok, Icon::Information, missingFileTitle(path));
    } break;
    case PictureStatus::MissingFolder: showMissingDirectory(ports().dialogs, ports().programEnd, m_state); break;
    }
}

void Merlon::subCastleBonus(int castle) {
    ++m_state.round.varCastlesCleared;
    // Each castle pays the bonus it was cleared for.
    const std::int16_t bonus = castleBonusFor(m_state.round.varCastlesCleared);
    m_state.round.intCastleBonus = bonus;
    m_view.showCastleBonus(castle, QString::fromStdString(formatGrouped(bonus)));

    // The castle sound's timer pays the bonus (castlePaid). A press
    // meanwhile waits its turn (the flow keeps it).
    m_flow.castleWaitStarts();
    m_castlePending = castle;
    TimerNewCastle->start();
}

void Merlon::castlePaid(int castle) {
    TimerCastle[castle - 1]->start();
    const std::int16_t bonus = m_state.round.intCastleBonus;
    if (bonus != kFifthCastleBonus) {
        m_state.score.lngScore += bonus;
        m_state.shown.setScore(m_state.score.lngScore);
        redrawPanel();
        runQueuedPresses();
        return;
    }
    // The fifth castle: the table is cleared and the round ends.
    Timer1->stop();
    m_state.shown.setScore(m_state.score.lngScore + kFifthCastleBonus);
    redrawPanel(true);
    m_state.score.lngScore += kFifthCastleBonus;
    subFifthCastle();
}

void Merlon::subNewCastleImg() {
    const auto pictures = gamePictures(m_programFolder);
    if (!pictures || pictures->size() < 5) {
        ports().dialogs.messageBox("Some image files are missing - you must re-install Merlonia!", Buttons::Ok,
                                   Icon::None, "Merlonia");
        ports().programEnd.endNow();
        return;
    }
    m_view.placeCastleImages();
}

} // namespace merlonia
