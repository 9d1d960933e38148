#pragma once
// Statistics.log: plain lines of text, one figure a line under a first line
// that names the file and its version, then one line a game kept:
//
//   Merlonia statistics 2
//   games <started> <finished>
//   rounds <ended by the fifth castle> <by Take Score> <by time-out>
//   castles <rounds with 0 cleared> ... <with 5>
//   bonus-rounds <n>
//   gambles <offered> <taken> <won> <lost>
//   final-scores <best or -> <sum>
//   round-gains <best or -> <sum>
//   longest-run <n>
//   table-ms <n>
//   measured <rounds> <their gains> <their best possible gains>
//   hints <rounds counted since hints are> <of them with a hint> <hints>
//   practice-games ... practice-hints: the same eleven for practice games
//   game <id, 16 hex digits> <finished 0/1> <final score> <game number, 0
//        unknown> <fresh, chosen, replayed, daily or practice> <round> ...
//
// a round being <F, T or O>:<castles>:<gain>:<best possible or ->:<hints>.
// Every figure line comes once, in any order; a game line as often as there
// are games, oldest first. Anything else is a damaged file. Version 1 had
// neither the hints nor practice lines, nor the game's number and kind, nor
// a round's hints; it reads with those as 0 and is written back as 2.
#include <optional>
#include <string>

#include "core/stats/stats_record.h"

namespace merlonia {

inline constexpr int kStatsVersion = 2;
// Far more than kKeptGames games of three rounds take.
inline constexpr std::size_t kStatsFileMaxBytes = std::size_t{1024} * 1024;

std::string formatStatistics(const Statistics& stats);

enum class StatsReading : std::uint8_t {
    Ok,
    Damaged, // not a statistics file this game wrote
    Newer,   // written by a later version, whose lines this one does not know
};
struct ParsedStatistics {
    StatsReading reading = StatsReading::Damaged;
    Statistics stats; // empty unless Ok
};
// An empty text is an empty record.
ParsedStatistics parseStatistics(const std::string& text);

} // namespace merlonia
