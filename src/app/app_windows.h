#pragma once
// The program's windows and how they hand over to each other: the start menu
// first, the game window, the About box and the picture tour from it, and
// back to the menu when they close.
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/files/data_folders.h"
#include "core/game/game_number.h"
#include "ports/ports.h"
#include "ui/game/table_menu.h"

namespace merlonia {

class About;
class Display;
class GameEvents;
class HelpViewer;
class GameChoices;
class Merlon;
class Printer;
class ProgramStarter;
class Registry;
class Timer;
class Zephmenu;
class Zephtour;
struct KeptRound;
struct SharedState;

// The table's "Show the best line": the rounds the statistics kept, and
// how one of them is shown.
struct BestLines {
    std::function<const std::vector<KeptRound>&()> rounds;
    std::function<void(const KeptRound& round, int roundIndex)> show;
};

struct WindowPorts {
    Display& display;
    HelpViewer& help;
    Printer& printer;
    Registry& registry;
    ProgramStarter& starter;
};

class AppWindows {
public:
    // quit ends the program the ordinary way, once no window is left.
    // folders: where the game reads its data and keeps its files.
    AppWindows(SharedState& state, Ports& ports, WindowPorts windowPorts, DataFolders folders,
               std::function<void()> quit);
    ~AppWindows();

    // Loads and shows the start menu; with a first game (the command
    // line's), starts it as Start Game would.
    void start(const std::optional<GameChoice>& firstGame = std::nullopt);
    // Starts that game from the start menu, as Start Game starts one; does
    // nothing while the menu does not take Start.
    void startChosen(const GameChoice& choice);

    Zephmenu* menu() const;
    Merlon* game() const;
    About* about() const;
    Zephtour* tour() const;

    // Who hears of the events of every game window opened from now on.
    void setGameEvents(GameEvents& events) { m_events = &events; }
    // What every game window opened from now on offers on its menu after a
    // round: the best line of the last round that ended.
    void setBestLines(BestLines lines) { m_bestLines = std::move(lines); }
    // Where a game window finds a finished game's record (the game of the
    // day's result line).
    void setFinishedGame(TableMenu::FinishedGame finished) { m_finished = std::move(finished); }

private:
    void startGame();
    // The sound module and its device are made ready a moment after the
    // first game window opens: seconds before its first sound (the deal's,
    // after "Get ready..."), and never in a run that only looks at the
    // menu, the help or the tour.
    void prepareSound();
    void offerBestLine(Merlon& game);
    void openAbout();
    void openTour();
    void showMenuAgain();
    void closeForQuit();

    SharedState& m_state;
    Ports& m_ports;
    WindowPorts m_windowPorts;
    DataFolders m_folders;
    std::function<void()> m_quit;
    std::unique_ptr<QObject> m_quitWatcher;
    bool m_quitting = false;
    QPointer<Zephmenu> m_menu;
    GameChoices* m_menuChoices = nullptr; // the menu's own
    QPointer<Merlon> m_game;
    QPointer<About> m_about;
    QPointer<Zephtour> m_tour;
    GameEvents* m_events = nullptr;
    std::unique_ptr<Timer> m_soundReady;
    BestLines m_bestLines;
    TableMenu::FinishedGame m_finished;
};

} // namespace merlonia
