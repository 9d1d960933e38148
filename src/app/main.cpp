// Merlonia: answers the command line, finds its folders, sets up the shared
// state and the real ports, then opens the start menu.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "adapters/posix/module_sound.h"
#include "adapters/posix/modules.h"
#include "adapters/posix/program_end_real.h"
#include "adapters/posix/random_mt.h"
#include "adapters/posix/registry_linux.h"
#include "adapters/qt/card_faces_qt.h"
#include "adapters/qt/catalogue.h"
#include "adapters/qt/deck_library.h"
#include "adapters/qt/dialogs_qt.h"
#include "adapters/qt/display_qt.h"
#include "adapters/qt/face_store.h"
#include "adapters/qt/lazy_printer.h"
#include "adapters/qt/pictures_qt.h"
#include "adapters/qt/preferences.h"
#include "adapters/qt/program_starter_qt.h"
#include "adapters/qt/quit_on_signal.h"
#include "adapters/qt/time_qt.h"
#include "app/app_folders.h"
#include "app/app_windows.h"
#include "app/comfort_keys.h"
#include "app/command_line.h"
#include "app/help_keys.h"
#include "app/lazy_windows.h"
#include "app/no_display.h"
#include "core/about/app_identity.h"
#include "core/files/files.h"
#include "core/game/shared_state.h"
#include "core/scores/hiscore_keeper.h"
#include "core/sound/sound_switch.h"
#include "core/stats/stats_recorder.h"
#include "core/stats/stats_report.h"
#include "kit/freed_memory.h"
#include "kit/game_font.h"
#include "ui/decks/deck_chooser.h"
#include "ui/game/game_choices.h"
#include "ui/game/merlon_window.h"
#include "ui/icon/app_icon.h"
#include "ui/menu/language_menu.h"
#include "ui/menu/menu_window.h"
#include "ui/stats/stats_keys.h"
#include "ui/stats/threaded_stats.h"

#ifdef MERLONIA_TEST_HOOKS
#include "app/test_player.h"
#endif

int main(int argc, char** argv) {
    // Answered before QApplication, which needs a display: --version works
    // anywhere and touches nothing.
    // The answers speak the player's language: a bare core application holds
    // the catalogues meanwhile, which needs no display either.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    std::string language;
    merlonia::CommandLineOutcome command;
    {
        QCoreApplication answering(argc, argv);
        language = merlonia::languageToSpeak(merlonia::Preferences().language(), merlonia::environmentLanguage());
        merlonia::installLanguage(language);
        command = merlonia::readCommandLine(arguments, merlonia::locateFolders);
        if (!command.run) {
            std::fputs(command.out.c_str(), stdout);
            std::fputs(command.err.c_str(), stderr);
            return command.exitCode;
        }
    }

    merlonia::keepLargeBlocksApart();
    merlonia::NoDisplayWatch noDisplay;
    QApplication app(argc, argv);
    noDisplay.started();
    merlonia::installLanguage(language);
    QApplication::setApplicationName(QStringLiteral("Merlonia"));
    QApplication::setDesktopFileName(QStringLiteral("org.merlonia.Merlonia"));
    QApplication::setWindowIcon(merlonia::windowIcon());
    merlonia::useGameFont();
    // The windows hide and show each other; the program ends when the start
    // menu says so, not when the last window happens to be hidden.
    QApplication::setQuitOnLastWindowClosed(false);

    merlonia::QtTime time;
    // SDL and Qt's print support are modules, opened when first needed.
    const std::vector<std::filesystem::path> modules = merlonia::moduleFolders();
    merlonia::ModuleSound speaker(modules);
    // The player's switch stands in front of the speaker for every window.
    merlonia::SoundSwitch sound(speaker);
    merlonia::Preferences preferences;
    merlonia::ComfortKeys comfortKeys(sound, preferences);
    merlonia::QtDialogs dialogs;
    merlonia::ImmediateProgramEnd programEnd;
    merlonia::MersenneRandom random;
    merlonia::QtCardFaces cards;
    // The remembered deck is read when its first card is drawn; the cards
    // drawn in earlier runs come from the desktop's cache.
    merlonia::DeckLibrary decks(cards, preferences, {}, {}, merlonia::FaceStore::desktopFolder());
    decks.applyRemembered();
    merlonia::QtPictures pictures;
    merlonia::Ports ports{time, sound, dialogs, programEnd, random, cards, pictures};

    merlonia::QtDisplay display;
    merlonia::LazyHelp help;
    merlonia::LazyPrinter printer([&modules]() -> std::unique_ptr<merlonia::Printer> {
        if (auto real = merlonia::makeFromModule<merlonia::Printer>(modules, merlonia::kPrinterModule,
                                                                    merlonia::kPrinterFactory))
            return real;
        return std::make_unique<merlonia::MissingPrinter>();
    });
    merlonia::LinuxRegistry registry;
    merlonia::QtProgramStarter starter;
    merlonia::WindowPorts windowPorts{display, help, printer, registry, starter};

    merlonia::FolderChoice folders = merlonia::locateFolders();
    merlonia::prepareWritableFolder(folders, dialogs);
    if (!preferences.problem().empty())
        dialogs.messageBox(preferences.problem(), merlonia::Buttons::Ok, merlonia::Icon::None, merlonia::kAppTitle);

    merlonia::SharedState state;
    // The statistics count from the game window's events; their searches
    // and writes run on workers, and their window opens by Ctrl+I.
    const auto statsFile = merlonia::statisticsFile(folders.folders.writable);
    const merlonia::StatsLoad statsOpened = merlonia::openStatistics(statsFile);
    if (!statsOpened.message.empty()) {
        dialogs.messageBox(statsOpened.message, merlonia::Buttons::Ok, merlonia::Icon::None, merlonia::kAppTitle);
    }
    // "Play the last game again" works across runs of the program.
    merlonia::takeLastGame(state.game, statsOpened.stats, merlonia::localToday());
    merlonia::ThreadedBestSearch bestSearch;
    merlonia::ThreadedStatsWriter threadedWriter(statsFile);
    // A table a full disk or another copy's lock kept from Scores.log goes
    // at the next save of the statistics, and at the program's end.
    merlonia::AfterEachWrite statsWriter(threadedWriter, [&state, &folders] {
        merlonia::saveUnsavedScores(folders.folders.writable, state, merlonia::LockWait::None);
    });
    merlonia::StatsRecorder statsRecorder(time, bestSearch, statsWriter, statsOpened);
    merlonia::HelpKeys helpKeys(help, folders.folders.data);
    // The best line of a round the statistics kept, with the line its search
    // found: opening it searches nothing.
    // A round whose line is not known yet has a search of its own, apart
    // from the statistics' search of the round in play.
    merlonia::ThreadedBestSearch lineSearch;
    merlonia::LazyBestLine bestLine(ports, lineSearch);
    merlonia::LazyStats statsWindow(
        statsRecorder, state, dialogs,
        [&bestLine](const merlonia::KeptRound& round, int index) { bestLine.open(round, index); });
    merlonia::StatsKeys statsKeys([&statsWindow] { statsWindow.open(); });
    merlonia::AppWindows windows(state, ports, windowPorts, folders.folders,
                                 [] { QTimer::singleShot(0, [] { QApplication::quit(); }); });
    // Ended by the session or by kill, the program goes the way of a quit:
    // a high score being entered is saved, the windows close. A window that
    // stays (a box waiting for an answer) does not keep it alive.
    merlonia::QuitOnSignal quitOnSignal([&windows] {
        if (merlonia::Merlon* game = windows.game()) game->programEnds();
        QApplication::quit();
        QTimer::singleShot(0, [] { QApplication::exit(0); });
    });
#ifdef MERLONIA_TEST_HOOKS
    merlonia::TestPlayer player(windows, state);
#endif
    windows.setGameEvents(statsRecorder);
    const auto keptRounds = [&statsRecorder]() -> const std::vector<merlonia::KeptRound>& {
        return statsRecorder.keptRounds();
    };
    windows.setBestLines(
        {keptRounds, [&bestLine](const merlonia::KeptRound& round, int index) { bestLine.open(round, index); }});
    windows.setFinishedGame([&statsRecorder](std::uint64_t number) -> std::optional<merlonia::GameRecord> {
        const merlonia::Statistics stats = statsRecorder.current();
        for (auto it = stats.games.rbegin(); it != stats.games.rend(); ++it) {
            if (it->finished && it->number == number) return *it;
        }
        return std::nullopt;
    });
    windows.start(command.firstGame);
    statsKeys.addMenuEntry(windows.menu());
    merlonia::addDeckMenuEntry(windows.menu(), decks);
    merlonia::LanguageMenu languageMenu(preferences);
    languageMenu.addMenuEntry(windows.menu(), dialogs);
    const int exitCode = QApplication::exec();
    statsRecorder.saveNow();
    merlonia::saveUnsavedScores(folders.folders.writable, state, merlonia::LockWait::Bounded);
    return exitCode;
}
