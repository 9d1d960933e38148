#pragma once
// The game's model and what the windows around the game keep between their
// openings. One instance lives for the whole run of the program.
#include <array>
#include <cstdint>
#include <string>

#include "core/game/game_model.h"

namespace merlonia {

struct SharedState : GameModel {
    std::string strPassword;
    std::string strEntry;
    std::string strFirstName;
    std::string strShowTitle;
    int intPicture = 0; // the picture tour's place in its list, kept between openings;
                        // a plain int, so a folder of 32,768 pictures or more still steps
};

} // namespace merlonia
