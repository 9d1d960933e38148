// The game window's load, activation and unload.
#include <QGuiApplication>
#include <QScreen>

#include "adapters/qt/pictures.h"
#include "core/files/files.h"
#include "core/game/shared_state.h"
#include "core/pictures/picture_messages.h"
#include "ports/card_faces.h"
#include "ports/dialogs.h"
#include "ports/ports.h"
#include "ports/program_end.h"
#include "ports/time_port.h"
#include "ui/game/merlon_window.h"
#include "ui/kit/gauge.h"

namespace merlonia {

namespace {
const char* const kCheckedFiles[] = {"takecard.wav", "wrongcrd.wav", "castle1.wav", "newround.wav",
                                     "bonus.wav",    "stack.wav",    "castle2.bmp"};
}

void Merlon::showMissingFile(const std::string& file) {
    m_state.varMsgLine[0] = "A required sound or picture file could not";
    m_state.varMsgLine[1] = "be found. Although you can continue to play,";
    m_state.varMsgLine[2] = "we recommend to reinstall Merlonia from";
    m_state.varMsgLine[3] = "the installation diskettes.";
    ports().dialogs.messageBox(joinLines(m_state.varMsgLine.data(), 4), Buttons::Ok, Icon::Information,
                               missingFileTitle(m_state.strAppPath + file));
}

void Merlon::Form_Load() {
    // Closed while disabled (the gamble, the high scores), the window comes
    // back enabled when it is loaded again.
    setEnabled(true);
    setInputIgnored(false);
    m_held.clear();
    m_state.intStackEnabled = 1;
    intFirstDeal = 1;
    m_state.intTitleToggle = 0;
    m_state.varCardBack = kCardBack;
    m_state.intCardsDealt = 0;
    m_state.strAppPath = (fs::path(m_programFolder) / "").string();

    // The castle pictures are loaded before any file name is known, so their
    // message names the folder alone. A picture that is there but cannot be
    // read is reported the same way rather than leaving the load half done.
    for (int k = 0; k < 5; ++k) {
        const Picture picture = loadPicture(appFile("castle.bmp"));
        if (picture.status == PictureStatus::Ok) m_view.setCastlePicture(k, picture.image);
        else showMissingFile("");
    }
    // Where the game window opens is not the game's business; the middle of
    // the screen is what a player expects.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) centreOn(screen->availableGeometry());
    show();
    for (const char* file : kCheckedFiles) {
        if (!fileLength(appFile(file))) showMissingFile(file);
    }
    m_state.dblHiScore.fill(0);
    m_state.strHiName.fill(std::string());
    subNewCastleImg();
    if (ports().programEnd.ended()) return;
    subReadHiScore();

    m_state.lngScore = kStartScore;
    m_panel->showScore(m_state.lngScore);
    m_state.intRun = 0;
    m_panel->showRun(m_state.intRun);
    m_state.intSpeedBonus = kStartSpeedBonus;
    m_panel->showRound(QStringLiteral("Round 1"));
    m_panel->showSpeed(m_state.intSpeedBonus);
    m_state.clockSteps = 0;
    m_panel->showClock(0);
    m_state.intRound = 0;
    m_flow.loaded();
    m_state.intNewHiScore = 1;
    Timer1->stop();
    m_state.intGameOver = 0;
    if (onLoaded) onLoaded();
}

void Merlon::Form_Activate() {
    m_state.intCastleBonus = 0;
    m_state.varCastlesCleared = 0;
    if (ports().cards.cdtInit(m_state.lngCardX, m_state.lngCardY) == 0) {
        ports().dialogs.messageBox("Error", Buttons::Ok, Icon::None, "Merlonia");
    }
    // Only the first activation after the load deals; one that the window
    // system delivers late, during a later message screen, must not deal
    // again.
    if (m_flow.firstActivation()) {
        m_windows.subShowAttScreen("Get ready...", [this] {
            if (intFirstDeal == 1) {
                intFirstDeal = 0;
                TimerNewRound->start();
            }
            m_view.subNewCards();
            m_events->roundDealt(m_state);
        });
    }
}

void Merlon::Form_Unload() {
    // A search still running is cancelled and waited for before its solver
    // goes.
    m_keys.unload();
    ports().cards.cdtTerm();
    m_windows.gameGoes(Interruption::GameWindowClosed);
    if (onUnloaded) onUnloaded();
}

} // namespace merlonia
