// Scores.log as any bytes: the table it reads as, its labels, and a score
// entered into it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/scores/scores_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const merlonia::ParsedHiScores parsed = merlonia::parseHiScores(bytes);
    const merlonia::HiScores& table = parsed.table;
    // A clean table is never longer than five records.
    if (parsed.clean && size > 240) __builtin_trap();
    (void)merlonia::hiScoreLabel(table);
    (void)merlonia::hiNameLabel(table);
    (void)merlonia::hiRunLabel(table);
    const merlonia::HiScores entered = merlonia::enterScore(table, 123456, "FUZZ", 7);
    if (entered.dblLowHiScore != entered.dblHiScore[merlonia::kHiScoreCount - 1]) __builtin_trap();
    return 0;
}
