#include "fakes/fake_ports.h"

#include <QColor>
#include <QPainter>
#include <filesystem>

#include "ui/kit/retained_surface.h"

namespace merlonia::testing {

void FakeSound::record(const std::string& path, bool sync) {
    if (!std::filesystem::is_regular_file(path)) return;
    played.push_back({std::filesystem::path(path).filename().string(), sync, m_time.elapsedMs()});
}

void FakeSound::playAsync(const std::string& path) { record(path, false); }

void FakeSound::playSync(const std::string& path) {
    const bool exists = std::filesystem::is_regular_file(path);
    record(path, true);
    // Blocks the program: virtual time passes, no event runs.
    if (exists) m_time.sleepUntilTime(m_time.now() + static_cast<double>(syncLengthMs) / 86400000.0);
}

std::vector<std::string> FakeSound::files() const {
    std::vector<std::string> out;
    for (const auto& p : played) out.push_back(p.file);
    return out;
}

std::int32_t FakeCardFaces::cdtInit(std::int32_t& width, std::int32_t& height) {
    ++inits;
    width = kCardWidth;
    height = kCardHeight;
    return initResult;
}

void FakeCardFaces::cdtDraw(RetainedSurface& surface, std::int32_t x, std::int32_t y, std::int32_t card,
                            std::int32_t mode, std::uint32_t colour) {
    draws.push_back({x, y, card, mode, colour, &surface});
    QPainter painter(&surface.image());
    QColor fill = mode == kModeFace ? QColor(255, 255, 255)
                                    : QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                                             static_cast<int>((colour >> 16) & 0xFF));
    painter.fillRect(x, y, kCardWidth, kCardHeight, fill);
}

} // namespace merlonia::testing
