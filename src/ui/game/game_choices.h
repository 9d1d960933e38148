#pragma once
// The games a player can start from a right-click menu, the table's or the
// start menu's: the game just played once more, a game by its number, the
// game of the day. Choosing one hands it on; a number typed wrong is told
// in a box and starts nothing.
#include <QObject>
#include <functional>
#include <optional>

#include "core/game/game_number.h"

class QAction;
class QWidget;

namespace merlonia {

class Dialogs;
struct GamePart;

// Today's local date, which the game of the day follows.
CalendarDay localToday();

// The input box of "Play game number...": the number typed, or none when the
// player cancelled or typed something that is not one (a box said why).
std::optional<std::uint64_t> askGameNumber(Dialogs& dialogs, const std::string& title);

// The game a finished or abandoned one is played again as: the game of the
// day stays the day's (a later try of it), any other becomes a replay.
GameChoice replayOf(const GamePart& game);

// How the entries for the game just played read: the start menu names it
// "the last game", where "this game" would not be clear.
struct GameChoiceTexts {
    const char* again = QT_TRANSLATE_NOOP("GameChoices", "Play this game again");
    const char* practise = QT_TRANSLATE_NOOP("GameChoices", "Practise this game");
};

class GameChoices final : public QObject {
public:
    // The actions belong to owner.
    GameChoices(QWidget& owner, const GamePart& game, Dialogs& dialogs, std::function<void(const GameChoice&)> play,
                GameChoiceTexts texts = {});

    QAction* playAgain() const { return m_again; }
    QAction* playNumber() const { return m_number; }
    QAction* gameOfTheDay() const { return m_daily; }
    // Practice: no round clock, every press can be taken back, never in the
    // high-score table.
    QAction* practiseAgain() const { return m_practise; }
    QAction* practiseNumber() const { return m_practiseNumber; }
    void addTo(QWidget& widget) const;

    // Offered while canStart says so; the game again only once there is one.
    void refresh(bool canStart);

private:
    const GamePart& m_game;
    Dialogs& m_dialogs;
    std::function<void(const GameChoice&)> m_play;
    QAction* m_again;
    QAction* m_number;
    QAction* m_daily;
    QAction* m_practise;
    QAction* m_practiseNumber;
};

} // namespace merlonia
