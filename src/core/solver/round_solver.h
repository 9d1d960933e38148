#pragma once
// The best round a table allows: the line of presses (table cards, stack
// turns, Take Score) that gains the most points under the game's scoring.
//
// A depth-first search over the table's states (taken places, stack rank,
// cards left in the pile, current run), remembered in a table of fixed size
// and cut by an upper bound of what a state can still earn. The speed bonus
// is the one thing of time it knows: the value assumed at the round's end.
//
// One solver runs one search at a time; a search may run on any thread. It
// stops early when its node budget is spent, its deadline has passed or its
// cancel flag is set (checked at the first state and every 1,024 after), and
// then returns the best line found so far, marked as not proven. A window
// keeps one solver for a worker thread, reads the table with positionOf,
// sets the flag when the player presses (the table has changed), and shows
// line.front() once the result arrives.
//
// A stack turn counts as 100 points off: the game's floor at 0 never bites
// in a round, which starts with 2,500 points or more and turns 25 cards at
// most.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/solver/round_position.h"

namespace merlonia {

struct SolveLimits {
    std::uint64_t maxNodes = 0; // 0: no limit
    std::optional<std::chrono::steady_clock::time_point> deadline;
    const std::atomic<bool>* cancel = nullptr;
};

struct SolveResult {
    std::int32_t best = 0;       // points the line gains, as the game scores it
    std::vector<int> line;       // presses: a place 0-25, kPressStack, kPressTakeScore
    bool proven = false;         // no line gains more
    bool lineClears = false;     // the line clears the fifth castle
    bool clearable = false;      // some line clears the fifth castle
    bool clearableKnown = false; // the search for such a line ran to its end
    std::uint64_t nodes = 0;     // states searched
};

class RoundSolver {
public:
    // 2^18 remembered states of 8 bytes: 2 MiB, taken once per solver and
    // small enough to stay in the processor's cache (a larger table searched
    // hardly fewer states and ran slower).
    static constexpr int kMemoBits = 18;
    static constexpr std::size_t kMemoBytes = sizeof(std::uint64_t) << kMemoBits;

    RoundSolver();
    ~RoundSolver();
    RoundSolver(const RoundSolver&) = delete;
    RoundSolver& operator=(const RoundSolver&) = delete;

    // A round already over gives an empty line, proven; a position holding
    // a card number outside 0-51 gives an empty line, not proven.
    SolveResult solve(const RoundPosition& position, const SolveLimits& limits = {});

private:
    struct Search;
    std::unique_ptr<std::uint64_t[]> m_memo;
};

} // namespace merlonia
