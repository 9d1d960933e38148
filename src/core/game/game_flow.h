#pragma once
// Where a game stands between its windows, and what every interruption of a
// step means there. The windows report what happened to them (a press, a
// close, an activation, the end of a step) and apply the outcome the flow
// returns: whether a press counts, whether a close waits, whether the high
// score is saved and which window comes back. Every change of state is one
// of the allowed transitions; any other is refused, the game staying where
// it is, and the first of a run is named on stderr.
#include <cstdint>
#include <deque>
#include <functional>

namespace merlonia {

enum class FlowState : std::uint8_t {
    Closed,           // no game window (or it has gone)
    Starting,         // loaded, the first activation has not dealt yet
    MessageScreen,    // a "Get ready" screen is up, the table hidden
    Play,             // a round is played
    CastleWait,       // a castle's sound is awaited before its bonus is paid
    RoundCount,       // the end-of-round bonus is counted (sounds block all)
    Offer,            // the gamble is offered, its clock runs
    Choosing,         // the gamble is accepted, no card shows yet
    Flashing,         // cards flash, High or Low is awaited
    ResultPause,      // the bet is decided, its card stays in view
    GameOver,         // "New Game" awaits its click
    NameEntry,        // the high-score screen takes a name
    HighScoreDisplay, // the high-score screen shows the table for a while
};

enum class Interruption : std::uint8_t {
    GameWindowClosed,
    OwnWindowClosed,      // the window the state waits on is closed
    OtherWindowActivated, // another of the program's windows became active
    TablePress,           // a press on the table or the stack picture
    ProgramEnds,          // the program is asked to end
};

enum class Verdict : std::uint8_t {
    Unaffected, // the state goes on as if nothing had happened
    Refused,    // the interruption has no effect
    Queued,     // it takes effect once the state is left
    Deferred,   // the state blocks every event; what follows meets it
    Abandoned,  // the state ends at once and decides nothing
    Finished,   // the state ends at once, keeping what it holds
};

// The window that is active once the interruption is dealt with.
enum class WindowBack : std::uint8_t {
    Unchanged,
    Menu, // the start menu, enabled, its Exit button focused
    Game, // the game window, enabled, Take Score focused
};

struct FlowOutcome {
    Verdict verdict = Verdict::Unaffected;
    bool savesHighScore = false; // with the name typed so far, or "No Name"
    WindowBack back = WindowBack::Unchanged;
    friend bool operator==(const FlowOutcome&, const FlowOutcome&) = default;
};

// The one table of interruptions.
FlowOutcome interruptionOutcome(FlowState state, Interruption interruption);

// Whether the game may go from one state to the other.
bool allowedTransition(FlowState from, FlowState to);

// A press that waits for the castle sound to end.
struct TablePress {
    double x = 0, y = 0;
    std::int16_t source = 0;
};

enum class Bet : std::uint8_t { None, High, Low };

// One game window's flow.
class GameFlow {
public:
    FlowState state() const { return m_flow; }
    bool closed() const { return m_flow == FlowState::Closed; }

    // The game window.
    void loaded();
    // True once: the activation that deals the first table.
    bool firstActivation();
    // The player asks to close the game window: a step that stands the game
    // still holds the close until it is over (Deferred); otherwise it goes.
    Verdict closeAsked() const { return interruptionOutcome(m_flow, Interruption::GameWindowClosed).verdict; }
    // The game window went (closed, or the program ends): every step of the
    // game ends; the returned outcome says what the interrupted state keeps.
    FlowOutcome gameWindowClosed(Interruption how = Interruption::GameWindowClosed);
    // Take Score (and New Game) are taken only while a round is played or
    // the game is over; not during a message screen or a castle wait.
    bool takesScore() const { return m_flow == FlowState::Play || m_flow == FlowState::GameOver; }

    // The message screen.
    void messageShown();
    void messageClosed();
    bool messageUp() const { return m_flow == FlowState::MessageScreen; }

    // Presses on the table or the stack: true when the press is handled now;
    // false when it is refused or kept for later (see queuedPress).
    bool press(const TablePress& press);
    // A press kept during a castle wait, to be handled once play goes on.
    bool hasQueuedPress() const { return !m_queued.empty(); }
    TablePress takeQueuedPress();

    // A castle's wait for its sound.
    void castleWaitStarts();
    void castleSoundPlayed();
    bool castleWaiting() const { return m_flow == FlowState::CastleWait; }

    // The end of a round.
    void roundCountStarts();
    void roundGoesOn();
    // The game is over; its high-score screen is due once.
    void gameOver();
    bool highScoresDue() const { return m_highScoresDue; }

    // The gamble.
    void gambleOffered();
    // True once per offer: the activation that starts the offer clock.
    bool startOfferClock();
    void gambleAccepted();
    void cardShown();
    void betPlaced(Bet bet);
    Bet bet() const { return m_bet; }
    // The offer ran out before the player accepted it.
    void offerRanOut();
    bool awaitsBet() const { return m_flow == FlowState::Choosing || m_flow == FlowState::Flashing; }
    bool inGamble() const;
    // The gamble's window has gone, however it went: closed before the bet it
    // decides nothing. The outcome says which window comes back: the game
    // window, unless it has gone already.
    FlowOutcome gambleOver();

    // The high-score screen.
    void highScoresShown(bool entersTable);
    // The screen went by itself, its Ok or its frame: whether the table is
    // saved and where the player goes on.
    FlowOutcome highScoresClosed();

    // The round's count and the gamble's result take no input, and the game
    // window's own ticks and its close wait until they are over: the game
    // stood still through them.
    bool blocksEvents() const { return m_flow == FlowState::RoundCount || m_flow == FlowState::ResultPause; }
    // Called when the game goes on after such a step, for what waited on it.
    std::function<void()> onUnblocked;

private:
    // False, the state unchanged, for a step that cannot follow this one.
    bool enter(FlowState next);
    // The gamble's window is closed before the bet: it decides nothing.
    FlowOutcome gambleWindowClosed();

    FlowState m_flow = FlowState::Closed;
    bool m_firstActivationDone = false;
    bool m_offerClockStarted = false;
    bool m_highScoresDue = false;
    Bet m_bet = Bet::None;
    std::deque<TablePress> m_queued;
};

} // namespace merlonia
