#include "platform/sound_sdl.h"

#include <SDL.h>
#include <climits>
#include <cstring>
#include <system_error>

namespace merlonia {

namespace {

// What we ask of the device; SDL may hand back something else, and every
// wave is converted to whatever it gives.
constexpr int kWantedRate = 44100;
constexpr int kWantedChannels = 2;
constexpr Uint16 kWantedSamples = 1024;

// A device that stops taking samples must not hang the game: a synchronous
// sound waits at most its own length plus this.
constexpr std::uint32_t kDrainMarginMs = 500;
constexpr std::uint32_t kPollMs = 5;

} // namespace

std::vector<Uint8> decodeWave(SDL_RWops* source, const SDL_AudioSpec& target) {
    if (source == nullptr) return {};
    SDL_AudioSpec wave{};
    Uint8* raw = nullptr;
    Uint32 rawBytes = 0;
    if (SDL_LoadWAV_RW(source, 1, &wave, &raw, &rawBytes) == nullptr) return {};

    // SDL_AudioCVT rather than SDL_AudioStream: the stream's flush drops the
    // last few hundred frames when it resamples, an audible clipped tail.
    std::vector<Uint8> converted;
    SDL_AudioCVT cvt;
    const int frameBytes = SDL_AUDIO_BITSIZE(wave.format) / 8 * wave.channels;
    const std::size_t wholeBytes = frameBytes > 0 ? rawBytes - rawBytes % static_cast<Uint32>(frameBytes) : 0;
    if (wholeBytes > 0 &&
        SDL_BuildAudioCVT(&cvt, wave.format, wave.channels, wave.freq, target.format, target.channels,
                          target.freq) >= 0 &&
        wholeBytes * static_cast<std::size_t>(cvt.len_mult) <= static_cast<std::size_t>(INT_MAX)) {
        converted.resize(wholeBytes * static_cast<std::size_t>(cvt.len_mult));
        std::memcpy(converted.data(), raw, wholeBytes);
        cvt.buf = converted.data();
        cvt.len = static_cast<int>(wholeBytes);
        if (SDL_ConvertAudio(&cvt) == 0) {
            converted.resize(static_cast<std::size_t>(cvt.len_cvt));
            converted.shrink_to_fit();
        } else {
            converted.clear();
        }
    }
    SDL_FreeWAV(raw);
    return converted;
}

std::uint32_t waveDurationMs(std::size_t bytes, const SDL_AudioSpec& spec) {
    const std::uint64_t frameBytes = std::uint64_t{SDL_AUDIO_BITSIZE(spec.format) / 8u} * spec.channels;
    if (frameBytes == 0 || spec.freq <= 0) return 0;
    const std::uint64_t frames = bytes / frameBytes;
    const auto rate = static_cast<std::uint64_t>(spec.freq);
    return static_cast<std::uint32_t>((frames * 1000 + rate - 1) / rate);
}

SdlSound::~SdlSound() {
    if (m_device != 0) SDL_CloseAudioDevice(m_device);
    if (m_subsystemUp) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::playAsync(const std::string& path) { start(path); }

void SdlSound::playSync(const std::string& path) {
    const Clip* clip = start(path);
    if (clip == nullptr) return;
    const Uint64 deadline = SDL_GetTicks64() + waveDurationMs(clip->samples.size(), m_spec) + kDrainMarginMs;
    // The game is meant to stand still for the length of the sound, so this
    // blocks without running any events.
    while (SDL_GetQueuedAudioSize(m_device) > 0) {
        if (SDL_GetTicks64() >= deadline || SDL_GetAudioDeviceStatus(m_device) == SDL_AUDIO_STOPPED) {
            // Whatever is left would otherwise burst out at some later moment.
            SDL_ClearQueuedAudio(m_device);
            return;
        }
        SDL_Delay(kPollMs);
    }
}

bool SdlSound::deviceReady() {
    switch (m_state) {
    case DeviceState::Failed:
        return false;
    case DeviceState::Open:
        if (SDL_GetAudioDeviceStatus(m_device) != SDL_AUDIO_STOPPED) return true;
        // Unplugged mid-game: treat it like a device that never opened.
        SDL_CloseAudioDevice(m_device);
        m_device = 0;
        m_state = DeviceState::Failed;
        return false;
    case DeviceState::Untried:
        break;
    }

    m_state = DeviceState::Failed;
    // SDL would catch SIGINT and SIGTERM and turn them into events nobody
    // reads: the program could then no longer be ended by kill or a logout.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    m_subsystemUp = true;

    SDL_AudioSpec wanted{};
    wanted.freq = kWantedRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kWantedChannels;
    wanted.samples = kWantedSamples;
    wanted.callback = nullptr; // queue mode
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &m_spec, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (m_device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_subsystemUp = false;
        return false;
    }
    m_state = DeviceState::Open;
    return true;
}

const SdlSound::Clip* SdlSound::clipFor(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return nullptr;
    const std::filesystem::file_time_type modified = std::filesystem::last_write_time(path, error);
    if (error) return nullptr;

    // Unreadable waves are cached too (as empty), so a broken file is not
    // parsed again at every click; a changed file is read afresh.
    Clip& clip = m_clips[path];
    if (!clip.loaded || clip.fileSize != size || clip.modified != modified) {
        clip.samples = decodeWave(SDL_RWFromFile(path.c_str(), "rb"), m_spec);
        clip.fileSize = size;
        clip.modified = modified;
        clip.loaded = true;
    }
    return &clip;
}

void SdlSound::stop() {
    if (m_device != 0) SDL_ClearQueuedAudio(m_device);
}

const SdlSound::Clip* SdlSound::start(const std::string& path) {
    if (!deviceReady()) return nullptr;
    // The new call replaces the old one even when the new file plays nothing.
    SDL_ClearQueuedAudio(m_device);
    const Clip* clip = clipFor(path);
    if (clip == nullptr || clip->samples.empty()) return nullptr;
    if (SDL_QueueAudio(m_device, clip->samples.data(), static_cast<Uint32>(clip->samples.size())) != 0) {
        return nullptr;
    }
    SDL_PauseAudioDevice(m_device, 0);
    return clip;
}

} // namespace merlonia
