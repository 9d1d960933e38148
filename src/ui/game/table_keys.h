#pragma once
// Playing the game window by keys: the arrows move a focus ring over the
// places a player can press, Return or Space presses it as a click would,
// S turns the stack, T takes the score, H (or ?) shows a hint. The game
// window reports its keys here; every press goes back through the window,
// so a key does exactly what the click on that card does.
#include <cstdint>
#include <functional>
#include <memory>

#include "ui/game/hint_search.h"

namespace merlonia {

class Dialogs;
class GameFlow;
class TableView;
class Timer;
struct SharedState;

class TableKeys {
public:
    // What the game window lends the keys.
    struct Window {
        // The click at that point of the table or the stack picture.
        std::function<void(double x, double y, std::int16_t source)> press;
        // The click on Take Score.
        std::function<void()> takeScore;
        // A screen reader hears where the ring went.
        std::function<void()> ringMoved;
        // One of the window's timers: its ticks wait, as the window's other
        // ones do, while the game stands still.
        std::function<Timer&(int intervalMs, std::function<void()> tick)> addTimer;
        // A hint was asked for while a round is played (the statistics
        // count them).
        std::function<void()> hintAsked;
    };

    TableKeys(TableView& view, const SharedState& state, const GameFlow& flow, Dialogs& dialogs, Window window);
    ~TableKeys();
    TableKeys(const TableKeys&) = delete;
    TableKeys& operator=(const TableKeys&) = delete;

    // True when the key was the table's: the window then swallows it.
    bool key(std::int16_t keyCode);

    // The hint's search; a test hands one that answers at once.
    void setHintSearch(std::unique_ptr<HintSearch> search);
    // H: outlines the first press of the best line for about a second.
    void showHint();
    // A press or the round's end: the hint's search and outline are stale.
    void dropHint();
    // The window unloads: a search still running is cancelled and waited
    // for before its solver goes.
    void unload();

private:
    void pressFocused();
    void pressPlace(int place);
    void takeScoreByKey();
    void hintFound(const RoundPosition& position, const SolveResult& result);

    TableView& m_view;
    const SharedState& m_state;
    const GameFlow& m_flow;
    Dialogs& m_dialogs;
    Window m_window;
    // Not one of the game's: the hint's outline goes after about a second.
    Timer* m_hintShown = nullptr;
    std::unique_ptr<HintSearch> m_hintSearch;
};

} // namespace merlonia
