#pragma once
// What lives for the whole run of the program: the game's model, what the
// start menu learnt, and where the picture tour stands. The game's values
// stay in the base, so they read as state.score, state.round and so on.
#include "core/game/game_model.h"
#include "core/menu/menu_session.h"
#include "core/pictures/picture_tour.h"

namespace merlonia {

struct SharedState : GameModel {
    MenuSession menu;
    TourPlace tour;
};

} // namespace merlonia
