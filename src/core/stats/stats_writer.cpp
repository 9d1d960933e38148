/*
 * Turns the exceptions of a failed save into a message in the result, so that a caller reads the
 * outcome from one struct.
 */
#include "core/stats/stats_writer.h"

#include <system_error>

#include "core/stats/stats_file.h"
#include "core/text/translate.h"

namespace merlonia {

StatsWritten writeNow(const std::filesystem::path& file, const StatsChanges& changes) {
    StatsWritten written;
    try {
        // If this throws, onDisk stays unset, which tells failure from success.
        written.onDisk = saveStatistics(file, changes);
    } catch (const std::system_error& error) {
        written.problem = error.what();
    } catch (const std::bad_alloc&) {
        written.problem =
            arg(translate("Statistics", "There is not enough memory to save the statistics in %1."), {file.string()});
    }
    return written;
}

} // namespace merlonia
