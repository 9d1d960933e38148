/*
 * Converts between the game's live state and the compact position the solver works on, and replays
 * lines of presses on that state. A replay aims each table or stack press at pixels, lets the
 * game's hit test judge it, and applies the move and its points after a matching verdict. The
 * overload that takes a position first loads it into a fresh model and then runs the same loop.
 */
#include "core/solver/round_position.h"

#include "core/game/rounds.h"
#include "core/game/scoring.h"
#include "core/table/moves.h"

namespace merlonia {

// The fields not set here keep their defaults: nothing taken, a full pile, no run and no castles.
RoundPosition dealtPosition(const std::array<std::int16_t, kCards>& deck, std::int16_t speedBonus) {
    RoundPosition position;
    position.deck = deck;
    position.stackCard = deck[kStackPlace];
    position.speedBonus = speedBonus;
    return position;
}

RoundPosition positionOf(const GameModel& state, const TableState& table) {
    RoundPosition position;
    position.deck = state.intDeck;
    for (int p = 0; p < kTablePlaces; ++p) {
        if (table.intCardState[static_cast<std::size_t>(p)] == kTaken) position.taken |= 1u << p;
    }
    position.stackCard = table.intStackCard;
    position.stackPos = table.intStackPos;
    position.run = state.score.intRun;
    position.castlesCleared = state.round.varCastlesCleared;
    position.speedBonus = state.score.intSpeedBonus;
    return position;
}

void loadPosition(const RoundPosition& position, GameModel& state, TableState& table) {
    state.intDeck = position.deck;
    // The stack place takes the card now turned up, which after a turn is no longer the one dealt
    // there.
    state.intDeck[kStackPlace] = position.stackCard;
    state.intCardsDealt = 1;
    state.score.intRun = position.run;
    state.round.varCastlesCleared = position.castlesCleared;
    state.score.intSpeedBonus = position.speedBonus;
    subCardPositions(table);
    table.intStackPos = position.stackPos;
    table.intStackCard = position.stackCard;
    // The shift comes after subCardPositions has laid out the places: three turns put the stack
    // card 6 units to the left.
    table.lngPosX[kStackPlace] = kStackCardX - 2 * (kLastPilePlace - position.stackPos);
    for (int p = 0; p < kCards; ++p) {
        auto& placeState = table.intCardState[static_cast<std::size_t>(p)];
        if (p >= kTablePlaces) {
            placeState = kFaceUp;
        } else if ((position.taken >> p) & 1u) {
            placeState = kTaken;
        } else {
            bool covered = false;
            // One covering card still on the table is enough to keep a place face down.
            for (int c : coveringPlaces(p)) covered = covered || !((position.taken >> c) & 1u);
            placeState = covered ? kFaceDown : kFaceUp;
        }
    }
}

PressPoint pressPoint(const TableState& table, int place) {
    const auto p = static_cast<std::size_t>(place);
    const std::int16_t source = place == kStackPlace ? kSourceStack : kSourceTable;
    return {static_cast<double>(table.lngPosX[p] + 35), static_cast<double>(table.lngPosY[p] + 20), source};
}

namespace {

// The game's hit test then finds the place itself.
PressVerdict pressOn(const GameModel& state, const TableState& table, int place) {
    const PressPoint at = pressPoint(table, place);
    return judgePress(state, table, at.x, at.y, at.source);
}

// The bonus is paid before the castle count goes back to zero, because the count decides whether
// there is one.
void endRound(GameModel& state, const TableState& table) {
    payRoundBonus(state, table);
    state.round.varCastlesCleared = 0;
    state.round.intCastleBonus = 0;
}

} // namespace

// A refused press ends the replay with the earlier moves still applied, so the state and the
// gained points are those just before it. An empty line is legal and gains nothing.
ReplayOutcome replayLine(GameModel& state, TableState& table, const std::vector<int>& line) {
    ReplayOutcome outcome;
    const std::int32_t startScore = state.score.lngScore;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const int press = line[i];
        const auto refuse = [&] {
            outcome.legal = false;
            outcome.failedAt = static_cast<int>(i);
        };
        if (outcome.roundOver) {
            refuse();
            break;
        }
        if (press == kPressTakeScore) {
            endRound(state, table);
            outcome.roundOver = true;
            continue;
        }
        if (press != kPressStack && (press < 0 || press >= kTablePlaces)) {
            refuse();
            break;
        }
        const PressVerdict verdict = pressOn(state, table, press);
        if (press == kPressStack) {
            // The order matters: the stack is turned only once the verdict allows it, and a turn
            // that fails is refused before any penalty is charged.
            if (verdict.outcome != PressOutcome::TurnStack || !turnStackCard(state, table)) {
                refuse();
                break;
            }
            state.score.lngScore = scoreAfterStackTurn(state.score.lngScore);
            state.score.intRun = 0;
            continue;
        }
        // The hit test must name the very place asked for; if the point lands on another card, the
        // press is refused.
        if (verdict.outcome != PressOutcome::TakeCard || verdict.place != press) {
            refuse();
            break;
        }
        takeTableCard(state, table, press);
        addRunCard(state);
        // Places 0 to 4 are the castle tops; taking any other place ends the step here.
        if (press > 4) continue;
        ++state.round.varCastlesCleared;
        // The count is raised first, so the bonus is that of the castle just cleared.
        state.round.intCastleBonus = castleBonusFor(state.round.varCastlesCleared);
        state.score.lngScore += state.round.intCastleBonus;
        if (state.round.intCastleBonus == kFifthCastleBonus) {
            endRound(state, table);
            outcome.roundOver = true;
            outcome.allCastles = true;
        }
    }
    outcome.gained = state.score.lngScore - startScore;
    return outcome;
}

ReplayOutcome replayLine(const RoundPosition& position, const std::vector<int>& line) {
    GameModel state;
    TableState table;
    loadPosition(position, state, table);
    state.score.lngScore = kStartScore;
    return replayLine(state, table, line);
}

} // namespace merlonia
