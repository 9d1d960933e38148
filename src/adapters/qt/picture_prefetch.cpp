/*
 * Loads pictures on background threads ahead of need and hands them out while the file on disk is
 * unchanged. prefetch() replaces the set of entries, taking over loads already begun; load() looks
 * there first and otherwise loads on the spot. Dropped loads move to a second list, because the
 * last future of a std::async task blocks when destroyed.
 */
#include "adapters/qt/picture_prefetch.h"

#include <algorithm>
#include <system_error>

namespace merlonia {

PicturePrefetch::~PicturePrefetch() { wait(); }

// False when the path is no regular file or its size or time cannot be read; the stamp may then be
// half filled.
bool PicturePrefetch::stampOf(const std::string& path, Stamp& stamp) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    stamp.size = std::filesystem::file_size(path, error);
    if (error) return false;
    stamp.modified = std::filesystem::last_write_time(path, error);
    return !error;
}

// get() waits if the load is still running, and the shared future lets the same picture be asked
// for again.
Picture PicturePrefetch::load(const std::string& path, int maxSide) {
    Stamp now;
    const bool stamped = stampOf(path, now);
    for (const Entry& entry : m_entries) {
        if (stamped && entry.path == path && entry.maxSide == maxSide && entry.stamp == now) return entry.picture.get();
    }
    return loadPicture(path, maxSide);
}

void PicturePrefetch::prefetch(const std::vector<std::string>& paths, int maxSide) {
    std::vector<Entry> kept;
    for (const std::string& path : paths) {
        Stamp stamp;
        if (!stampOf(path, stamp)) continue;
        // A path listed twice would otherwise be loaded twice.
        if (std::any_of(kept.begin(), kept.end(), [&](const Entry& entry) { return entry.path == path; })) continue;
        auto same = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
            return entry.path == path && entry.maxSide == maxSide && entry.stamp == stamp;
        });
        // Moving the entry out leaves its future invalid, which is how the loop below tells it
        // from those no longer wanted.
        if (same != m_entries.end()) {
            kept.push_back(std::move(*same));
            continue;
        }
        kept.push_back({path, maxSide, stamp, std::async(std::launch::async, [path, maxSide] {
                                                  return loadPicture(path, maxSide);
                                              }).share()});
    }
    // The ones no longer wanted finish on their own; waiting for them here
    // would make the step wait after all.
    for (Entry& entry : m_entries) {
        if (entry.picture.valid()) m_abandoned.push_back(std::move(entry.picture));
    }
    m_entries = std::move(kept);
    // A wait of zero seconds only polls: finished loads are let go, running ones stay for a later
    // call.
    std::erase_if(m_abandoned, [](const std::shared_future<Picture>& picture) {
        return picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

// The entries stay, so load() can still hand out their pictures; only the abandoned loads are
// cleared.
void PicturePrefetch::wait() {
    for (const Entry& entry : m_entries) entry.picture.wait();
    for (const auto& picture : m_abandoned) picture.wait();
    m_abandoned.clear();
}

} // namespace merlonia
