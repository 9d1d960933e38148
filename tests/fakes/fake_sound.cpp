/*
 * Logs each sound that would be heard, stamped with the virtual clock, which playing never moves
 * itself.
 */
#include "fakes/fake_sound.h"

#include <filesystem>

namespace merlonia::testing {

void FakeSound::record(const std::string& path, bool sync) {
    if (!std::filesystem::is_regular_file(path)) return;
    played.push_back({std::filesystem::path(path).filename().string(), sync, m_time.elapsedMs()});
}

void FakeSound::playAsync(const std::string& path) { record(path, false); }

// A missing file leaves no record and gives length 0, so a caller waiting for that length does not
// wait at all.
int FakeSound::playTimed(const std::string& path) {
    const bool exists = std::filesystem::is_regular_file(path);
    record(path, true);
    return exists ? syncLengthMs : 0;
}

std::vector<std::string> FakeSound::files() const {
    std::vector<std::string> out;
    for (const auto& p : played) out.push_back(p.file);
    return out;
}

} // namespace merlonia::testing
