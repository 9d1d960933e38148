#include "core/stats/stats_file.h"

#include "core/files/file_io.h"
#include "core/files/files.h"
#include "core/stats/stats_format.h"
#include "core/text/translate.h"

namespace merlonia {

namespace {

fs::path badCopy(const fs::path& file) { return file.string() + ".bad"; }

std::string damagedMessage(const fs::path& file, bool keptAside) {
    if (!keptAside) return arg(translate("Statistics", "The statistics in %1 could not be read."), {file.string()});
    return arg(translate("Statistics",
                         "The statistics in %1 could not be read; the file is kept as %2 and counting starts anew."),
               {file.string(), badCopy(file).string()});
}

std::string newerMessage(const fs::path& file) {
    return arg(translate("Statistics", "The statistics in %1 were written by a later version of Merlonia; this one "
                                       "leaves them as they are and keeps today's games to itself."),
               {file.string()});
}

StatsLoad load(const fs::path& file, bool keepDamaged) {
    StatsLoad loaded;
    std::optional<std::string> bytes;
    try {
        // A link the game would not write through is refused now, not at
        // the first round's end.
        saveTarget(file);
        bytes = readFileBounded(file, kStatsFileMaxBytes);
    } catch (const std::system_error& error) {
        loaded.writable = false;
        loaded.message = error.what();
        return loaded;
    }
    if (!bytes) return loaded;
    const ParsedStatistics parsed = parseStatistics(*bytes);
    switch (parsed.reading) {
    case StatsReading::Ok: loaded.stats = parsed.stats; break;
    case StatsReading::Newer:
        loaded.writable = false;
        loaded.message = newerMessage(file);
        break;
    case StatsReading::Damaged:
        if (keepDamaged) {
            try {
                // Kept aside, then started anew at once, so the player hears
                // of it this once and not at every start until a round ends.
                const FolderLock lock(file.parent_path());
                keepCopy(file, badCopy(file));
                replaceFile(file, formatStatistics(Statistics{}));
            } catch (const std::system_error& error) {
                // Not kept aside (or not started anew): left as it is.
                loaded.writable = false;
                loaded.message = damagedMessage(file, false) + "\r" + error.what();
                return loaded;
            }
        }
        loaded.message = damagedMessage(file, keepDamaged);
        break;
    }
    return loaded;
}

} // namespace

fs::path statisticsFile(const fs::path& folder) { return findFile(folder, "Statistics.log"); }

StatsLoad readStatistics(const fs::path& file) { return load(file, false); }

StatsLoad openStatistics(const fs::path& file) { return load(file, true); }

Statistics saveStatistics(const fs::path& file, const StatsChanges& changes) {
    const FolderLock lock(file.parent_path());
    Statistics onDisk;
    if (const auto bytes = readFileBounded(file, kStatsFileMaxBytes)) {
        const ParsedStatistics parsed = parseStatistics(*bytes);
        if (parsed.reading == StatsReading::Newer) {
            throw FileError(EPERM, newerMessage(file));
        }
        if (parsed.reading == StatsReading::Damaged) keepCopy(file, badCopy(file));
        else onDisk = parsed.stats;
    }
    Statistics sum = applied(std::move(onDisk), changes);
    replaceFile(file, formatStatistics(sum));
    return sum;
}

void eraseStatistics(const fs::path& file) {
    const FolderLock lock(file.parent_path());
    replaceFile(file, formatStatistics(Statistics{}));
}

} // namespace merlonia
