#include "adapters/sdl/sound_sdl.h"

#include "core/sound/wave_header.h"

#include <SDL.h>
#include <algorithm>
#include <climits>
#include <cstring>
#include <system_error>

namespace merlonia {

namespace {

constexpr int kDeviceRate = 44100;
constexpr Uint8 kDeviceChannels = 2;
constexpr Uint16 kDeviceSamples = 1024;

// The game's waves are a few kilobytes; ten seconds of the richest format
// SDL reads stay under this. A wave is read whole before it is decoded.
constexpr std::uintmax_t kLargestWaveFile = 16u << 20;

// What may be left of a timed sound when its time is up: the samples of the
// device buffer being handed over. They play on before the next sound, so
// that a run of timed sounds plays whole and without gaps while the game
// moves on exactly by their lengths.
constexpr std::size_t kTailBytes = std::size_t{kDeviceRate / 10} * kDeviceChannels * sizeof(Sint16);

// How much earlier than a timed sound's length the game's next step may
// come and still count as after it.
constexpr std::chrono::milliseconds kTimerSlack{5};

} // namespace

SDL_AudioSpec deviceSpec() {
    SDL_AudioSpec spec{};
    spec.freq = kDeviceRate;
    spec.format = AUDIO_S16SYS;
    spec.channels = kDeviceChannels;
    spec.samples = kDeviceSamples;
    return spec;
}

bool waveHeaderMakesSense(const SDL_AudioSpec& wave) {
    const int bits = SDL_AUDIO_BITSIZE(wave.format);
    // The same bounds as the check of a wave file's own header.
    return wave.freq >= static_cast<int>(kWaveMinRate) && wave.freq <= static_cast<int>(kWaveMaxRate) &&
           wave.channels >= 1 && wave.channels <= kWaveMaxChannels && (bits == 8 || bits == 16 || bits == 32);
}

namespace {

// The whole of a wave, read once so that its chunks' claims can be checked
// against what it holds before SDL reserves memory for them. Closes `source`.
std::vector<std::uint8_t> readWhole(SDL_RWops* source) {
    std::vector<std::uint8_t> bytes;
    const Sint64 size = SDL_RWsize(source);
    if (size > 0 && static_cast<std::uintmax_t>(size) <= kLargestWaveFile) {
        bytes.resize(static_cast<std::size_t>(size));
        if (SDL_RWread(source, bytes.data(), 1, bytes.size()) != bytes.size()) bytes.clear();
    }
    SDL_RWclose(source);
    return bytes;
}

} // namespace

std::vector<Uint8> decodeWave(SDL_RWops* source, const SDL_AudioSpec& target) {
    if (source == nullptr) return {};
    std::vector<std::uint8_t> file = readWhole(source);
    if (file.empty()) return {};
    cutWaveChunksToFile(file);
    SDL_AudioSpec wave{};
    Uint8* raw = nullptr;
    Uint32 rawBytes = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, &wave, &raw, &rawBytes) ==
        nullptr)
        return {};
    std::vector<Uint8> converted;
    if (!waveHeaderMakesSense(wave)) {
        SDL_FreeWAV(raw);
        return converted;
    }

    // Whole frames only, and no more than the longest sound we play: the
    // length of what is played is the length we wait for.
    const std::size_t frameBytes = SDL_AUDIO_BITSIZE(wave.format) / 8u * wave.channels;
    const std::size_t maxFrames = static_cast<std::size_t>(wave.freq) * kMaxSoundMs / 1000;
    const std::size_t wholeBytes = std::min<std::size_t>(rawBytes / frameBytes, maxFrames) * frameBytes;

    // SDL_AudioCVT rather than SDL_AudioStream: the stream's flush drops the
    // last few hundred frames when it resamples, an audible clipped tail.
    SDL_AudioCVT cvt;
    if (wholeBytes > 0 &&
        SDL_BuildAudioCVT(&cvt, wave.format, wave.channels, wave.freq, target.format, target.channels, target.freq) >=
            0 &&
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

SdlSound::SdlSound(std::chrono::milliseconds idleClose) : m_idleClose(idleClose) {}

SdlSound::~SdlSound() {
    {
        std::unique_lock lock(m_mutex);
        m_stopping = true;
        m_changed.notify_all();
    }
    if (m_worker.joinable()) m_worker.join();
    if (m_device != 0) SDL_CloseAudioDevice(m_device);
    if (m_subsystemUp) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::prepare() {
    std::unique_lock lock(m_mutex);
    if (m_state != DeviceState::Untried) return;
    m_state = DeviceState::Opening;
    m_openWanted = true;
    if (!m_worker.joinable()) m_worker = std::thread([this] { work(); });
    m_changed.notify_all();
}

void SdlSound::playAsync(const std::string& path) { start(path); }

int SdlSound::playTimed(const std::string& path) {
    const Clock::time_point began = Clock::now();
    const std::uint32_t ms = start(path);
    if (ms == 0) return 0;
    // The game's timer for the next step may tick a little early by this
    // clock; the tail rule below still keeps what is left short.
    std::unique_lock lock(m_mutex);
    if (!m_queue.empty()) m_queue.back().endsAt = began + std::chrono::milliseconds(ms) - kTimerSlack;
    return static_cast<int>(ms);
}

std::size_t SdlSound::queuedBytes() {
    std::unique_lock lock(m_mutex);
    std::size_t bytes = 0;
    for (const Queued& q : m_queue) bytes += q.samples->size() - q.position;
    return bytes;
}

bool SdlSound::deviceOpen() {
    std::unique_lock lock(m_mutex);
    return m_state == DeviceState::Open;
}

std::uint32_t SdlSound::start(const std::string& path) {
    std::unique_lock lock(m_mutex);
    // The first sound waits for the device to open (or fail), so that a game
    // without one never waits for a sound it cannot hear; a device closed
    // for quiet is opened again in the background.
    for (bool settled = false; !settled;) {
        switch (m_state) {
        case DeviceState::Failed: return 0;
        case DeviceState::Untried:
            m_state = DeviceState::Opening;
            lock.unlock();
            {
                const bool opened = openDevice();
                lock.lock();
                m_state = opened ? DeviceState::Open : DeviceState::Failed;
                m_everOpened = opened;
            }
            m_dryAt = Clock::now();
            if (!m_worker.joinable() && m_state == DeviceState::Open) m_worker = std::thread([this] { work(); });
            m_changed.notify_all();
            break;
        case DeviceState::Opening:
            if (!m_everOpened) {
                // The first opening, under way in the background.
                m_changed.wait(lock, [this] { return m_state != DeviceState::Opening; });
                break;
            }
            settled = true;
            break;
        case DeviceState::Open:
            if (SDL_GetAudioDeviceStatus(m_device) == SDL_AUDIO_STOPPED) {
                // Unplugged mid-game: treat it like a device that never opened.
                closeDevice(lock);
                m_state = DeviceState::Failed;
                m_queue.clear();
                return 0;
            }
            settled = true;
            break;
        case DeviceState::Closing:
        case DeviceState::Closed:
            m_openWanted = true;
            m_changed.notify_all();
            settled = true;
            break;
        }
    }
    // The new call replaces the old one even when the new file plays nothing.
    // The worker is not told: it looks at the queue when its time to close
    // the device comes, and waits on if a sound came meanwhile.
    const Clock::time_point now = Clock::now();
    std::erase_if(m_queue, [now](const Queued& q) {
        return !q.endsAt || now < *q.endsAt || q.samples->size() - q.position > kTailBytes;
    });
    if (m_queue.empty()) m_dryAt = Clock::now();
    lock.unlock();
    const Clip* clip = clipFor(path);
    if (clip == nullptr || !clip->samples || clip->samples->empty()) return 0;
    lock.lock();
    m_queue.push_back({clip->samples, 0, std::nullopt});
    return std::min(waveDurationMs(clip->samples->size(), deviceSpec()), kMaxSoundMs);
}

bool SdlSound::openDevice() {
    if (!m_subsystemUp) {
        // SDL would catch SIGINT and SIGTERM and turn them into events nobody
        // reads: the program could then no longer be ended by kill or a logout.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        m_subsystemUp = true;
    }
    SDL_AudioSpec wanted = deviceSpec();
    wanted.callback = &SdlSound::feed;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // Our format is kept (SDL converts it for the device when it must), so
    // that every wave is converted once, whichever device plays it.
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_subsystemUp = false;
        return false;
    }
    {
        std::unique_lock lock(m_mutex);
        m_device = device;
    }
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void SdlSound::closeDevice(std::unique_lock<std::mutex>& lock) {
    const SDL_AudioDeviceID device = m_device;
    m_device = 0;
    m_state = DeviceState::Closing;
    // Closing waits for the audio thread, whose callback takes our lock.
    lock.unlock();
    if (device != 0) SDL_CloseAudioDevice(device);
    lock.lock();
    if (m_state == DeviceState::Closing) m_state = DeviceState::Closed;
}

void SdlSound::work() {
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (m_openWanted) {
            m_openWanted = false;
            if (m_state == DeviceState::Opening || m_state == DeviceState::Closed) {
                m_state = DeviceState::Opening;
                lock.unlock();
                const bool opened = openDevice();
                lock.lock();
                m_state = opened ? DeviceState::Open : DeviceState::Failed;
                m_everOpened = m_everOpened || opened;
                if (!opened) m_queue.clear();
                m_dryAt = Clock::now();
                m_changed.notify_all();
            }
            continue;
        }
        if (m_state == DeviceState::Open) {
            const Clock::time_point closeAt = closeTime();
            if (m_queue.empty() && Clock::now() >= closeAt) {
                closeDevice(lock);
                continue;
            }
            m_changed.wait_until(lock, closeAt);
            continue;
        }
        m_changed.wait(lock);
    }
    lock.unlock();
    // SDL keeps an error text per thread; only its own threads free it.
    SDL_TLSCleanup();
}

SdlSound::Clock::time_point SdlSound::closeTime() const {
    if (m_queue.empty()) return m_dryAt + m_idleClose;
    std::size_t bytes = 0;
    for (const Queued& q : m_queue) bytes += q.samples->size() - q.position;
    return Clock::now() + std::chrono::milliseconds(waveDurationMs(bytes, deviceSpec())) + m_idleClose;
}

void SDLCALL SdlSound::feed(void* self, Uint8* out, int bytes) {
    auto& sound = *static_cast<SdlSound*>(self);
    std::unique_lock lock(sound.m_mutex);
    auto left = static_cast<std::size_t>(bytes);
    const bool hadSound = !sound.m_queue.empty();
    while (left > 0 && !sound.m_queue.empty()) {
        Queued& q = sound.m_queue.front();
        const std::size_t n = std::min(left, q.samples->size() - q.position);
        std::memcpy(out, q.samples->data() + q.position, n);
        out += n;
        left -= n;
        q.position += n;
        if (q.position == q.samples->size()) sound.m_queue.pop_front();
    }
    std::memset(out, 0, left); // silence in signed 16-bit samples
    // The worker's time to close the device counts from here; it need not
    // wake for it.
    if (hadSound && sound.m_queue.empty()) sound.m_dryAt = Clock::now();
}

const SdlSound::Clip* SdlSound::clipFor(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return nullptr;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return nullptr;
    const std::filesystem::file_time_type modified = std::filesystem::last_write_time(path, error);
    if (error) return nullptr;

    // Unreadable waves are cached too (as null), so a broken file is not
    // parsed again at every click; a changed file is read afresh.
    auto found = m_clips.find(path);
    if (found != m_clips.end() && found->second.fileSize == size && found->second.modified == modified)
        return &found->second;
    Clip& clip = m_clips[path];
    clip.fileSize = size;
    clip.modified = modified;
    clip.samples = nullptr;
    if (size <= kLargestWaveFile) {
        std::vector<Uint8> samples = decodeWave(SDL_RWFromFile(path.c_str(), "rb"), deviceSpec());
        if (!samples.empty()) clip.samples = std::make_shared<const std::vector<Uint8>>(std::move(samples));
    }
    return &clip;
}

void SdlSound::stop() {
    std::unique_lock lock(m_mutex);
    m_queue.clear();
    m_dryAt = Clock::now();
    m_changed.notify_all();
}

} // namespace merlonia
