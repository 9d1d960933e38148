// The table's outlines must read without telling colours apart: each stands
// 3:1 against the table and the cards (WCAG's contrast) for normal sight and
// for red-blind and green-blind sight, and each has a stroke of its own.
#include <QImage>
#include <QPainter>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "ui/game/table_cues.h"

namespace merlonia::testing {
namespace {

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

using Linear = std::array<double, 3>;
using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), full severity, on linear RGB.
constexpr Matrix kNormal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matrix kRedBlind{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kGreenBlind{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};

double luminance(const QColor& colour, const Matrix& vision) {
    const Linear in{linear(colour.red()), linear(colour.green()), linear(colour.blue())};
    Linear seen{};
    for (std::size_t i = 0; i < 3; ++i)
        seen[i] = std::clamp(vision[i][0] * in[0] + vision[i][1] * in[1] + vision[i][2] * in[2], 0.0, 1.0);
    return 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
}

double contrast(const QColor& a, const QColor& b, const Matrix& vision) {
    const double la = luminance(a, vision);
    const double lb = luminance(b, vision);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Named {
    Cue cue;
    const char* name;
};
constexpr std::array<Named, 5> kCues{{{Cue::Focus, "focus ring"},
                                      {Cue::Refusal, "refused press"},
                                      {Cue::HintClearsAll, "hint: clears all"},
                                      {Cue::HintBestLine, "hint: best line"},
                                      {Cue::HintPlayable, "hint: playable"}}};
struct Vision {
    const Matrix* matrix;
    const char* name;
};
constexpr std::array<Vision, 3> kVisions{
    {{&kNormal, "normal"}, {&kRedBlind, "red-blind"}, {&kGreenBlind, "green-blind"}}};

TEST(TableCuesTest, EveryCueStandsThreeToOneOnTheTableAndTheCardsForEverySight) {
    // On the green the cue's colour must show (its dark keyline is no help
    // there: black on this green is 2.6:1); on a card's white or the panel's
    // grey the colour or the keyline.
    const QColor cardWhite(255, 255, 255);
    for (const Named& named : kCues) {
        const CueStyle& style = cueStyle(named.cue);
        for (const Vision& vision : kVisions) {
            const std::string where = std::string(named.name) + ", " + vision.name;
            EXPECT_GE(contrast(style.colour, kTableGreen, *vision.matrix), 3.0) << where << " on the table";
            for (const QColor& under : {cardWhite, kPanelGrey}) {
                const double best = std::max(contrast(style.colour, under, *vision.matrix),
                                             contrast(style.keyline, under, *vision.matrix));
                EXPECT_GE(best, 3.0) << where << " on " << under.name().toStdString();
            }
        }
    }
    // The measure itself: the old refusal red on the green, 2.02:1 and 1.2:1
    // for a red-blind player.
    EXPECT_NEAR(contrast(QColor(255, 0, 0), kTableGreen, kNormal), 2.02, 0.01);
    EXPECT_NEAR(contrast(QColor(255, 0, 0), kTableGreen, kRedBlind), 1.2, 0.02);
}

// Which pixels along a straight stroke are bare, dark or light, left to right
// a little above its middle and across it: the stroke's shape, by lightness
// alone.
std::string shapeOf(Cue cue) {
    constexpr int kLength = 120;
    QImage image(kLength, 20, QImage::Format_RGB32);
    image.fill(kTableGreen);
    {
        // As a hint's outline at factor 3.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(3, 3);
        QPainterPath line;
        line.moveTo(0, 10 / 3.0);
        line.lineTo(kLength, 10 / 3.0);
        strokeCue(painter, line, cue, 4);
    }
    const auto seen = [&](int x, int y) {
        const QColor pixel = image.pixelColor(x, y);
        return pixel == kTableGreen ? '.' : pixel.lightness() < 80 ? 'k' : '#';
    };
    std::string shape;
    for (int x = 0; x < kLength; ++x) shape += seen(x, 8);
    shape += '|';
    for (int y = 0; y < 20; ++y) shape += seen(kLength / 2 + 1, y);
    return shape;
}

TEST(TableCuesTest, EveryCueHasAShapeOfItsOwnAndAKeylineOnTheCards) {
    std::set<std::string> shapes;
    for (const Named& named : kCues) {
        const std::string shape = shapeOf(named.cue);
        EXPECT_TRUE(shapes.insert(shape).second) << named.name << " looks like another cue: " << shape;
    }
    // Drawn over a card at factor 3, every cue shows its dark keyline.
    for (const Named& named : kCues) {
        QImage card(120, 120, QImage::Format_RGB32);
        card.fill(Qt::white);
        {
            QPainter painter(&card);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(3, 3);
            QPainterPath outline;
            outline.addRect(QRectF(8, 8, 24, 24));
            strokeCue(painter, outline, named.cue, 4);
        }
        bool dark = false;
        for (int x = 0; x < 120 && !dark; ++x) {
            for (int y = 0; y < 120 && !dark; ++y) dark = card.pixelColor(x, y).lightness() < 40;
        }
        EXPECT_TRUE(dark) << named.name;
    }
}

} // namespace
} // namespace merlonia::testing
