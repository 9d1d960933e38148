// Merlonia: sets up the shared state and the real ports, then opens the game.
#include <QApplication>
#include <QTimer>

#include "game/merlon_window.h"
#include "game/shared_state.h"
#include "platform/card_faces_qt.h"
#include "platform/dialogs_qt.h"
#include "platform/files.h"
#include "platform/program_end_real.h"
#include "platform/random_mt.h"
#include "platform/sound_sdl.h"
#include "platform/time_qt.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Merlonia"));
    QApplication::setQuitOnLastWindowClosed(false);

    merlonia::QtTime time;
    merlonia::SdlSound sound;
    merlonia::QtDialogs dialogs;
    merlonia::ImmediateProgramEnd programEnd;
    merlonia::MersenneRandom random;
    merlonia::QtCardFaces cards;
    merlonia::Ports ports{time, sound, dialogs, programEnd, random, cards};
    merlonia::SharedState state;

    merlonia::Merlon game(state, ports, merlonia::programFolder().string());
    game.onUnloaded = [] { QTimer::singleShot(0, [] { QApplication::quit(); }); };
    game.showForm();
    return QApplication::exec();
}
