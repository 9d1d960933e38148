#include "app/app_windows.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>

#include "core/files/file_io.h"
#include "core/game/shared_state.h"
#include "core/stats/stats_recorder.h"
#include "ports/sound.h"
#include "ports/time_port.h"
#include "ui/about/about_window.h"
#include "ui/game/game_choices.h"
#include "ui/game/merlon_window.h"
#include "ui/menu/menu_window.h"
#include "ui/tour/zephtour.h"

namespace merlonia {

namespace {

// Sees the application's quit before Qt closes the windows for it.
class QuitWatcher final : public QObject {
public:
    explicit QuitWatcher(std::function<void()> onQuit) : m_onQuit(std::move(onQuit)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::Quit) m_onQuit();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onQuit;
};

} // namespace

AppWindows::AppWindows(SharedState& state, Ports& ports, WindowPorts windowPorts, DataFolders folders,
                       std::function<void()> quit)
    : m_state(state), m_ports(ports), m_windowPorts(windowPorts), m_folders(std::move(folders)),
      m_quit(std::move(quit)), m_quitWatcher(std::make_unique<QuitWatcher>([this] { closeForQuit(); })) {
    qApp->installEventFilter(m_quitWatcher.get());
}

AppWindows::~AppWindows() {
    delete m_game.data();
    delete m_about.data();
    delete m_tour.data();
    delete m_menu.data();
}

Zephmenu* AppWindows::menu() const { return m_menu.data(); }
Merlon* AppWindows::game() const { return m_game.data(); }
About* AppWindows::about() const { return m_about.data(); }
Zephtour* AppWindows::tour() const { return m_tour.data(); }

void AppWindows::start(const std::optional<GameChoice>& firstGame) {
    // A save killed half way leaves its temporary behind; Inf.log's holds
    // the password.
    removeStaleTemporaries(m_folders.writable,
                           {"Scores.log", "Scores.log.bad", "Inf.log", "Statistics.log", "Statistics.log.bad"});
    MenuActions actions{[this] { startGame(); }, [this] { openAbout(); }, [this] { openTour(); }};
    m_menu = new Zephmenu(m_state, m_ports, m_windowPorts.display, m_windowPorts.help, m_folders, actions);
    // The menu is unloaded by Exit, by its frame, and by the game window's
    // load; only when no game window takes over does the program end.
    m_menu->onUnloaded = [this] {
        if (m_quitting) return;
        if (!m_game || !m_game->isLoaded()) m_quit();
    };
    // A disabled menu waits for the window it opened; on screen that is the
    // picture tour, which comes forward when the menu's close is refused.
    m_menu->onCloseRefused = [this] {
        if (m_tour) m_tour->showForm();
    };
    // The games a right click offers, beside the statistics: no button of
    // the menu moves for them.
    m_menuChoices = new GameChoices(*m_menu, m_state.game, m_ports.dialogs,
                                    [this](const GameChoice& choice) { startChosen(choice); },
                                    {.again = QT_TRANSLATE_NOOP("GameChoices", "Play the last game again"),
                                     .practise = QT_TRANSLATE_NOOP("GameChoices", "Practise the last game")});
    m_menuChoices->addTo(*m_menu);
    auto* gap = new QAction(m_menu.data());
    gap->setSeparator(true);
    m_menu->addAction(gap);
    m_menuChoices->refresh(true);
    m_menu->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_menu->showForm();
    if (firstGame) {
        QMetaObject::invokeMethod(
            m_menu.data(), [this, choice = *firstGame] { startChosen(choice); }, Qt::QueuedConnection);
    }
}

void AppWindows::startChosen(const GameChoice& choice) {
    if (!m_menu || m_game) return;
    m_state.game.next = choice;
    m_menu->CmdStart_Click();
    // A Start the menu did not take leaves no choice behind for the next;
    // a game window taken reads it as it loads.
    if (!m_game) m_state.game.next.reset();
}

void AppWindows::startGame() {
    if (m_game) return;
    m_game = new Merlon(m_state, m_ports, m_folders);
    if (m_events) m_game->round().setGameEvents(*m_events);
    offerBestLine(*m_game);
    m_game->tableMenu().setFinishedGame(m_finished);
    m_game->onLoaded = [this] { m_menu->unload(); };
    m_game->onUnloaded = [this] {
        m_game.data()->deleteWhenIdle();
        m_game = nullptr;
        // Told even while the program ends: a refused quit brings the menu
        // back, and its focus follows the window that went last.
        m_menu->cameBackFrom(MenuReturn::GameWindow);
        m_menuChoices->refresh(true);
        if (!m_quitting) m_menu->showForm();
    };
    m_game->showForm();
    prepareSound();
}

void AppWindows::prepareSound() {
    if (m_soundReady) return;
    // After the window's first paint, which loading the module would delay.
    constexpr int kSoundReadyMs = 250;
    m_soundReady = m_ports.time.makeTimer(kSoundReadyMs, [this] {
        m_soundReady->stop();
        m_ports.sound.prepare();
    });
    m_soundReady->start();
}

void AppWindows::offerBestLine(Merlon& game) {
    if (!m_bestLines.rounds || !m_bestLines.show) return;
    auto* action = new QAction(QCoreApplication::translate("StatsWindow", "Show the best line"), &game);
    action->setObjectName(QStringLiteral("ActBestLine"));
    game.tableMenu().addRoundAction(action);
    // Whether the round just ended has its line yet: the search may still
    // be running.
    QObject::connect(&game.tableMenu().menu(), &QMenu::aboutToShow, action,
                     [this, action] { action->setEnabled(lastEndedRound(m_bestLines.rounds()).has_value()); });
    QObject::connect(action, &QAction::triggered, action, [this] {
        const std::vector<KeptRound>& rounds = m_bestLines.rounds();
        if (const auto round = lastEndedRound(rounds)) m_bestLines.show(rounds[*round], static_cast<int>(*round));
    });
}

void AppWindows::openAbout() {
    if (m_about) return;
    m_about = new About(m_ports, m_windowPorts.registry, m_windowPorts.starter);
    m_about->onUnloaded = [this] {
        m_about.data()->deleteWhenIdle();
        m_about = nullptr;
        m_menu->cameBackFrom(MenuReturn::OtherWindow);
        if (!m_quitting) showMenuAgain();
    };
    m_about->showForm();
}

void AppWindows::openTour() {
    if (m_tour) return;
    m_tour = new Zephtour(m_state, m_ports, m_windowPorts.printer, m_folders.data);
    m_tour->onUnloaded = [this] {
        m_tour.data()->deleteWhenIdle();
        m_tour = nullptr;
        m_menu->cameBackFrom(MenuReturn::OtherWindow);
        if (!m_quitting) showMenuAgain();
    };
    m_tour->showForm();
}

void AppWindows::showMenuAgain() {
    m_menu->setEnabled(true);
    m_menu->showForm();
    // The window manager may have made the disabled menu the active window
    // while the other window was open (its activation did nothing then); it
    // gets no new activation on being shown, so it is run here, once the
    // close that brought the menu back is over.
    QMetaObject::invokeMethod(
        m_menu.data(),
        [menu = m_menu] {
            if (menu && menu->isEnabled() && menu->isActiveWindow()) menu->notifyActivated();
        },
        Qt::QueuedConnection);
}

// The program is asked to end (the desktop session ends it through Qt's
// quit): Qt closes the visible windows and gives up if one stays. The tour,
// the About box and the menu close here, and none brings the menu back; a
// game window meets the quit through its own close, or here while it is
// greyed out under the gamble or the high-score screen, when it refuses the
// player's close.
void AppWindows::closeForQuit() {
    m_quitting = true;
    if (m_tour) m_tour->unload();
    if (m_about) m_about->unload();
    if (m_menu) m_menu->unload();
    if (m_game) m_game->quitAsked();
    // Events after the quit mean a window refused it: the program goes on,
    // and must not go on without a window.
    QMetaObject::invokeMethod(
        m_quitWatcher.get(),
        [this] {
            m_quitting = false;
            if (!m_game && m_menu && !m_menu->isLoaded()) m_menu->showForm();
        },
        Qt::QueuedConnection);
}

} // namespace merlonia
