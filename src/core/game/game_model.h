#pragma once
// The game's values, each in the part it belongs to: the table, the score,
// the round, the high scores, and what the score panel shows. The round
// controller changes them; the windows draw them and never read a value back
// from a widget.
#include <array>
#include <cstdint>
#include <string>

#include "core/game/game_number.h"
#include "core/scores/scores_file.h"
#include "core/table/cards.h"
#include "core/table/table.h"
#include "core/text/translate.h"

namespace merlonia {

// A new game starts with this score, and Round 2 with at least it.
inline constexpr std::int32_t kStartScore = 2500;
// Every round starts with this speed bonus.
inline constexpr std::int16_t kStartSpeedBonus = 1200;

struct ScorePart {
    std::int32_t lngScore = kStartScore;
    std::int16_t intRun = 0;
    std::int16_t intSpeedBonus = kStartSpeedBonus;
};

struct RoundPart {
    std::int16_t intRound = 0; // 0 Round 1, 2 Round 2, 3 Bonus Round, 1 game over
    std::int16_t varCastlesCleared = 0;
    std::int16_t intCastleBonus = 0; // the bonus of the castle last cleared, until it is paid
    std::int16_t intGameOver = 0;
    // 1 while the title bar shows the spaced spelling a double-click on the
    // bottom panel gives; only then does an accepted gamble show its High and
    // Low buttons. A new load of the game window starts at 0.
    std::int16_t intTitleToggle = 0;
};

// The texts of the score panel and its gauge. They are not always the values
// above: a final score that missed the table counts as 0 but stays on show,
// the count-up shows the score rising to what was paid at once, the fifth
// castle's score shows before it is added.
struct PanelValues {
    std::string score;
    std::string run;
    std::string speed;
    // Ticks of the round clock so far; the round times out when the gauge
    // is full. Its gauge is all the round needs of the clock, so the count
    // lives only here.
    int clockSteps = 0;
    std::string round;
    std::string hiScore;
    std::string hiName;
    std::string hiRun;
    std::string takeScore = MERLONIA_TRANSLATE_NOOP("Merlon", "Take Score");

    // In the game's formats: the score in "##,##" (nothing for 0) or in
    // "##,##0"; the speed bonus grouped, or bare as the count-up takes it
    // away ("1150", and "0" where it would be blank); the top entry of the
    // high scores as the scores file gives it.
    void setScore(std::int32_t value);
    void setScoreOrZero(std::int32_t value);
    void setRun(std::int16_t value);
    void setSpeed(std::int16_t speedBonus);
    void setSpeedLeft(int speedLeft);
    void setTopEntry(const HiScores& scores);
    void setHiRun(std::int16_t value);

    friend bool operator==(const PanelValues&, const PanelValues&) = default;
};

struct GameModel {
    // The table.
    std::array<std::int16_t, kCards> intDeck{}; // card at each place
    TableState table;
    std::int16_t varCardBack = kCardBack;
    std::int16_t intCard = 0;
    std::int16_t intI = 0;            // the place last pressed
    std::int16_t intCardsDealt = 0;   // 1 once a deal lies on the table
    std::int16_t intStackEnabled = 1; // 1: presses on the stack picture count

    // Which game this is: its number, its kind and its deals so far.
    GamePart game;
    ScorePart score;
    RoundPart round;
    // The table of the scores file, as last read or saved; its high run is
    // the one a run beats.
    HiScores hiScores;
    // What of it the disk has not taken yet; it outlives the game window, so
    // that nothing the player earned is lost while the program runs.
    UnsavedScores unsavedScores;
    std::int16_t intNewHiScore = 1; // 1 while the final score may still enter the table
    std::int16_t intHiPlace = 0;    // the row the high-score screen entered it in, from 1

    PanelValues shown;
};

} // namespace merlonia
