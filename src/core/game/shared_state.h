#pragma once
// The game variables every window reads and writes, with their start values.
// One instance lives for the whole run of the program.
#include <array>
#include <cstdint>
#include <string>

#include "core/table/cards.h"

namespace merlonia {

// A new game starts with this score, and Round 2 with at least it.
inline constexpr std::int32_t kStartScore = 2500;
// Every round starts with this speed bonus.
inline constexpr std::int16_t kStartSpeedBonus = 1200;

struct SharedState {
    // The table.
    std::array<std::int16_t, kCards> intDeck{}; // card at each place
    std::int16_t varCardBack = kCardBack;
    std::int32_t lngCardX = 0, lngCardY = 0;
    std::int16_t intCard = 0;
    std::int16_t intI = 0;
    std::int16_t intCardsDealt = 0;   // 1 once a deal lies on the table
    std::int16_t intStackEnabled = 1; // 1: presses on the stack picture count
    std::string strAppPath;           // program folder with a trailing separator

    // Scoring, rounds and windows.
    std::int32_t lngScore = kStartScore;
    std::int16_t intRun = 0;
    std::int16_t intSpeedBonus = kStartSpeedBonus;
    int clockSteps = 0;        // ticks of the round clock so far; its gauge shows them
    std::int16_t intRound = 0; // 0 Round 1, 2 Round 2, 3 Bonus Round, 1 game over
    std::int16_t varCastlesCleared = 0;
    std::int16_t intCastleBonus = 0;
    std::int16_t intGameOver = 0;
    std::int16_t intTitleToggle = 0;
    std::array<std::string, 8> varMsgLine{};
    std::array<double, 5> dblHiScore{};
    std::array<std::string, 5> strHiName{};
    double dblLowHiScore = 0;
    std::int16_t intHiRun = 0;
    std::int16_t intNewHiScore = 1;
    std::int16_t intHiPlace = 0;
    int varLoop = 0;
    double dblPicWidth = 0, dblPicHeight = 0;
    std::string strPassword;
    std::string strEntry;
    std::string strFirstName;
    std::string strShowTitle;
    int intPicture = 0; // the picture tour's place in its list, kept between openings;
                        // a plain int, so a folder of 32,768 pictures or more still steps
};

} // namespace merlonia
