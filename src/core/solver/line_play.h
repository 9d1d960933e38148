#pragma once
// A line of presses played on a round of its own through the game's own
// rules: the round controller and the table's moves on a model that belongs
// to nobody else, with a clock that moves only when a press has been made,
// no sound, no box and no window. What the best-line view shows and what
// merlonia-solve --check verifies are what the game itself would do.
//
// The line is played as if at once: the round clock never ticks, so the
// speed bonus stays at the deal's, the one the round's search assumes.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/game/game_model.h"
#include "core/game/rounds.h"
#include "core/game/scoring.h"
#include "core/solver/press_notation.h"

namespace merlonia {

// A round as it was dealt.
struct RoundDeal {
    Deck deck{};
    std::int16_t speedBonus = kStartSpeedBonus;
    std::int32_t startScore = kStartScore;
    std::int16_t round = kRoundOne; // intRound: kRoundOne, kRoundTwo or kBonusRound
};

enum class PressResult : std::uint8_t {
    Made,      // the rules took it
    Refused,   // the rules refused it; nothing changed
    NotAPress, // neither a table place, the stack nor Take Score
    RoundOver, // the round had ended already
};

class LinePlay {
public:
    explicit LinePlay(const RoundDeal& deal);
    ~LinePlay();
    LinePlay(const LinePlay&) = delete;
    LinePlay& operator=(const LinePlay&) = delete;

    // One press: a place 0-25, kPressStack or kPressTakeScore.
    PressResult press(int press);

    const RoundDeal& deal() const { return m_deal; }
    // The round's model as the rules left it.
    const GameModel& model() const;
    // Castles whose top has been taken (the rules reset their own count once
    // the round's bonus is paid).
    int castlesCleared() const;
    bool roundOver() const;
    bool allCastles() const;
    // The score now less the score the round started with; at the round's
    // end, its bonus paid.
    std::int32_t gained() const;
    // What the rules cheered at the last press.
    Cheer lastCheer() const;

private:
    struct Round;
    RoundDeal m_deal;
    std::unique_ptr<Round> m_round;
};

struct LineCheck {
    bool legal = true;
    int failedAt = -1; // index of the first press refused
    bool roundOver = false;
    bool allCastles = false;
    std::int32_t gained = 0;
};

// Plays the whole line; stops at the first press the rules refuse.
LineCheck checkLine(const RoundDeal& deal, const std::vector<int>& line);

} // namespace merlonia
