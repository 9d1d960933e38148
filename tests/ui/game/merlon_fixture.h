#pragma once
// The game window with fake ports on a program folder of its own, dealt and
// ready to play.
#include <QLabel>
#include <gtest/gtest.h>

#include "core/table/moves.h"
#include "fakes/fake_ports.h"
#include "fakes/program_folder.h"
#include "kit/gauge.h"
#include "kit/surface_widget.h"
#include "ports/time_port.h"
#include "ui/game/merlon_window.h"

namespace merlonia::testing {

class MerlonTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.showForm();
        // The window becomes active, shows "Get ready..." for about five
        // seconds, deals and plays the new-round sound.
        f.time.waitUntil([this] { return state.intCardsDealt == 1; });
        f.time.advance(10);
    }

    // Place p holds card p from now on (rank p / 4), and the stack card is
    // the given card; the table is repainted from that.
    void arrangeIdentityDeck(int stackCard) {
        auto& table = game.view().table();
        for (int p = 0; p < kCards; ++p) state.intDeck[p] = static_cast<std::int16_t>(p);
        state.intDeck[kStackPlace] = static_cast<std::int16_t>(stackCard);
        table.intStackCard = static_cast<std::int16_t>(stackCard);
        game.view().subRedrawCards();
    }
    void pressPlace(int place) {
        const auto& table = game.view().table();
        game.subCardValue(table.lngPosX[place] + 10, table.lngPosY[place] + 60, kSourceTable);
    }
    void pressStackCard() {
        const auto& table = game.view().table();
        game.subCardValue(table.lngPosX[kStackPlace] + 30, 40, kSourceStack);
    }
    std::vector<std::string> soundsSince(std::size_t from) const {
        std::vector<std::string> out;
        for (std::size_t i = from; i < f.sound.played.size(); ++i) out.push_back(f.sound.played[i].file);
        return out;
    }

    FakePorts f;
    TempProgramFolder folder;
    SharedState state;
    Merlon game{state, f.ports, folder.str()};
};

} // namespace merlonia::testing
