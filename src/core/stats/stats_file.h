#pragma once
// Statistics.log in the player folder, beside Scores.log: read bounded,
// written through a synced temporary renamed into place under the folder's
// lock, like the game's other files. Two copies of the game each add what
// they counted to what the disk holds at the moment they save.
#include <filesystem>
#include <functional>
#include <string>

#include "core/stats/stats_record.h"

namespace merlonia {

// Statistics.log of folder, whatever the letter case of the name on disk.
std::filesystem::path statisticsFile(const std::filesystem::path& folder);

struct StatsLoad {
    Statistics stats;
    // False when this run must leave the file alone (one a later game wrote,
    // or something that is not a file in its place): the counting then stays
    // in memory.
    bool writable = true;
    std::string message; // what the player is told once; empty when the file read cleanly
};

// Reads and touches nothing else: a damaged file reads as empty, with a
// message that says so.
StatsLoad readStatistics(const std::filesystem::path& file);

// The game's opening of the file: as readStatistics, and a damaged file is
// kept aside as "<file>.bad" and replaced by an empty record, judged and kept
// under one hold of the folder's lock, so that of two copies starting at once
// only one keeps it and the other reads the fresh file. beforeLock runs
// between the first look at a damaged file and the lock (a test's seam).
StatsLoad openStatistics(const std::filesystem::path& file, const std::function<void()>& beforeLock = {});

// Adds changes to what the file holds now and writes the sum, which it
// returns. A file that turned damaged meanwhile is kept aside first. Throws
// FileError (a std::system_error) when the file cannot be read or written.
Statistics saveStatistics(const std::filesystem::path& file, const StatsChanges& changes);

// Writes an empty record. Throws FileError. It runs on the window's thread
// and does not wait for another copy's lock: the caller waits for it first.
void eraseStatistics(const std::filesystem::path& file);

} // namespace merlonia
