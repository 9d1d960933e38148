#pragma once
// What happens in a game, as the game window reports it to whoever counts:
// each call is one line at the place where the game does the thing. Nothing
// here may change the game; a listener only reads.
#include <cstdint>

#include "core/game/game_model.h"
#include "core/stats/stats_record.h"
#include "core/table/table.h"

namespace merlonia {

class GameEvents {
public:
    virtual ~GameEvents() = default;
    // A table lies dealt, the round not yet begun (state.intDeck is the
    // deal); the first of a game starts the game.
    virtual void roundDealt(const GameModel& state) = 0;
    // A table card went onto the stack; run is the run it made.
    virtual void cardTaken(std::int16_t run) = 0;
    // The round is over, its end-of-round bonus not yet paid.
    virtual void roundEnds(RoundEnd how, const GameModel& state, const TableState& table) = 0;
    // The gamble is offered on score, and decided leaving score.
    virtual void gambleOffered(std::int32_t score) = 0;
    virtual void gambleDecided(std::int32_t score) = 0;
    // The game is over with its final score (before one that misses the
    // top five counts as 0).
    virtual void gameOver(std::int32_t finalScore) = 0;
    // The player asked for a hint (H or ?) while a round was played.
    virtual void hintAsked() {}

    // A listener that does nothing: a game window nobody counts.
    static GameEvents& none();
};

} // namespace merlonia
