// Merlonia: sets up the shared state and the real ports, then opens the start
// menu.
#include <QApplication>
#include <QTimer>

#include "app/app_windows.h"
#include "game/shared_state.h"
#include "menu/help_window.h"
#include "platform/card_faces_qt.h"
#include "platform/dialogs_qt.h"
#include "platform/display_qt.h"
#include "platform/files.h"
#include "platform/lazy_printer.h"
#include "platform/printer_qt.h"
#include "platform/program_end_real.h"
#include "platform/program_starter_qt.h"
#include "platform/random_mt.h"
#include "platform/registry_linux.h"
#include "platform/sound_sdl.h"
#include "platform/time_qt.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Merlonia"));
    // The windows hide and show each other; the program ends when the start
    // menu says so, not when the last window happens to be hidden.
    QApplication::setQuitOnLastWindowClosed(false);

    merlonia::QtTime time;
    merlonia::SdlSound sound;
    merlonia::QtDialogs dialogs;
    merlonia::ImmediateProgramEnd programEnd;
    merlonia::MersenneRandom random;
    merlonia::QtCardFaces cards;
    merlonia::Ports ports{time, sound, dialogs, programEnd, random, cards};

    merlonia::QtDisplay display;
    merlonia::HelpWindow help;
    merlonia::LazyPrinter printer([] { return std::make_unique<merlonia::QtPrinter>(); });
    merlonia::LinuxRegistry registry;
    merlonia::QtProgramStarter starter;
    merlonia::WindowPorts windowPorts{display, help, printer, registry, starter};

    merlonia::SharedState state;
    merlonia::AppWindows windows(state, ports, windowPorts, merlonia::programFolder().string(),
                                 [] { QTimer::singleShot(0, [] { QApplication::quit(); }); });
    windows.start();
    // The sound device opens in the background once the menu is up, so the
    // first sound of a game is not late and the start is not slower.
    QTimer::singleShot(0, [&sound] { sound.prepare(); });
    return QApplication::exec();
}
