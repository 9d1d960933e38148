#include "gif_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <unordered_map>
#include <vector>

namespace merlonia::assets {
namespace {

struct Colour {
    int r, g, b;
};

// Median cut: split the box with the widest channel at its median until there
// are 256 boxes; each box's mean becomes a palette entry. Scenes are mostly
// smooth gradients, which a fixed colour cube would band badly.
std::vector<Colour> medianCut(std::vector<Colour> pixels) {
    struct Box {
        std::size_t begin, end;
        int widest; // channel 0..2
        int spread;
    };
    auto measure = [&](std::size_t begin, std::size_t end) {
        int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
        for (std::size_t i = begin; i < end; ++i) {
            const int c[3] = {pixels[i].r, pixels[i].g, pixels[i].b};
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], c[k]);
                hi[k] = std::max(hi[k], c[k]);
            }
        }
        // Green weighs most for the eye, blue least.
        const int w[3] = {(hi[0] - lo[0]) * 3, (hi[1] - lo[1]) * 4, (hi[2] - lo[2]) * 2};
        const int k = w[0] >= w[1] && w[0] >= w[2] ? 0 : (w[1] >= w[2] ? 1 : 2);
        return Box{begin, end, k, w[k]};
    };
    std::vector<Box> boxes{measure(0, pixels.size())};
    while (boxes.size() < 256) {
        // Split the box whose spread weighted by size is largest.
        auto pick = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            return static_cast<double>(a.spread) * std::sqrt(double(a.end - a.begin)) <
                   static_cast<double>(b.spread) * std::sqrt(double(b.end - b.begin));
        });
        if (pick->spread == 0 || pick->end - pick->begin < 2) break;
        const Box box = *pick;
        auto key = [k = box.widest](const Colour& c) { return k == 0 ? c.r : (k == 1 ? c.g : c.b); };
        std::sort(pixels.begin() + static_cast<long>(box.begin), pixels.begin() + static_cast<long>(box.end),
                  [&](const Colour& a, const Colour& b) { return key(a) < key(b); });
        // Cut where the value changes nearest the median, so that one colour
        // never ends up in two boxes.
        std::size_t mid = box.begin + (box.end - box.begin) / 2;
        std::size_t down = mid, up = mid;
        while (down > box.begin + 1 && key(pixels[down - 1]) == key(pixels[down])) --down;
        while (up < box.end - 1 && key(pixels[up - 1]) == key(pixels[up])) ++up;
        const bool downOk = key(pixels[down - 1]) != key(pixels[down]);
        const bool upOk = key(pixels[up - 1]) != key(pixels[up]);
        mid = (downOk && (!upOk || mid - down <= up - mid)) ? down : up;
        *pick = measure(box.begin, mid);
        boxes.push_back(measure(mid, box.end));
    }
    std::vector<Colour> palette;
    for (const Box& box : boxes) {
        long s[3] = {0, 0, 0};
        for (std::size_t i = box.begin; i < box.end; ++i) {
            s[0] += pixels[i].r;
            s[1] += pixels[i].g;
            s[2] += pixels[i].b;
        }
        const long n = static_cast<long>(box.end - box.begin);
        palette.push_back({int((s[0] + n / 2) / n), int((s[1] + n / 2) / n), int((s[2] + n / 2) / n)});
    }
    palette.resize(256, Colour{0, 0, 0});
    return palette;
}

// Nearest palette entry, remembered per 6-bit-per-channel cell: dithering
// asks for many nearly equal colours.
class NearestColour {
public:
    explicit NearestColour(const std::vector<Colour>& palette) : palette_(palette), cache_(1 << 18, -1) {
        for (std::size_t i = palette.size(); i-- > 0;)
            exact_[pack(palette[i].r, palette[i].g, palette[i].b)] = static_cast<int>(i);
    }
    int operator()(int r, int g, int b) {
        // A colour that is in the palette maps to itself: pictures of few
        // colours come through unchanged.
        if (const auto it = exact_.find(pack(r, g, b)); it != exact_.end()) return it->second;
        const int cell = ((r >> 2) << 12) | ((g >> 2) << 6) | (b >> 2);
        if (cache_[cell] < 0) {
            const int cr = (r & ~3) + 2, cg = (g & ~3) + 2, cb = (b & ~3) + 2;
            int best = 0;
            long bestDist = -1;
            for (std::size_t i = 0; i < palette_.size(); ++i) {
                const long dr = palette_[i].r - cr, dg = palette_[i].g - cg, db = palette_[i].b - cb;
                const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                if (bestDist < 0 || d < bestDist) {
                    bestDist = d;
                    best = static_cast<int>(i);
                }
            }
            cache_[cell] = best;
        }
        return cache_[cell];
    }

private:
    static std::uint32_t pack(int r, int g, int b) { return static_cast<std::uint32_t>((r << 16) | (g << 8) | b); }
    const std::vector<Colour>& palette_;
    std::vector<int> cache_;
    std::unordered_map<std::uint32_t, int> exact_;
};

std::vector<std::uint8_t> ditherToPalette(const QImage& image, const std::vector<Colour>& palette) {
    const int w = image.width(), h = image.height();
    NearestColour nearest(palette);
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(w) * h);
    // Error rows carry 1/16ths; one cell of padding each side.
    std::vector<std::array<int, 3>> cur(w + 2), next(w + 2);
    for (int y = 0; y < h; ++y) {
        std::fill(next.begin(), next.end(), std::array<int, 3>{0, 0, 0});
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const int want[3] = {qRed(line[x]), qGreen(line[x]), qBlue(line[x])};
            int c[3];
            for (int k = 0; k < 3; ++k) c[k] = std::clamp(want[k] + cur[x + 1][k] / 16, 0, 255);
            const int idx = nearest(c[0], c[1], c[2]);
            indices[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>(idx);
            const int got[3] = {palette[idx].r, palette[idx].g, palette[idx].b};
            for (int k = 0; k < 3; ++k) {
                const int e = c[k] - got[k];
                cur[x + 2][k] += e * 7;
                next[x][k] += e * 3;
                next[x + 1][k] += e * 5;
                next[x + 2][k] += e;
            }
        }
        std::swap(cur, next);
    }
    return indices;
}

// Packs codes least significant bit first, as GIF wants.
class BitWriter {
public:
    void put(int code, int width) {
        acc_ |= static_cast<std::uint32_t>(code) << bits_;
        bits_ += width;
        while (bits_ >= 8) {
            bytes.push_back(static_cast<std::uint8_t>(acc_ & 255));
            acc_ >>= 8;
            bits_ -= 8;
        }
    }
    void flush() {
        if (bits_ > 0) bytes.push_back(static_cast<std::uint8_t>(acc_ & 255));
        acc_ = 0;
        bits_ = 0;
    }
    std::vector<std::uint8_t> bytes;

private:
    std::uint32_t acc_ = 0;
    int bits_ = 0;
};

std::vector<std::uint8_t> lzwEncode(const std::vector<std::uint8_t>& indices) {
    constexpr int minCodeSize = 8, clearCode = 256, endCode = 257, maxCode = 4096;
    // (prefix code, next byte) -> code; a flat table is fast and small.
    std::vector<std::int16_t> table(static_cast<std::size_t>(maxCode) * 256, -1);
    std::vector<std::size_t> used; // clearing only the slots in use keeps resets cheap
    BitWriter out;
    int codeSize = minCodeSize + 1;
    int nextCode = endCode + 1;
    auto reset = [&] {
        for (std::size_t slot : used) table[slot] = -1;
        used.clear();
        codeSize = minCodeSize + 1;
        nextCode = endCode + 1;
    };
    out.put(clearCode, codeSize);
    if (indices.empty()) {
        out.put(endCode, codeSize);
        out.flush();
        return out.bytes;
    }
    int current = indices[0];
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const int byte = indices[i];
        const std::int16_t known = table[static_cast<std::size_t>(current) * 256 + byte];
        if (known >= 0) {
            current = known;
            continue;
        }
        out.put(current, codeSize);
        const std::size_t slot = static_cast<std::size_t>(current) * 256 + byte;
        table[slot] = static_cast<std::int16_t>(nextCode++);
        used.push_back(slot);
        if (nextCode == maxCode) {
            // The table is full: start afresh before the decoder would need a 13th bit.
            out.put(clearCode, codeSize);
            reset();
        } else if (nextCode > (1 << codeSize)) {
            ++codeSize;
        }
        current = byte;
    }
    out.put(current, codeSize);
    // The decoder counts a table slot for this last code too and may widen
    // before it reads the end code.
    if (nextCode + 1 > (1 << codeSize) && codeSize < 12) ++codeSize;
    out.put(endCode, codeSize);
    out.flush();
    return out.bytes;
}

void put16(std::vector<std::uint8_t>& v, int x) {
    v.push_back(static_cast<std::uint8_t>(x & 255));
    v.push_back(static_cast<std::uint8_t>((x >> 8) & 255));
}

} // namespace

bool writeGif(const QImage& source, const std::string& path) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();

    // For a large picture every other pixel of every other row is plenty to
    // choose the palette; a small one uses all, so no colour is missed.
    const int step = static_cast<long>(w) * h > 200000 ? 2 : 1;
    std::vector<Colour> samples;
    samples.reserve(static_cast<std::size_t>(w) * h / (static_cast<std::size_t>(step) * step) + w + h);
    for (int y = 0; y < h; y += step) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = (y / step) % step; x < w; x += step)
            samples.push_back({qRed(line[x]), qGreen(line[x]), qBlue(line[x])});
    }
    const std::vector<Colour> palette = medianCut(std::move(samples));
    const std::vector<std::uint8_t> indices = ditherToPalette(image, palette);
    const std::vector<std::uint8_t> lzw = lzwEncode(indices);

    std::vector<std::uint8_t> file = {'G', 'I', 'F', '8', '9', 'a'};
    put16(file, w);
    put16(file, h);
    file.push_back(0xF7); // global colour table, 8 bits per channel, 256 entries
    file.push_back(0);    // background colour index
    file.push_back(0);    // square pixels
    for (const Colour& c : palette) {
        file.push_back(static_cast<std::uint8_t>(c.r));
        file.push_back(static_cast<std::uint8_t>(c.g));
        file.push_back(static_cast<std::uint8_t>(c.b));
    }
    file.push_back(0x2C); // image descriptor
    put16(file, 0);
    put16(file, 0);
    put16(file, w);
    put16(file, h);
    file.push_back(0); // no local table, not interlaced
    file.push_back(8); // LZW minimum code size
    for (std::size_t i = 0; i < lzw.size(); i += 255) {
        const std::size_t n = std::min<std::size_t>(255, lzw.size() - i);
        file.push_back(static_cast<std::uint8_t>(n));
        file.insert(file.end(), lzw.begin() + static_cast<long>(i), lzw.begin() + static_cast<long>(i + n));
    }
    file.push_back(0);    // block terminator
    file.push_back(0x3B); // trailer

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

} // namespace merlonia::assets
