#pragma once
// The sound port as a record of what played and when, in virtual time.
#include <string>
#include <vector>

#include "fakes/fake_time.h"
#include "ports/sound.h"

namespace merlonia::testing {

struct PlayedSound {
    std::string file; // file name without folder
    bool sync;        // timed: the game waits for its length
    long long atMs;   // virtual time it started
};

class FakeSound final : public Sound {
public:
    explicit FakeSound(FakeTime& time) : m_time(time) {}
    void playAsync(const std::string& path) override;
    int playTimed(const std::string& path) override;
    // Only files that exist make a sound, as with the real player.
    std::vector<PlayedSound> played;
    std::vector<std::string> files() const;
    // A timed sound lasts this long.
    int syncLengthMs = 100;
    void prepare() override { ++prepared; }
    int prepared = 0;

private:
    void record(const std::string& path, bool sync);
    FakeTime& m_time;
};

} // namespace merlonia::testing
