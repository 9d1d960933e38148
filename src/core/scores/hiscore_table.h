#pragma once
// The high-score screen at a game's end: where a new final score enters the
// table, the five rows the screen shows, and the table taken back from them.
#include <array>
#include <cstdint>
#include <string>

#include "core/scores/scores_file.h"

namespace merlonia {

struct HiScoreRow {
    std::string score; // "##,##"
    std::string name;  // UTF-8
};
using HiScoreRows = std::array<HiScoreRow, kHiScoreCount>;

struct HiScorePlacement {
    int intHiPlace = 0; // 1..5: the row whose name the player types
    HiScoreRows rows;
};

// Places lngScore, which the caller has found greater than dblLowHiScore. An
// equal score goes below the one already there. The new row's name is empty
// and every empty score text shows "0".
HiScorePlacement placeNewScore(const HiScores& scores, std::int32_t lngScore);

// The rows as the table stands (no new score); a score of 0 shows empty.
HiScoreRows shownRows(const HiScores& scores);

// The table as the rows show it when the entry screen closes. The high run is
// kept.
void takeBackRows(HiScores& scores, const HiScoreRows& rows);

// A typed name as the name row shows it: in capitals, ASCII and the Latin-1
// letters alike.
std::string shownName(const std::string& typed);

} // namespace merlonia
