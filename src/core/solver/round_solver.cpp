/*
 * Finds the press sequence that earns the most from a round position, by a depth-first branch and
 * bound search over compact states. RoundSolver::solve fills the lookup tables of a Search, and
 * search works out the best value while leaving bounds and best moves in a fixed-size memo.
 * bestLine then walks from the root to turn the proven value into presses. If a limit stops the
 * search, the best complete line recorded on the way is returned unproven. canClear answers
 * separately whether the fifth castle can be reached, sharing the memo through a different kind
 * bit.
 */
#include "core/solver/round_solver.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/game/scoring.h"

namespace merlonia {

namespace {

constexpr std::uint32_t kTableMask = (1u << kTablePlaces) - 1;
constexpr std::uint32_t kTopsMask = 0x1Fu;
constexpr int kMoveTurn = 26;      // a stack turn, as remembered
constexpr int kMoveTakeScore = 27; // Take Score, as remembered
// Fits the five move bits and lies above every table place, so the test against kTablePlaces
// rejects it before it is used as a shift.
constexpr int kNoMove = 31;
constexpr int kCastles = 5;

// One state of the round. The stack card counts only by its rank; the cards
// still in the pile are the deck's places 26 to 25 + pile.
struct Node {
    std::uint32_t taken;
    std::uint8_t rank;
    std::uint8_t pile;
    std::uint8_t run;
    std::uint8_t cleared;
};

// A remembered state in 64 bits: key + 1 (41 bits: taken 26, rank 4, pile 5,
// run 5, kind 1; 0 marks an empty slot), value 17 bits, exact 1, move 5.
constexpr int kValueShift = 41;
constexpr int kExactShift = 58;
constexpr int kMoveShift = 59;
constexpr std::uint64_t kKeyMask = (std::uint64_t{1} << kValueShift) - 1;
constexpr std::uint32_t kValueMask = (1u << 17) - 1;

// The cleared count is left out because within one solve it follows from taken: the root's count
// plus the tops taken since. The deck is left out too, so entries mean nothing for another deal.
std::uint64_t keyOf(const Node& n, std::uint64_t kind) {
    return std::uint64_t{n.taken} | std::uint64_t{n.rank} << 26 | std::uint64_t{n.pile} << 30 |
           std::uint64_t{n.run} << 35 | kind << 40;
}

} // namespace

struct RoundSolver::Search {
    Search(std::uint64_t* table, const SolveLimits& bounds) : memo(table), limits(bounds) {}

    std::uint64_t* memo;
    SolveLimits limits;
    std::array<std::uint32_t, 13> neighbours{}; // table places whose rank neighbours a rank
    // Bit c of an entry is set when place c lies over that place.
    std::array<std::uint32_t, kTablePlaces> covers{};
    std::array<std::uint8_t, kTablePlaces> placeRank{};
    std::array<std::uint8_t, kTablePlaces> pileRank{}; // rank turned up when the pile holds k cards
    std::int32_t speed = 0;
    std::uint64_t nodes = 0;
    bool aborted = false;
    bool recording = true;

    // The best complete line seen so far, for a search that stops early.
    std::int32_t foundBest = -1;
    std::vector<int> foundLine;
    // The presses from the root to the current node, pushed before a recursive search and popped
    // after it, so record can copy them at any moment.
    std::vector<int> path;

    // The multiplication spreads the key into the high bits, which pick the slot. Different keys
    // can share a slot; the later store then replaces the earlier one.
    std::uint64_t& slot(std::uint64_t key) const { return memo[(key * 0x9E3779B97F4A7C15ull) >> (64 - kMemoBits)]; }
    bool probe(std::uint64_t key, std::int32_t& value, bool& exact, int& best) const {
        const std::uint64_t entry = slot(key);
        // The whole key is compared, so a colliding state reads as a miss and never as a wrong
        // value. The added 1 keeps key 0 apart from an empty slot.
        if ((entry & kKeyMask) != key + 1) return false;
        value = static_cast<std::int32_t>((entry >> kValueShift) & kValueMask);
        exact = ((entry >> kExactShift) & 1u) != 0;
        best = static_cast<int>(entry >> kMoveShift);
        return true;
    }
    void store(std::uint64_t key, std::int32_t value, bool exact, int best) const {
        slot(key) = (key + 1) | std::uint64_t{static_cast<std::uint32_t>(value) & kValueMask} << kValueShift |
                    std::uint64_t{exact} << kExactShift | std::uint64_t(best) << kMoveShift;
    }

    // Counts a node and says whether to give up; once set, aborted stays set and unwinds the whole
    // recursion. A node limit of 0 means none.
    bool stopNow() {
        if (aborted) return true;
        ++nodes;
        if (limits.maxNodes != 0 && nodes > limits.maxNodes) aborted = true;
        // The flag and the clock are looked at on nodes 1, 1025, 2049 and so on, which keeps their
        // cost low and still notices a cancel already set at the start.
        if ((nodes & 1023u) == 1) {
            if (limits.cancel != nullptr && limits.cancel->load(std::memory_order_relaxed)) aborted = true;
            if (limits.deadline && std::chrono::steady_clock::now() >= *limits.deadline) aborted = true;
        }
        return aborted;
    }

    // A place is free once every place covering it is taken.
    std::uint32_t freePlaces(std::uint32_t taken) const {
        std::uint32_t free = 0;
        const std::uint32_t left = ~taken & kTableMask;
        for (std::uint32_t m = left; m != 0; m &= m - 1) {
            const int p = std::countr_zero(m);
            if ((taken & covers[static_cast<std::size_t>(p)]) == covers[static_cast<std::size_t>(p)]) free |= 1u << p;
        }
        return free;
    }
    // With three castles, four pile cards and a speed of 500 this is 4 * 1000 + 500 = 4500; with
    // two castles it is 0.
    std::int32_t roundBonus(const Node& n) const { return n.cleared > 2 ? n.pile * 1000 + speed : 0; }

    // Taking table place p from n: the points it earns and the state after.
    // True when it clears the fifth castle, its points then holding the
    // round's end as well.
    bool take(const Node& n, int p, std::int32_t& gain, Node& next) const {
        next = {n.taken | 1u << p, placeRank[static_cast<std::size_t>(p)], n.pile, static_cast<std::uint8_t>(n.run + 1),
                n.cleared};
        // The run has already grown by this card, so the third card of a run earns 300.
        gain = 100 * next.run;
        if (p >= kCastles) return false;
        ++next.cleared;
        gain += castleBonusFor(next.cleared);
        if (next.cleared < kCastles) return false;
        gain += roundBonus(next);
        return true;
    }
    // Needs a pile of at least one card: at zero the unsigned count would wrap round. The caller
    // charges the 100 points.
    Node turned(const Node& n) const {
        return {n.taken, pileRank[n.pile], static_cast<std::uint8_t>(n.pile - 1), 0, n.cleared};
    }

    // Every table card taken in one run from here, every castle cleared and
    // the whole pile kept for the end-of-round bonus.
    std::int32_t upperBound(const Node& n) const {
        const int left = std::popcount(~n.taken & kTableMask);
        // With a run of 2 and three cards left this is 100 * (3 * 2 + 6) = 1200, the same as 300 +
        // 400 + 500. Ranks and covering cards are ignored, so the bound can be too high but not
        // too low.
        std::int32_t bound = 100 * (left * n.run + left * (left + 1) / 2);
        const int last = std::min(kCastles, n.cleared + std::popcount(~n.taken & kTopsMask));
        for (int k = n.cleared + 1; k <= last; ++k) bound += castleBonusFor(k);
        if (last > 2) bound += n.pile * 1000 + speed;
        return bound;
    }

    void record(std::int32_t total, int lastPress) {
        if (!recording || total <= foundBest) return;
        foundBest = total;
        foundLine = path;
        if (lastPress != kNoMove) foundLine.push_back(lastPress);
    }

    // The line the remembered best moves lead to from n, ended by Take Score
    // where they stop; returns its points.
    std::int32_t storedLine(Node n, std::vector<int>& line) const {
        std::int32_t total = 0;
        for (;;) {
            std::int32_t value = 0;
            bool exact = false;
            int best = kNoMove;
            if (!probe(keyOf(n, 0), value, exact, best) || !exact || best == kMoveTakeScore || best == kNoMove) {
                line.push_back(kPressTakeScore);
                return total + roundBonus(n);
            }
            if (best == kMoveTurn) {
                if (n.pile == 0) break;
                line.push_back(kPressStack);
                total -= 100;
                n = turned(n);
                continue;
            }
            std::int32_t gain = 0;
            Node next{};
            line.push_back(best);
            const bool ends = take(n, best, gain, next);
            total += gain;
            if (ends) return total;
            n = next;
        }
        line.push_back(kPressTakeScore);
        return total + roundBonus(n);
    }

    // Fail-soft: above alpha the value is exact, otherwise an upper bound.
    std::int32_t search(const Node& n, std::int32_t alpha, std::int32_t past) {
        if (stopNow()) return 0;
        const std::uint64_t key = keyOf(n, 0);
        std::int32_t value = 0;
        bool exact = false;
        int first = kNoMove;
        const bool known = probe(key, value, exact, first);
        if (known) {
            if (exact) {
                // A remembered state is not searched again, so its line is rebuilt from the memo
                // here; otherwise a search stopped early could miss it. The points the line really
                // earns are compared, not the remembered value.
                if (recording && past + value > foundBest) {
                    std::vector<int> rest;
                    const std::int32_t gained = storedLine(n, rest);
                    if (past + gained > foundBest) {
                        foundBest = past + gained;
                        foundLine = path;
                        foundLine.insert(foundLine.end(), rest.begin(), rest.end());
                    }
                }
                return value;
            }
            // The remembered value is an upper bound here, enough to show that n cannot beat
            // alpha.
            if (value <= alpha) return value;
        }
        const std::uint32_t moves = freePlaces(n.taken) & neighbours[n.rank];
        std::int32_t bound = upperBound(n);
        // With nothing to take the run is over: a turn or Take Score is left.
        if (moves == 0) bound = std::max(roundBonus(n), n.pile > 0 ? upperBound(turned(n)) - 100 : 0);
        if (known) bound = std::min(bound, value);
        if (bound <= alpha) return bound;

        // Take Score is possible in any state, so it is the starting value, and no stored value is
        // negative.
        std::int32_t best = roundBonus(n);
        int bestMove = kMoveTakeScore;
        record(past + best, kPressTakeScore);
        std::int32_t a = std::max(alpha, best);

        const auto tryPlace = [&](int p) {
            std::int32_t gain = 0;
            Node next{};
            std::int32_t v = 0;
            if (take(n, p, gain, next)) {
                v = gain;
                record(past + v, p);
            } else {
                path.push_back(p);
                // The window moves with the points: if a is 500 and the card earns 300, the rest
                // must beat 200, and a rest of 250 makes 550.
                v = gain + search(next, a - gain, past + gain);
                path.pop_back();
            }
            if (v > best) {
                best = v;
                bestMove = p;
                a = std::max(a, best);
            }
        };
        // The remembered move goes first because a good early value raises a and cuts more of the
        // rest. It is checked against the present moves before use.
        if (first < kTablePlaces && ((moves >> first) & 1u)) tryPlace(first);
        // Once best reaches the bound no other move can improve on it, so the remaining ones are
        // skipped.
        for (std::uint32_t m = moves; m != 0 && !aborted && best < bound; m &= m - 1) {
            const int p = std::countr_zero(m);
            if (p != first) tryPlace(p);
        }
        if (n.pile > 0 && !aborted && best < bound) {
            path.push_back(kPressStack);
            // A turn costs 100, so what follows must beat a + 100: with a at 500, a rest of 650
            // gives 550.
            const std::int32_t v = -100 + search(turned(n), a + 100, past - 100);
            path.pop_back();
            if (v > best) {
                best = v;
                bestMove = kMoveTurn;
            }
        }
        // After an abort the children's results are meaningless, so nothing is stored for this
        // state.
        if (aborted) return 0;
        store(key, best, best > alpha, bestMove);
        return best;
    }

    // Whether some line from n clears the fifth castle.
    bool canClear(const Node& n) {
        if (stopNow()) return false;
        if (n.cleared + std::popcount(~n.taken & kTopsMask) < kCastles) return false;
        // The run earns points but does not decide which cards can be taken. Setting it to 0 lets
        // states that differ only in their run share one entry.
        const Node plain{n.taken, n.rank, n.pile, 0, n.cleared};
        const std::uint64_t key = keyOf(plain, 1);
        std::int32_t value = 0;
        bool exact = false;
        int best = kNoMove;
        if (probe(key, value, exact, best)) return value != 0;
        const std::uint32_t moves = freePlaces(n.taken) & neighbours[n.rank];
        for (std::uint32_t m = moves; m != 0; m &= m - 1) {
            std::int32_t gain = 0;
            Node next{};
            if (take(plain, std::countr_zero(m), gain, next)) return true;
            next.run = 0;
            if (canClear(next)) return true;
            if (aborted) return false;
        }
        if (n.pile > 0 && canClear(turned(n))) return true;
        if (aborted) return false;
        // Only failures are stored, since a success returns straight up to the root. An aborted
        // search leaves before this line, so an unfinished one is not remembered as a failure.
        store(key, 0, true, kNoMove);
        return false;
    }

    // From n worth exactly `value`, the presses that earn it, searching again
    // where the remembered states have been replaced.
    std::vector<int> bestLine(Node n, std::int32_t value) {
        std::vector<int> line;
        for (;;) {
            // Stopping here already earns the whole value, so no further press is needed.
            if (roundBonus(n) == value) {
                line.push_back(kPressTakeScore);
                return line;
            }
            std::int32_t stored = 0;
            bool exact = false;
            int first = kNoMove;
            // On a miss first stays kNoMove and the moves are simply tried in place order.
            probe(keyOf(n, 0), stored, exact, first);
            const std::uint32_t moves = freePlaces(n.taken) & neighbours[n.rank];
            std::vector<int> order;
            if (first < kTablePlaces && ((moves >> first) & 1u)) order.push_back(first);
            if (first == kMoveTurn && n.pile > 0) order.push_back(kPressStack);
            for (std::uint32_t m = moves; m != 0; m &= m - 1)
                if (std::countr_zero(m) != first) order.push_back(std::countr_zero(m));
            if (first != kMoveTurn && n.pile > 0) order.push_back(kPressStack);
            bool found = false;
            for (int press : order) {
                std::int32_t gain = -100;
                Node next = press == kPressStack ? turned(n) : Node{};
                if (press != kPressStack && take(n, press, gain, next)) {
                    if (gain == value) {
                        line.push_back(press);
                        return line;
                    }
                    continue;
                }
                // The alpha is one below the target, so a move that falls short returns something
                // smaller and equality proves the move. With 900 to earn and a gain of 300, alpha
                // is 599 and the answer must be 600.
                if (search(next, value - gain - 1, 0) == value - gain) {
                    line.push_back(press);
                    n = next;
                    value -= gain;
                    found = true;
                    break;
                }
            }
            if (!found) return {}; // cannot happen for an exact value
        }
    }
};

// The array starts uninitialised; solve zeroes it before its first use.
RoundSolver::RoundSolver() : m_memo(new std::uint64_t[std::size_t{1} << kMemoBits]) {}
RoundSolver::~RoundSolver() = default;

SolveResult RoundSolver::solve(const RoundPosition& position, const SolveLimits& limits) {
    SolveResult result;
    const auto isCard = [](int c) { return c >= 0 && c < kCards; };
    // Checked before any rank is worked out, because the ranks serve as indexes into the tables
    // below.
    bool valid = isCard(position.stackCard);
    for (int p = 0; p < kStackPlace; ++p) valid = valid && isCard(position.deck[static_cast<std::size_t>(p)]);
    if (!valid) return result; // no line, nothing proven
    if (position.castlesCleared >= kCastles) {
        result.proven = true;
        return result;
    }
    // Entries from an earlier solve would match on key although they belong to other cards, so the
    // memo starts empty each time.
    std::memset(m_memo.get(), 0, kMemoBytes);
    Search s(m_memo.get(), limits);
    for (int p = 0; p < kTablePlaces; ++p) {
        const auto i = static_cast<std::size_t>(p);
        s.placeRank[i] = static_cast<std::uint8_t>(rankOf(position.deck[i]));
        for (int c : coveringPlaces(p)) s.covers[i] |= 1u << c;
        for (int r = 0; r < 13; ++r)
            if (ranksNeighbour(r, s.placeRank[i])) s.neighbours[static_cast<std::size_t>(r)] |= 1u << p;
    }
    // The pile is turned from its highest place down: with k cards left the next one lies at place
    // 25 + k, so the last card comes from place 26.
    for (int k = 1; k <= position.pileCount() && k < kTablePlaces; ++k)
        s.pileRank[static_cast<std::size_t>(k)] =
            static_cast<std::uint8_t>(rankOf(position.deck[25 + static_cast<std::size_t>(k)]));
    s.speed = std::clamp<std::int32_t>(position.speedBonus, 0, 32767);
    const Node root{position.taken & kTableMask, static_cast<std::uint8_t>(rankOf(position.stackCard)),
                    static_cast<std::uint8_t>(std::clamp(position.pileCount(), 0, 25)),
                    static_cast<std::uint8_t>(std::clamp<int>(position.run, 0, kTablePlaces)),
                    static_cast<std::uint8_t>(std::max<int>(position.castlesCleared, 0))};

    // Taking the score at once is the first complete line, so a search stopped at its first node
    // still has an answer.
    s.foundBest = s.roundBonus(root);
    s.foundLine = {kPressTakeScore};
    // Values are never below 0, so with alpha at -1 the root's result is exact unless the search
    // was aborted.
    const std::int32_t value = s.search(root, -1, 0);
    if (!s.aborted) {
        s.recording = false;
        // The limits are lifted so that the rebuilding cannot be cut short; it mostly follows
        // remembered states and searches again where they are gone.
        s.limits = {};
        result.line = s.bestLine(root, value);
        result.best = value;
        result.proven = !result.line.empty();
    }
    if (!result.proven) {
        result.line = s.foundLine;
        result.best = s.foundBest;
    }
    // A line ends either with Take Score or with the card that clears the fifth castle, so its
    // last press tells which.
    result.lineClears = !result.line.empty() && result.line.back() != kPressTakeScore;
    result.clearable = result.lineClears;
    result.clearableKnown = result.lineClears;
    // The best line can leave castles standing although another line would clear them, so this
    // needs its own search. The caller's limits apply again and the node count runs on, so nodes
    // already spent count towards maxNodes. If it is stopped, clearable stays unknown.
    if (result.proven && !result.lineClears) {
        s.limits = limits;
        s.aborted = false;
        result.clearable = s.canClear(root);
        result.clearableKnown = !s.aborted;
    }
    result.nodes = s.nodes;
    return result;
}

} // namespace merlonia
