#include "core/scores/hiscore_table.h"

#include <cmath>

#include "core/files/files.h"
#include "core/game/number_format.h"

namespace merlonia {

namespace {

HiScoreRow rowOf(const HiScores& scores, std::size_t i) {
    return {formatGrouped(scores.dblHiScore[i]), scores.strHiName[i]};
}

} // namespace

HiScorePlacement placeNewScore(const HiScores& scores, std::int32_t lngScore) {
    // Only the first four are compared: the caller already knows the score
    // beats the fifth, so failing them all means place 5.
    int place = kHiScoreCount;
    for (int k = 0; k < kHiScoreCount - 1; ++k) {
        if (lngScore > std::nearbyint(scores.dblHiScore[static_cast<std::size_t>(k)])) {
            place = k + 1;
            break;
        }
    }

    HiScorePlacement result;
    result.intHiPlace = place;
    // Here a score of 0 shows as "0", not as the empty text of the table
    // shown without a new score.
    const auto p = static_cast<std::size_t>(place - 1);
    const auto zeroShown = [&scores](std::size_t i) {
        return HiScoreRow{formatGroupedZero(scores.dblHiScore[i]), scores.strHiName[i]};
    };
    for (std::size_t i = 0; i < p; ++i) result.rows[i] = zeroShown(i);
    result.rows[p] = {formatGroupedZero(lngScore), ""};
    for (std::size_t i = p + 1; i < kHiScoreCount; ++i) result.rows[i] = zeroShown(i - 1);
    return result;
}

HiScoreRows shownRows(const HiScores& scores) {
    HiScoreRows rows;
    for (std::size_t i = 0; i < kHiScoreCount; ++i) rows[i] = rowOf(scores, i);
    return rows;
}

void takeBackRows(HiScores& scores, const HiScoreRows& rows) {
    for (std::size_t i = 0; i < kHiScoreCount; ++i) {
        // The score texts are the screen's own, never typed, so they always
        // read; a text that did not would count as 0.
        scores.dblHiScore[i] = parseShownNumber(rows[i].score).value_or(0);
        scores.strHiName[i] = rows[i].name;
    }
    scores.dblLowHiScore = scores.dblHiScore[kHiScoreCount - 1];
    // The table now holds a real score at the top, which the game window's
    // label must show rather than the default table's "0".
    scores.isDefault = false;
}

std::string shownName(const std::string& typed) {
    std::string out = toUpperAscii(typed);
    // Latin-1's lower-case letters U+00E0..U+00FE (but not the division sign
    // U+00F7) are two UTF-8 bytes, C3 A0..C3 BE, and their capitals sit 0x20
    // lower. U+00DF and U+00FF have no Latin-1 capital and stay as they are.
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
        if (static_cast<unsigned char>(out[i]) != 0xC3) continue;
        const auto next = static_cast<unsigned char>(out[i + 1]);
        if (next >= 0xA0 && next <= 0xBE && next != 0xB7) out[i + 1] = static_cast<char>(next - 0x20);
        ++i;
    }
    return out;
}

} // namespace merlonia
