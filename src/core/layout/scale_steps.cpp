#include "core/layout/scale_steps.h"

#include <algorithm>
#include <cmath>

namespace merlonia {

namespace {
// Two factors this close are the same step: a factor read back from a
// window's size is never exact.
constexpr double kSameStep = 0.005;
} // namespace

double roundedScale(double factor) {
    if (!std::isfinite(factor)) return kSmallestScale;
    return std::clamp(std::round(factor * 100.0) / 100.0, kSmallestScale, kLargestScale);
}

double startScale(int areaWidth, int areaHeight, int width, int height, double share) {
    double chosen = kScaleSteps.front();
    if (width <= 0 || height <= 0) return chosen;
    for (double step : kScaleSteps) {
        if (width * step <= areaWidth * share + kSameStep && height * step <= areaHeight * share + kSameStep)
            chosen = step;
    }
    return chosen;
}

double fittingScale(int areaWidth, int areaHeight, int width, int height) {
    if (width <= 0 || height <= 0) return kSmallestScale;
    const double fit = std::min(static_cast<double>(areaWidth) / width, static_cast<double>(areaHeight) / height);
    const auto smallest = static_cast<int>(std::lround(kSmallestScale * 100));
    const auto largest = static_cast<int>(std::lround(kLargestScale * 100));
    // Down, not to the nearest: a fitting factor must still fit.
    int hundredths = static_cast<int>(std::floor(std::clamp(fit, kSmallestScale, kLargestScale) * 100.0 + 1e-9));
    // A window is made scaledEdge's size, rounded to the nearest pixel: at
    // 1.13 the game window is 725 pixels wide, a hair under 1.13 times its
    // 642. Its own size must give its factor back, or every start at such a
    // factor would shrink the windows by a hundredth.
    const auto fits = [&](int step) {
        const double factor = step / 100.0;
        return scaledEdge(width, factor) <= areaWidth && scaledEdge(height, factor) <= areaHeight;
    };
    while (hundredths < largest && fits(hundredths + 1)) ++hundredths;
    return std::max(hundredths, smallest) / 100.0;
}

double scaleUp(double current, double largest) {
    for (double step : kScaleSteps) {
        if (step > current + kSameStep) return step <= largest + kSameStep ? step : current;
    }
    return current;
}

double scaleDown(double current) {
    for (auto step = kScaleSteps.rbegin(); step != kScaleSteps.rend(); ++step) {
        if (*step < current - kSameStep) return *step;
    }
    return current;
}

int scaledEdge(int units, double factor) { return static_cast<int>(std::floor(units * factor + 0.5)); }

int unitAt(double pixel, double factor) {
    // Pixel p lies in unit u when scaledEdge(u) <= p < scaledEdge(u + 1).
    // The division only guesses u: where an edge falls on half a pixel, it
    // and scaledEdge's multiplication round apart (1.13, 2.78, ...), and a
    // press on a card's edge would miss the card drawn there. scaledEdge
    // itself settles it; edges are at least a pixel apart, so the guess is
    // at most one off.
    const int whole = static_cast<int>(std::floor(pixel));
    int unit = static_cast<int>(std::ceil((whole + 0.5) / factor)) - 1;
    while (scaledEdge(unit + 1, factor) <= whole) ++unit;
    while (scaledEdge(unit, factor) > whole) --unit;
    return unit;
}

} // namespace merlonia
