#include "app/app_windows.h"

#include "about/about_window.h"
#include "flow/merlon_window.h"
#include "game/shared_state.h"
#include "menu/menu_window.h"
#include "tour/zephtour.h"

namespace merlonia {

AppWindows::AppWindows(SharedState& state, Ports& ports, WindowPorts windowPorts, std::string programFolder,
                       std::function<void()> quit)
    : m_state(state), m_ports(ports), m_windowPorts(windowPorts), m_folder(std::move(programFolder)),
      m_quit(std::move(quit)) {}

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

void AppWindows::start() {
    MenuActions actions{[this] { startGame(); }, [this] { openAbout(); }, [this] { openTour(); }};
    m_menu = new Zephmenu(m_state, m_ports, m_windowPorts.display, m_windowPorts.help, m_folder, actions);
    // The menu is unloaded by Exit, by its frame, and by the game window's
    // load; only when no game window takes over does the program end.
    m_menu->onUnloaded = [this] {
        if (!m_game || !m_game->isLoaded()) m_quit();
    };
    m_menu->showForm();
}

void AppWindows::startGame() {
    if (m_game) return;
    m_game = new Merlon(m_state, m_ports, m_folder);
    m_game->onLoaded = [this] { m_menu->unload(); };
    m_game->onUnloaded = [this] {
        m_game.data()->deleteWhenIdle();
        m_game = nullptr;
        m_menu->showForm();
    };
    m_game->showForm();
}

void AppWindows::openAbout() {
    if (m_about) return;
    m_about = new About(m_state, m_ports, m_windowPorts.registry, m_windowPorts.starter);
    m_about->onUnloaded = [this] {
        m_about.data()->deleteWhenIdle();
        m_about = nullptr;
        showMenuAgain();
    };
    m_about->showForm();
}

void AppWindows::openTour() {
    if (m_tour) return;
    m_tour = new Zephtour(m_state, m_ports, m_windowPorts.printer, m_folder);
    m_tour->onUnloaded = [this] {
        m_tour.data()->deleteWhenIdle();
        m_tour = nullptr;
        showMenuAgain();
    };
    m_tour->showForm();
}

void AppWindows::showMenuAgain() {
    m_menu->setEnabled(true);
    m_menu->showForm();
}

} // namespace merlonia
