#pragma once
// The game window's right-click menu. It moves nothing on the table and
// changes none of its texts: its first entry names the game in play, then
// come the games a player can start from here, then what the round just
// played offers.
#include <QMenu>
#include <functional>

#include "core/stats/stats_record.h"
#include "ui/game/game_choices.h"

namespace merlonia {

class Dialogs;
struct GamePart;

class TableMenu {
public:
    struct Actions {
        std::function<void(const GameChoice&)> play; // leave the game in play for this one
        std::function<bool()> takesOtherGame;        // whether another game may start now
        std::function<bool()> canUndo;               // a practice press to take back
        std::function<void()> undo;
        std::function<bool()> gameOver; // the game in play has ended
    };
    TableMenu(QWidget& window, const GamePart& game, Dialogs& dialogs, Actions actions);

    // The entries as they stand now, then the menu at that point of the
    // screen.
    void popup(const QPoint& at);
    void refresh();
    QMenu& menu() { return m_menu; }
    GameChoices& choices() { return m_choices; }

    // What a finished round offers (its best line) goes here, at the end of
    // the menu; the caller keeps the action's enabled state.
    void addRoundAction(QAction* action);

    // The record of the last finished game of a number, as the statistics
    // hold it: the game of the day's result line comes from it.
    using FinishedGame = std::function<std::optional<GameRecord>(std::uint64_t number)>;
    void setFinishedGame(FinishedGame finished) { m_finished = std::move(finished); }

private:
    const GamePart& m_game;
    Actions m_actions;
    QMenu m_menu;
    QAction* m_title;
    GameChoices m_choices;
    QAction* m_undo;
    QAction* m_copyResult;
    FinishedGame m_finished;
    Dialogs& m_dialogs;
    void copyDayResult();
    std::optional<GameRecord> dayResult() const;
    QAction* m_roundGroup = nullptr;
};

} // namespace merlonia
