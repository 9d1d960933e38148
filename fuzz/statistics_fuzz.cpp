// Statistics.log as any bytes: what it reads as, written out and read again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/stats/stats_format.h"
#include "core/stats/stats_report.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const merlonia::ParsedStatistics parsed = merlonia::parseStatistics(bytes);
    if (parsed.reading != merlonia::StatsReading::Ok) {
        if (!(parsed.stats == merlonia::Statistics{})) __builtin_trap();
        return 0;
    }
    if (parsed.stats.games.size() > merlonia::kKeptGames) __builtin_trap();
    // Whatever reads cleanly is written back as the same record.
    const merlonia::ParsedStatistics again = merlonia::parseStatistics(merlonia::formatStatistics(parsed.stats));
    if (again.reading != merlonia::StatsReading::Ok || !(again.stats == parsed.stats)) __builtin_trap();
    (void)merlonia::statisticsText(parsed.stats);
    (void)merlonia::statisticsJson(parsed.stats);
    return 0;
}
