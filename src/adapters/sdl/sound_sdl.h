#pragma once
#include "ports/sound.h"

#include <SDL_audio.h>
#include <SDL_rwops.h>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace merlonia {

// The longest a sound plays, and so the longest a timed sound can hold the
// game's next step: the game's own sounds last well under a second.
inline constexpr std::uint32_t kMaxSoundMs = 10000;

// How long the device stays open once the last sound has been handed to it:
// the two buffers it may still hold (46 ms at 1024 frames) play out, and
// the next of a run of timed sounds, which comes as the last one's tail
// plays, finds it open.
inline constexpr std::chrono::milliseconds kDeviceDrain{100};

// Waves through one SDL audio device that the adapter feeds itself. The
// device is opened at the first sound (or by prepare(), in the background),
// and closed again once the sound has played (the next sound opens it again
// in the background): an open device wakes its thread every few
// milliseconds even when it plays nothing. The worker that opens and closes
// it wakes for that alone, not for every sound queued or played out. If it
// cannot be opened the game stays silent for the rest of the run rather
// than trying again at every click.
class SdlSound final : public Sound {
public:
    // idleClose: how long the device stays open without a sound.
    explicit SdlSound(std::chrono::milliseconds idleClose = kDeviceDrain);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void playAsync(const std::string& path) override;
    // Returns the sound's exact decoded length (at most kMaxSoundMs), known
    // from its samples, not by polling the device.
    int playTimed(const std::string& path) override;
    void stop() override;
    void prepare() override;

    // For tests: bytes of samples not yet handed to the device, and whether
    // the device is open now.
    std::size_t queuedBytes();
    bool deviceOpen();

private:
    using Clock = std::chrono::steady_clock;
    using Samples = std::shared_ptr<const std::vector<Uint8>>;
    struct Clip {
        Samples samples; // in kDeviceSpec's format; null if unplayable
        std::uintmax_t fileSize = 0;
        std::filesystem::file_time_type modified;
    };
    struct Queued {
        Samples samples;
        std::size_t position = 0;
        // A timed sound is over for the game from then on; its last samples
        // may still play.
        std::optional<Clock::time_point> endsAt;
    };
    enum class DeviceState { Untried, Opening, Open, Closing, Closed, Failed };

    const Clip* clipFor(const std::string& path);
    // Queues the clip, replacing whatever is queued; the clip's length in ms,
    // or 0 when nothing plays.
    std::uint32_t start(const std::string& path);
    bool openDevice();
    void closeDevice(std::unique_lock<std::mutex>& lock);
    // When the device may close: once what is queued has played (as long
    // as its samples last from now) and the device has drained.
    Clock::time_point closeTime() const;
    void work();
    static void SDLCALL feed(void* self, Uint8* out, int bytes);

    const std::chrono::milliseconds m_idleClose;
    std::unordered_map<std::string, Clip> m_clips;

    // Shared with the audio callback and the worker thread.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    DeviceState m_state = DeviceState::Untried;
    SDL_AudioDeviceID m_device = 0;
    bool m_subsystemUp = false; // only the one thread that opens the device touches it
    bool m_everOpened = false;
    bool m_openWanted = false;
    bool m_stopping = false;
    std::deque<Queued> m_queue;
    Clock::time_point m_dryAt; // when the queue last ran empty
    std::thread m_worker;
};

// The device format every wave is converted to; SDL converts it further to
// whatever the device really takes.
SDL_AudioSpec deviceSpec();

// Whether a wave's header, as SDL read it, makes sense: a rate, a channel
// count and a sample format that a real wave file has (the bounds of
// src/core/sound/wave_header.h). A damaged header (a rate of 100 Hz, say)
// would otherwise hold the game for minutes and blow the sound up hundreds
// of times in memory when it is converted.
bool waveHeaderMakesSense(const SDL_AudioSpec& wave);

// The samples of the wave read from `source`, converted to `target`'s format,
// channel count and rate, and cut at kMaxSoundMs. Closes `source`. Empty when
// it is not a wave SDL can read, its header makes no sense or it is larger
// than a sound of the game can be. No chunk's claim reserves more memory than
// the wave holds.
std::vector<Uint8> decodeWave(SDL_RWops* source, const SDL_AudioSpec& target);

// How long `bytes` of samples in `spec`'s format play, rounded up.
std::uint32_t waveDurationMs(std::size_t bytes, const SDL_AudioSpec& spec);

} // namespace merlonia
