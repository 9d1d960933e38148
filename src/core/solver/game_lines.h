#pragma once
// A numbered game's best lines and the check of a player's own, as
// merlonia-solve prints them: each round's best gain and its presses in the
// notation of press_notation.h, and press lists played through the game's
// rules (line_play.h).
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "core/solver/line_play.h"
#include "core/solver/round_solver.h"

namespace merlonia {

// "Round 1", "Round 2", "Bonus Round" for round index 0, 1, 2.
std::string roundLabel(int roundIndex);
// Round index of a label as roundLabel writes it, letters in any case.
std::optional<int> roundOfLabel(const std::string& label);

// A round of game `game` as dealt: its deal, the speed bonus a round starts
// with, the start score of a game.
RoundDeal dealOfRound(std::uint64_t game, int roundIndex);

// "all five castles can be cleared", "the five castles cannot all be
// cleared", or that it is not known.
std::string clearText(const SolveResult& result);

// The rounds from firstRound to lastRound: a heading line with the best gain,
// then the line's presses indented.
std::string gameLinesText(std::uint64_t game, int firstRound, int lastRound, RoundSolver& solver);
// One JSON object a round.
std::string gameLinesJson(std::uint64_t game, int firstRound, int lastRound, RoundSolver& solver);

struct ChecksText {
    std::string text;     // a line a press list
    bool allLegal = true; // no press refused, every word a press
    std::string problem;  // the input does not fit the game: more lists than rounds
};

// Reads press lists, one a line, for the rounds from firstRound on: a line
// whose text before a colon names a round ("Round 2: ...") sets the round of
// the next list, any other line with a colon is skipped, and "#" starts a
// comment. So merlonia-solve --game N's own output can be checked again.
ChecksText checkPressLists(std::uint64_t game, int firstRound, std::istream& in);

} // namespace merlonia
