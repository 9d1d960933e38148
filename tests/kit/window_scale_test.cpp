// Style sheets and fonts given in the game's sizes, at a window's factor.
#include "kit/window_scale.h"

#include <QFont>
#include <gtest/gtest.h>

namespace merlonia {
namespace {

TEST(ScaledStyleSheet, LengthsGrowPixelsStayWholeAndEverythingElseIsLeftAsItIs) {
    struct Case {
        const char* sheet;
        double factor;
        const char* scaled;
    };
    const Case cases[] = {
        {"font-size: 16px; font-weight: bold;", 1.0, "font-size: 16px; font-weight: bold;"},
        {"font-size: 11px;", 1.25, "font-size: 14px;"},    // 13.75
        {"font-size: 18px;", 1.37, "font-size: 25px;"},    // 24.66
        {"border: 3px solid;", 1.5, "border: 5px solid;"}, // 4.5: half a pixel up
        {"margin: 1.5px 0px;", 2.0, "margin: 3px 0px;"},
        // A line of a pixel or less stays a line.
        {"border: 1px solid; padding: 0.4px;", 1.25, "border: 1px solid; padding: 1px;"},
        // Points need no whole pixels: the text is laid out at its size.
        {"font: bold 9.75pt;", 1.25, "font: bold 12.19pt;"},
        {"font: bold 8.25pt;", 1.5, "font: bold 12.38pt;"},
        {"font-size: 10pt;", 2.0, "font-size: 20pt;"},
        // Colours, gradients and names keep their numbers.
        {"color: #ffff60; background: rgba(0, 0, 128, 200);", 2.5, "color: #ffff60; background: rgba(0, 0, 128, 200);"},
        {"background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #404040, stop:1 #000000); border: 2px solid "
         "rgb(192, 192, 192);",
         1.5,
         "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #404040, stop:1 #000000); border: 3px solid "
         "rgb(192, 192, 192);"},
        {"#LbCastle1 { width: 50%; margin: 1em; }", 3.0, "#LbCastle1 { width: 50%; margin: 1em; }"},
        {"#Shadow2px { margin: -2px; }", 2.0, "#Shadow2px { margin: -4px; }"},
        // Written out whole, never in exponent form.
        {"width: 400000px;", 3.0, "width: 1200000px;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scaledStyleSheet(QString::fromLatin1(c.sheet), c.factor).toStdString(), c.scaled)
            << c.sheet << " at " << c.factor;
}

TEST(ScaledFont, PixelFontsStayWholePointFontsKeepTheirFraction) {
    QFont pixels;
    pixels.setPixelSize(11);
    EXPECT_EQ(scaledFont(pixels, 1.25).pixelSize(), 14);
    QFont points;
    points.setPointSizeF(8.25);
    EXPECT_DOUBLE_EQ(scaledFont(points, 1.5).pointSizeF(), 12.375);
    EXPECT_EQ(scaledFont(points, 1.5).pixelSize(), -1);
}

} // namespace
} // namespace merlonia
