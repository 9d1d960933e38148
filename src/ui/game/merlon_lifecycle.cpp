// The game window's load, activation and unload.
#include <QGuiApplication>
#include <QScreen>

#include "core/files/files.h"
#include "core/game/shared_state.h"
#include "core/pictures/picture_messages.h"
#include "core/text/translate.h"
#include "kit/picture_image.h"
#include "ports/card_faces.h"
#include "ports/dialogs.h"
#include "ports/ports.h"
#include "ports/program_end.h"
#include "ports/time_port.h"
#include "ui/game/merlon_window.h"

namespace merlonia {

namespace {
const char* const kCheckedFiles[] = {"takecard.wav", "wrongcrd.wav", "castle1.wav", "newround.wav",
                                     "bonus.wav",    "stack.wav",    "castle2.bmp"};

// "Missing File ( <path> )" with the four-line reinstall advice.
void showMissingFile(Ports& ports, const std::string& programFolder, const std::string& file) {
    ports.dialogs.messageBox(boxLines(translate("Merlon", "A required sound or picture file could not\n"
                                                          "be found. Although you can continue to play,\n"
                                                          "we recommend to reinstall Merlonia from\n"
                                                          "the installation diskettes.")),
                             Buttons::Ok, Icon::Information,
                             missingFileTitle((fs::path(programFolder) / "").string() + file));
}
} // namespace

void Merlon::Form_Load() {
    // Closed while disabled (the gamble, the high scores), the window comes
    // back enabled when it is loaded again.
    setEnabled(true);
    setInputIgnored(false);
    m_round.timers().stopAll();
    m_round.timers().dropHeld();

    // The castle pictures are loaded before any file name is known, so their
    // message names the folder alone. A picture that is there but cannot be
    // read is reported the same way rather than leaving the load half done.
    for (int k = 0; k < 5; ++k) {
        const Picture picture = ports().pictures.load(m_screen.programFile("castle.bmp"));
        if (picture.status == PictureStatus::Ok) m_castles.setPicture(k, pixelsOf(picture));
        else showMissingFile(ports(), m_programFolder, "");
    }
    // Where the game window opens is not the game's business; the middle of
    // the screen is what a player expects.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) centreOn(screen->availableGeometry());
    show();
    for (const char* file : kCheckedFiles) {
        if (!fileLength(m_screen.programFile(file))) showMissingFile(ports(), m_programFolder, file);
    }
    m_state.hiScores.dblHiScore.fill(0);
    m_state.hiScores.strHiName.fill(std::string());
    if (!m_screen.castlePicturesThere()) return;
    m_castles.placeImages();
    if (ports().programEnd.ended()) return;
    m_round.startSession();
    m_tableMenu.refresh();
    if (onLoaded) onLoaded();
}

void Merlon::Form_Activate() {
    m_state.round.intCastleBonus = 0;
    m_state.round.varCastlesCleared = 0;
    // The card faces report their size; the table is laid out in its own
    // places, so only the failure matters here.
    std::int32_t cardWidth = 0;
    std::int32_t cardHeight = 0;
    if (ports().cards.cdtInit(cardWidth, cardHeight) == 0) {
        ports().dialogs.messageBox(translate("Merlon", "Error"), Buttons::Ok, Icon::None, "Merlonia");
    }
    // Only the first activation after the load deals; one that the window
    // system delivers late, during a later message screen, must not deal
    // again.
    if (m_flow.firstActivation()) {
        m_windows.subShowAttScreen(MERLONIA_TRANSLATE_NOOP("Zephmess", "Get ready..."), [this] {
            m_round.firstDealStarts();
            m_view.subNewCards();
            m_round.events().roundDealt(m_state);
        });
    }
}

void Merlon::Form_Unload() {
    // A search still running is cancelled and waited for before its solver
    // goes.
    m_keys.unload();
    ports().cards.cdtTerm();
    m_windows.gameGoes(Interruption::GameWindowClosed);
    m_round.timers().stopAll();
    if (onUnloaded) onUnloaded();
}

} // namespace merlonia
