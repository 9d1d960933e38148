#include "core/solver/round_position.h"

#include "core/game/rounds.h"
#include "core/game/scoring.h"
#include "core/table/moves.h"

namespace merlonia {

RoundPosition dealtPosition(const std::array<std::int16_t, kCards>& deck, std::int16_t speedBonus) {
    RoundPosition position;
    position.deck = deck;
    position.stackCard = deck[kStackPlace];
    position.speedBonus = speedBonus;
    return position;
}

RoundPosition positionOf(const SharedState& state, const TableState& table) {
    RoundPosition position;
    position.deck = state.intDeck;
    for (int p = 0; p < kTablePlaces; ++p) {
        if (table.intCardState[static_cast<std::size_t>(p)] == kTaken) position.taken |= 1u << p;
    }
    position.stackCard = table.intStackCard;
    position.stackPos = table.intStackPos;
    position.run = state.intRun;
    position.castlesCleared = state.varCastlesCleared;
    position.speedBonus = state.intSpeedBonus;
    return position;
}

void loadPosition(const RoundPosition& position, SharedState& state, TableState& table) {
    state.intDeck = position.deck;
    state.intDeck[kStackPlace] = position.stackCard;
    state.intCardsDealt = 1;
    state.intRun = position.run;
    state.varCastlesCleared = position.castlesCleared;
    state.intSpeedBonus = position.speedBonus;
    subCardPositions(table);
    table.intStackPos = position.stackPos;
    table.intStackCard = position.stackCard;
    table.lngPosX[kStackPlace] = kStackCardX - 2 * (kLastPilePlace - position.stackPos);
    for (int p = 0; p < kCards; ++p) {
        auto& placeState = table.intCardState[static_cast<std::size_t>(p)];
        if (p >= kTablePlaces) {
            placeState = kFaceUp;
        } else if ((position.taken >> p) & 1u) {
            placeState = kTaken;
        } else {
            bool covered = false;
            for (int c : coveringPlaces(p)) covered = covered || !((position.taken >> c) & 1u);
            placeState = covered ? kFaceDown : kFaceUp;
        }
    }
}

namespace {

// A press in the middle of the card's top band, the part a covering card
// never hides; the game's hit test then finds the place itself.
PressVerdict pressOn(const SharedState& state, const TableState& table, int place) {
    const auto p = static_cast<std::size_t>(place);
    const std::int16_t source = place == kStackPlace ? kSourceStack : kSourceTable;
    return judgePress(state, table, table.lngPosX[p] + 35, table.lngPosY[p] + 20, source);
}

void endRound(SharedState& state, const TableState& table) {
    payRoundBonus(state, table);
    state.varCastlesCleared = 0;
    state.intCastleBonus = 0;
}

} // namespace

ReplayOutcome replayLine(SharedState& state, TableState& table, const std::vector<int>& line) {
    ReplayOutcome outcome;
    const std::int32_t startScore = state.lngScore;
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
            if (verdict.outcome != PressOutcome::TurnStack || !turnStackCard(state, table)) {
                refuse();
                break;
            }
            state.lngScore = scoreAfterStackTurn(state.lngScore);
            state.intRun = 0;
            continue;
        }
        if (verdict.outcome != PressOutcome::TakeCard || verdict.place != press) {
            refuse();
            break;
        }
        takeTableCard(state, table, press);
        addRunCard(state);
        if (press > 4) continue;
        ++state.varCastlesCleared;
        state.intCastleBonus = castleBonusFor(state.varCastlesCleared);
        state.lngScore += state.intCastleBonus;
        if (state.intCastleBonus == kFifthCastleBonus) {
            endRound(state, table);
            outcome.roundOver = true;
            outcome.allCastles = true;
        }
    }
    outcome.gained = state.lngScore - startScore;
    return outcome;
}

ReplayOutcome replayLine(const RoundPosition& position, const std::vector<int>& line) {
    SharedState state;
    TableState table;
    loadPosition(position, state, table);
    state.lngScore = kStartScore;
    return replayLine(state, table, line);
}

} // namespace merlonia
