#include "core/stats/stats_file.h"

#include "core/files/file_io.h"
#include "core/files/files.h"
#include "core/stats/stats_format.h"
#include "core/text/translate.h"

#include <optional>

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

// The file's bytes as they are now, judged. For the game, which will write
// it, a link it would not write through is refused now, not at the first
// round's end; only looking (the command line) says nothing of writing.
struct Judged {
    std::optional<ParsedStatistics> parsed; // none: no file
    std::string problem;                    // it could not be read at all
};

Judged judge(const fs::path& file, bool forWriting) {
    Judged judged;
    try {
        if (const auto bytes = readFileBounded(file, kStatsFileMaxBytes)) judged.parsed = parseStatistics(*bytes);
        if (forWriting) saveTarget(file);
    } catch (const std::system_error& error) {
        judged.parsed.reset();
        judged.problem = error.what();
    }
    return judged;
}

StatsLoad load(const fs::path& file, bool keepDamaged, const std::function<void()>& beforeLock) {
    StatsLoad loaded;
    Judged judged = judge(file, keepDamaged);
    if (keepDamaged && judged.parsed && judged.parsed->reading == StatsReading::Damaged) {
        if (beforeLock) beforeLock();
        // Judged again under the lock that keeps it aside: another copy
        // starting at the same moment may have kept it and started anew
        // since, and its fresh file must not take the damaged one's place.
        const FolderLock lock(file.parent_path());
        if (!lock.held()) {
            // Without the lock the judgement may be stale by the time of the
            // copy: left as it is.
            loaded.writable = false;
            loaded.message = damagedMessage(file, false);
            return loaded;
        }
        judged = judge(file, true);
        if (judged.parsed && judged.parsed->reading == StatsReading::Damaged) {
            try {
                // Kept aside, then started anew at once, so the player hears
                // of it this once and not at every start until a round ends.
                keepCopy(file, badCopy(file));
                replaceFile(file, formatStatistics(Statistics{}));
            } catch (const std::system_error& error) {
                // Not kept aside (or not started anew): left as it is.
                loaded.writable = false;
                loaded.message = damagedMessage(file, false) + "\r" + error.what();
                return loaded;
            }
            loaded.message = damagedMessage(file, true);
            return loaded;
        }
        // Another copy kept it aside and told the player: this one reads
        // what that copy started.
    }
    if (!judged.problem.empty()) {
        loaded.writable = false;
        loaded.message = judged.problem;
        return loaded;
    }
    if (!judged.parsed) return loaded;
    switch (judged.parsed->reading) {
    case StatsReading::Ok: loaded.stats = judged.parsed->stats; break;
    case StatsReading::Newer:
        loaded.writable = false;
        loaded.message = newerMessage(file);
        break;
    case StatsReading::Damaged: loaded.message = damagedMessage(file, false); break;
    }
    return loaded;
}

} // namespace

fs::path statisticsFile(const fs::path& folder) { return findFile(folder, "Statistics.log"); }

StatsLoad readStatistics(const fs::path& file) { return load(file, false, {}); }

StatsLoad openStatistics(const fs::path& file, const std::function<void()>& beforeLock) {
    return load(file, true, beforeLock);
}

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
    const FolderLock lock(file.parent_path(), LockWait::None);
    replaceFile(file, formatStatistics(Statistics{}));
}

} // namespace merlonia
