#pragma once
#include "platform/sound.h"

#include <SDL_audio.h>
#include <SDL_rwops.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace merlonia {

// Waves through one SDL audio device in queue mode. The device is opened at
// the first play and kept; if that fails the game stays silent for the rest
// of the run rather than trying again at every click.
class SdlSound final : public Sound {
public:
    SdlSound() = default;
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void playAsync(const std::string& path) override;
    void playSync(const std::string& path) override;
    void stop() override;

private:
    struct Clip {
        std::vector<Uint8> samples; // in the device's format; empty if unplayable
        std::uintmax_t fileSize = 0;
        std::filesystem::file_time_type modified;
        bool loaded = false;
    };

    bool deviceReady();
    const Clip* clipFor(const std::string& path);
    // Replaces whatever is queued by `path`; the clip queued, or null.
    const Clip* start(const std::string& path);

    enum class DeviceState { Untried, Open, Failed };
    DeviceState m_state = DeviceState::Untried;
    bool m_subsystemUp = false;
    SDL_AudioDeviceID m_device = 0;
    SDL_AudioSpec m_spec{};
    std::unordered_map<std::string, Clip> m_clips;
};

// The samples of the wave read from `source`, converted to `target`'s format,
// channel count and rate. Closes `source`. Empty when it is not a wave SDL
// can read.
std::vector<Uint8> decodeWave(SDL_RWops* source, const SDL_AudioSpec& target);

// How long `bytes` of samples in `spec`'s format play, rounded up.
std::uint32_t waveDurationMs(std::size_t bytes, const SDL_AudioSpec& spec);

} // namespace merlonia
