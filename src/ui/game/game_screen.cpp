/*
 * Carries out the drawing and window requests of a round by passing them on to the parts of the
 * Merlon window: panel, table view, castle row and message windows. It keeps no state of its own
 * beyond the window reference, so each call draws from the table and game state as they stand
 * then, and the caller must change the model first. Dealing checks the castle pictures before it
 * touches the table. Steps that wait for the player take a callback and hand it to the window that
 * opens.
 */
#include "ui/game/game_screen.h"

#include "core/files/files.h"
#include "core/game/shared_state.h"
#include "core/pictures/picture_folder.h"
#include "core/pictures/picture_messages.h"
#include "core/table/moves.h"
#include "kit/picture_image.h"
#include "kit/surface_widget.h"
#include "kit/translated.h"
#include "ports/dialogs.h"
#include "ports/ports.h"
#include "ports/program_end.h"
#include "ui/game/merlon_window.h"

namespace merlonia {

void GameScreen::redrawPanel(bool now) { m_window.m_panel->show(m_window.m_state.shown, now); }
void GameScreen::paintNow() { m_window.repaint(); }
void GameScreen::redrawTable() { m_window.m_view.subRedrawCards(); }

void GameScreen::wipeStackCard() {
    TableView& view = m_window.m_view;
    const TableState& table = view.table();
    view.drawWipe(view.stackSurface(), table.lngPosX[kStackPlace], table.lngPosY[kStackPlace]);
}

void GameScreen::drawStackCard(bool now) {
    TableView& view = m_window.m_view;
    // The face comes from intCard and the tooltip from the pile count, so the card must already be
    // turned or taken in the model when this runs.
    const TableState& table = view.table();
    RetainedSurface& stack = view.stackSurface();
    view.drawFace(stack, table.lngPosX[kStackPlace], table.lngPosY[kStackPlace], m_window.m_state.intCard);
    view.setStackTooltip(table.pileCount());
    if (now) stack.refresh();
}

void GameScreen::showRefusal(int place) { m_window.m_view.showRefusal(place); }

void GameScreen::showCheer(Cheer cheer) {
    CastleRow& castles = m_window.m_castles;
    // A cheer that is neither of the two shows nothing and leaves the row as it is.
    if (cheer == Cheer::Wow) castles.cheer(CheerSide::Left, QCoreApplication::translate("Merlon", "Wow!"));
    else if (cheer == Cheer::Awesome)
        castles.cheer(CheerSide::Right, QCoreApplication::translate("Merlon", "Awesome!"));
}

void GameScreen::clearCheers() { m_window.m_castles.clearCheers(); }

void GameScreen::showCastleCleared(int castle) {
    Ports& ports = m_window.ports();
    const std::string path = programFile("castle2.bmp");
    const Picture picture = ports.pictures.load(path);
    switch (picture.status) {
    // Castles are numbered from 1 here but the row's pictures from 0: castle 5 sets picture 4.
    case PictureStatus::Ok: m_window.m_castles.setPicture(castle - 1, pixelsOf(picture)); break;
    case PictureStatus::MissingFile:
        // Gone since the load checked it: the castle keeps the picture it
        // has. A box here would come at every castle cleared while the round
        // clock runs on.
        break;
    case PictureStatus::CannotDecode: {
        ports.dialogs.messageBox(boxLines(translate("Merlon", "A required picture file castle2.bmp\n"
                                                              "could not be found. Although you can\n"
                                                              "continue to play, we recommend to reinstall\n"
                                                              "Merlonia from the installation diskettes\n"
                                                              "or CD-ROM.")),
                                 Buttons::Ok, Icon::Information, missingFileTitle(path));
    } break;
    case PictureStatus::MissingFolder: showMissingDirectory(ports.dialogs, ports.programEnd); break;
    }
}

void GameScreen::showCastleBonus(int castle, const std::string& text) {
    // The castle number goes on as it came, without the step down to an index that setPicture
    // needs.
    m_window.m_castles.showBonus(castle, shownNumber(text));
}

void GameScreen::clearCastleBonus(int castle) { m_window.m_castles.clearBonus(castle); }

std::string GameScreen::programFile(const std::string& name) const {
    return findFile(fs::path(m_window.m_programFolder), name).string();
}

bool GameScreen::castlePicturesThere() {
    const auto pictures = gamePictures(m_window.m_programFolder);
    // No picture list at all counts as missing too. Four pictures end the program, five or more
    // pass.
    if (pictures && pictures->size() >= 5) return true;
    Ports& ports = m_window.ports();
    ports.dialogs.messageBox(translate("Merlon", "Some image files are missing - you must re-install Merlonia!"),
                             Buttons::Ok, Icon::None, "Merlonia");
    ports.programEnd.endNow();
    // Code still runs after endNow, so callers must stop on this false.
    return false;
}

bool GameScreen::dealRound() {
    // Checked before anything is drawn: on false the old table and its bonuses are left as they
    // were, and the caller must not go on with the round.
    if (!castlePicturesThere()) return false;
    m_window.m_castles.placeImages();
    m_window.m_castles.show();
    m_window.m_view.subNewCards();
    m_window.m_castles.clearBonuses();
    return true;
}

void GameScreen::restoreTable() {
    TableView& view = m_window.m_view;
    view.drawAgain();
    // A castle stands again once its top is back on the table.
    for (int k = 0; k < 5; ++k) {
        // Places 0 to 4 hold the castle tops, so k serves as both place and picture index. With
        // only place 2 taken, the third castle gets castle2.bmp and the other four castle.bmp.
        const bool cleared = view.table().intCardState[static_cast<std::size_t>(k)] == kTaken;
        m_window.m_castles.setPictureFrom(k, m_window.ports().pictures,
                                          programFile(cleared ? "castle2.bmp" : "castle.bmp"));
    }
}

void GameScreen::focusTakeScore() { m_window.m_panel->focusTakeScore(); }
void GameScreen::focusTable() { m_window.setFocus(); }
void GameScreen::ignoreInput(bool ignored) { m_window.setInputIgnored(ignored); }

void GameScreen::openMessage(const std::string& message, std::function<void()> then) {
    // The callback is moved on, so it belongs to the message screen from here.
    m_window.m_windows.subShowAttScreen(message, std::move(then));
}

void GameScreen::openGamble(std::function<void()> then) { m_window.m_windows.openGamble(std::move(then)); }
void GameScreen::openHighScores() { m_window.m_windows.subShowHiScores(); }

} // namespace merlonia
