#include "core/sound/wave_header.h"

namespace merlonia {

namespace {

std::uint32_t le32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    return value;
}

std::uint16_t le16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

WaveHeader damaged(WaveHeader header, const char* problem) {
    header.valid = false;
    header.problem = problem;
    return header;
}

bool sampleSizeFits(std::uint16_t format, std::uint16_t bits) {
    switch (format) {
    case kWavePcm: return bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case kWaveFloat: return bits == 32 || bits == 64;
    case kWaveALaw:
    case kWaveMuLaw: return bits == 8;
    default: return false;
    }
}

// The fmt chunk's fields; false when it is too short or of a format that needs a codec.
bool readFormat(std::string_view chunk, WaveHeader& header) {
    if (chunk.size() < 16) return false;
    header.format = le16(chunk, 0);
    header.channels = le16(chunk, 2);
    header.sampleRate = le32(chunk, 4);
    header.blockAlign = le16(chunk, 12);
    header.bitsPerSample = le16(chunk, 14);
    if (header.format == kWaveExtensible) {
        // The real format is the first two bytes of the sub-format GUID.
        if (chunk.size() < 40) return false;
        header.format = le16(chunk, 24);
    }
    return header.format == kWavePcm || header.format == kWaveFloat || header.format == kWaveALaw ||
           header.format == kWaveMuLaw;
}

} // namespace

WaveHeader checkWaveHeader(std::string_view bytes) {
    WaveHeader header;
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return damaged(header, "not a RIFF/WAVE file");
    }
    bool haveFormat = false;
    // Chunks follow one another, each padded to an even length; the loop
    // moves forward by at least eight bytes a chunk, so it ends.
    std::size_t at = 12;
    while (bytes.size() - at >= 8) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t declared = le32(bytes, at + 4);
        const std::size_t body = at + 8;
        const std::uint64_t available = bytes.size() - body;
        const std::size_t size = static_cast<std::size_t>(declared < available ? declared : available);
        if (id == "fmt ") {
            if (!readFormat(bytes.substr(body, size), header)) return damaged(header, "a format that needs a codec");
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return damaged(header, "sound data before its format");
            if (header.channels == 0 || header.channels > kWaveMaxChannels) {
                return damaged(header, "a number of channels that makes no sense");
            }
            if (header.sampleRate < kWaveMinRate || header.sampleRate > kWaveMaxRate) {
                return damaged(header, "a sample rate that makes no sense");
            }
            if (!sampleSizeFits(header.format, header.bitsPerSample)) {
                return damaged(header, "a sample size that does not fit its format");
            }
            if (header.blockAlign != header.channels * (header.bitsPerSample / 8)) {
                return damaged(header, "a frame size that does not fit its channels and samples");
            }
            header.dataBytes = size - size % header.blockAlign;
            if (header.dataBytes == 0) return damaged(header, "no sound data");
            header.valid = true;
            return header;
        }
        if (declared >= available) break;
        at = body + size + (size % 2);
        if (at >= bytes.size()) break;
    }
    return damaged(header, haveFormat ? "no sound data" : "no format chunk");
}

} // namespace merlonia
