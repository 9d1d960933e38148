#include "kit/scaled_copy.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace merlonia {

namespace {

// Pixels moved at a time inside a run: one or two vector moves whatever the
// run's length, where a run that ends short of a block's end is overwritten
// by the runs after it.
constexpr int kBlock = 8;

// A stretch of target pixels that take consecutive source pixels.
struct Run {
    int target = 0;
    int source = 0;
    int length = 0;
    // Whether whole blocks may be moved: not for the row's last run, nor one
    // whose last block would pass the end of the row of either image.
    bool inBlocks = false;
};

// The source pixel under the centre of target pixel at, of a stretch of
// targetLength pixels showing sourceLength.
int sourceOf(int at, int targetLength, int sourceLength) {
    return static_cast<int>((2 * std::int64_t{at} + 1) * sourceLength / (2 * std::int64_t{targetLength}));
}

bool isOpaqueFormat(QImage::Format format) { return format == QImage::Format_RGB32; }

bool is32BitFormat(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

bool canCopyScaled(const QImage& source, const QImage& target) {
    if (source.isNull() || target.isNull() || !is32BitFormat(target.format())) return false;
    // An opaque pixel means the same in either format; a translucent one
    // would need blending.
    return isOpaqueFormat(source.format()) || source.format() == target.format();
}

void copyScaled(const QImage& source, QImage& target, const QRect& into, const QRect& area) {
    const QRect painted = area & into & target.rect();
    if (painted.isEmpty() || source.isNull() || !canCopyScaled(source, target)) return;
    const int sourceWidth = source.width();
    const int left = painted.left() - into.left();
    const int right = left + painted.width();

    std::vector<Run> runs;
    for (int x = left; x < right; ++x) {
        const int from = sourceOf(x, into.width(), sourceWidth);
        if (!runs.empty() && runs.back().source + runs.back().length == from) ++runs.back().length;
        else runs.push_back({x - left, from, 1, false});
    }
    for (std::size_t i = 0; i + 1 < runs.size(); ++i) {
        const int blocks = (runs[i].length + kBlock - 1) / kBlock * kBlock;
        runs[i].inBlocks = runs[i].target + blocks <= painted.width() && runs[i].source + blocks <= sourceWidth;
    }

    const auto* sourceBits = source.constBits();
    const qsizetype sourceLine = source.bytesPerLine();
    std::uint32_t* lastRow = nullptr;
    int lastFrom = -1;
    for (int y = painted.top(); y <= painted.bottom(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(target.scanLine(y)) + painted.left();
        const int from = sourceOf(y - into.top(), into.height(), source.height());
        if (from == lastFrom) {
            std::memcpy(row, lastRow, sizeof(std::uint32_t) * static_cast<std::size_t>(painted.width()));
            continue;
        }
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(sourceBits + from * sourceLine);
        for (const Run& run : runs) {
            std::uint32_t* to = row + run.target;
            const std::uint32_t* taken = pixels + run.source;
            if (run.inBlocks) {
                for (int done = 0; done < run.length; done += kBlock)
                    std::memcpy(to + done, taken + done, sizeof(std::uint32_t) * kBlock);
            } else {
                std::memcpy(to, taken, sizeof(std::uint32_t) * static_cast<std::size_t>(run.length));
            }
        }
        lastRow = row;
        lastFrom = from;
    }
}

} // namespace merlonia
