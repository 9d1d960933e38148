#include "fakes/fake_ports.h"

#include <QColor>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/retained_surface.h"

namespace merlonia::testing {

namespace {
[[noreturn]] void unscripted(const std::string& what) {
    std::fprintf(stderr, "FakeDialogs: no scripted answer for %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}
} // namespace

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

int FakeDialogs::messageBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title) {
    boxes.push_back({text, buttons, icon, title});
    if (buttons == Buttons::Ok) return kAnswerOk;
    if (answers.empty()) unscripted("message box \"" + text + "\"");
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

std::string FakeDialogs::inputBox(const std::string& prompt, const std::string& title, bool masked, int leftTwips,
                                  int topTwips) {
    inputBoxes.push_back({prompt, title, masked, leftTwips, topTwips});
    if (inputs.empty()) unscripted("input box \"" + prompt + "\"");
    std::string text = inputs.front();
    inputs.pop_front();
    return text;
}

double FakeRandom::fraction() {
    if (sequence.empty()) return std::generate_canonical<double, 53>(m_engine);
    const double value = sequence[next % sequence.size()];
    ++next;
    return value;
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
    QColor fill = mode == kModeFace ? QColor(255, 255, 255) : QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    painter.fillRect(x, y, kCardWidth, kCardHeight, fill);
}

} // namespace merlonia::testing
