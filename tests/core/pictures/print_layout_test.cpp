// The printed page: where the picture and the text lines go.
#include <gtest/gtest.h>

#include "core/pictures/print_layout.h"

namespace merlonia {
namespace {

using Kind = PrintStep::Kind;

// 150 characters: the first space at or after position 70 is at 75.
std::string textWithSpaceAt75() {
    std::string text(150, 'a');
    text[19] = ' '; // a space before position 70 does not count
    text[74] = ' ';
    text[144] = ' ';
    return text;
}

TEST(WrapPrintText, BreaksAtTheFirstSpaceFromPosition70) {
    const std::string text = textWithSpaceAt75();
    // Characters 1 to 74, then from 76: the rest holds a space at its 70th
    // character (position 145 of the text).
    EXPECT_EQ(wrapPrintText(text),
              (std::vector<std::string>{text.substr(0, 74), text.substr(75, 69), text.substr(145)}));

    std::string noLateSpace = std::string(68, 'b') + " " + std::string(81, 'c'); // the only space at 69
    EXPECT_EQ(wrapPrintText(noLateSpace), std::vector<std::string>{noLateSpace});

    EXPECT_EQ(wrapPrintText("Short text."), std::vector<std::string>{"Short text."});
    EXPECT_TRUE(wrapPrintText("").empty());

    // A line break is one more character to the rule; a Latin-1 letter is one.
    const std::string broken = "\xC3\xA9" + std::string(67, 'd') + "\r\n" + "e f";
    EXPECT_EQ(wrapPrintText(broken), (std::vector<std::string>{"\xC3\xA9" + std::string(67, 'd') + "\r\ne", "f"}));
}

std::vector<PrintStep> ofKind(const std::vector<PrintStep>& steps, Kind kind) {
    std::vector<PrintStep> out;
    for (const auto& step : steps)
        if (step.kind == kind) out.push_back(step);
    return out;
}

PrintRequest request(int w, int h, std::string text) {
    PrintRequest r;
    r.hasPicture = true;
    r.picturePath = "/game/images/tower.jpg";
    r.pictureWidth = w;
    r.pictureHeight = h;
    r.screenDpi = 96;
    r.text = std::move(text);
    r.page = PageMetrics{8.0, 10.0, 0.2, 0.25}; // a 14-point line: 125 units
    return r;
}

TEST(PrintLayout, PictureNearTheTopTextBelowIt) {
    const auto steps = printLayout(request(300, 200, textWithSpaceAt75()));
    ASSERT_GE(steps.size(), 8u);
    EXPECT_EQ(steps[0], (PrintStep{Kind::Scale, -20, 0, 690, 5000, 0, {}}));
    EXPECT_EQ(steps[1].kind, Kind::Portrait);
    EXPECT_EQ(steps[2], (PrintStep{Kind::Font, 0, 0, 0, 0, 12, "Arial"}));
    EXPECT_EQ(steps[3], (PrintStep{Kind::Text, -20, 0, 0, 0, 0, ""}));
    EXPECT_EQ(steps[4], (PrintStep{Kind::Font, 0, 0, 0, 0, 14, "Arial"}));
    // 300 x 200 pixels at 96 dpi: 3.125 x 2.083 inches on paper.
    const PrintStep picture = steps[5];
    EXPECT_EQ(picture.kind, Kind::Picture);
    EXPECT_EQ(picture.text, "/game/images/tower.jpg");
    EXPECT_DOUBLE_EQ(picture.x, 195);
    EXPECT_DOUBLE_EQ(picture.y, 600);
    EXPECT_DOUBLE_EQ(picture.width, 3.125 * 690 / 8);
    EXPECT_DOUBLE_EQ(picture.height, 200.0 / 96 * 500);
    // 7 h = 1400 lies inside the picture, which ends at 1641.7: the text
    // starts one line below the picture instead.
    const double bottom = 600 + 200.0 / 96 * 500;
    EXPECT_EQ(steps[6], (PrintStep{Kind::Text, 600, bottom, 0, 0, 0, ""}));

    const auto lines = std::vector<PrintStep>(steps.begin() + 7, steps.end() - 1);
    const auto wrapped = wrapPrintText(textWithSpaceAt75());
    ASSERT_EQ(lines.size(), wrapped.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i],
                  (PrintStep{Kind::Text, 30, bottom + 125.0 * static_cast<double>(i + 1), 0, 0, 0, wrapped[i]}));
    }
    EXPECT_EQ(steps.back().kind, Kind::EndDoc);
    EXPECT_TRUE(ofKind(steps, Kind::NewPage).empty());
}

TEST(PrintLayout, TheTextNeverOverlapsThePictureAndThePictureStaysOnThePage) {
    // On 8 x 10 inches at 96 dpi a pixel is 0.898 units across and 5.21 down.
    struct Case {
        int w, h;
        double x, width, height; // the picture as printed
        double textAt;           // the empty line before the text
    };
    const double across = 690.0 / 8 / 96, down = 500.0 / 96;
    const Case cases[] = {
        // Small: the text goes below the picture rather than over its lower part.
        {200, 150, 245, 200 * across, 150 * down, 600 + 150 * down},
        // Tall and narrow: 7 h is below the picture already.
        {100, 800, 295, 100 * across, 800 * down, 5600},
        // Wider than the page (718.75 units): fitted to its width, moved to its left edge.
        {800, 450, -20, 690, 450 * down * 690 / (800 * across), 3150},
        // As wide as the page allows, but 345 - w / 2 starts left of it: only moved.
        {760, 400, -20, 760 * across, 400 * down, 2800},
        // Taller than the room below y 600: fitted to it, the usual x kept.
        {300, 1000, 195, 300 * across * 4400 / (1000 * down), 4400, 7000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        const auto steps = printLayout(request(c.w, c.h, "Some text."));
        const auto pictures = ofKind(steps, Kind::Picture);
        ASSERT_EQ(pictures.size(), 1u);
        const PrintStep& picture = pictures[0];
        EXPECT_NEAR(picture.x, c.x, 1e-9);
        EXPECT_DOUBLE_EQ(picture.y, 600);
        EXPECT_NEAR(picture.width, c.width, 1e-9);
        EXPECT_NEAR(picture.height, c.height, 1e-9);
        EXPECT_NEAR(picture.width / picture.height, c.w * across / (c.h * down), 1e-9) << "proportions kept";
        EXPECT_GE(picture.x, -20);
        EXPECT_LE(picture.x + picture.width, 670 + 1e-9);
        EXPECT_LE(picture.y + picture.height, 5000 + 1e-9);
        const auto texts = ofKind(steps, Kind::Text);
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_NEAR(texts[1].y, c.textAt, 1e-9);
        if (ofKind(steps, Kind::NewPage).empty()) {
            EXPECT_GE(texts[2].y, picture.y + picture.height + 125 - 1e-9);
        }
    }
}

TEST(PrintLayout, LineBreaksPrintAsBreaks) {
    const auto texts = ofKind(printLayout(request(300, 200, "First line\r\nsecond\nthird")), Kind::Text);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[2].text, "First line");
    EXPECT_EQ(texts[3].text, "second");
    EXPECT_EQ(texts[4].text, "third");
    EXPECT_DOUBLE_EQ(texts[4].y, 600 + 200.0 / 96 * 500 + 3 * 125.0); // below the picture
    EXPECT_DOUBLE_EQ(texts[4].x, 30);
}

TEST(PrintLayout, TextBelowThePageGoesOnAFurtherPage) {
    // A tall picture puts the text position at 5600, below the page.
    auto steps = printLayout(request(100, 800, "Only line"));
    auto page = ofKind(steps, Kind::NewPage);
    ASSERT_EQ(page.size(), 1u);
    auto texts = ofKind(steps, Kind::Text);
    EXPECT_EQ(texts.back(), (PrintStep{Kind::Text, 30, 0, 0, 0, 0, "Only line"}));
    ASSERT_EQ(ofKind(steps, Kind::Scale).size(), 2u) << "the further page gets the coordinate system again";

    // Text that runs off the bottom: 300 x 600 starts the text at 4200 + 125;
    // lines at 4325, 4450, 4575, 4700, 4825 fit (bottom 4950), the sixth does not.
    std::string lines;
    for (int i = 1; i <= 7; ++i) lines += "line" + std::to_string(i) + "\n";
    lines.pop_back();
    steps = printLayout(request(300, 600, lines));
    texts = ofKind(steps, Kind::Text);
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_DOUBLE_EQ(texts[6].y, 4825);
    EXPECT_EQ(texts[7], (PrintStep{Kind::Text, 30, 0, 0, 0, 0, "line6"}));
    EXPECT_DOUBLE_EQ(texts[8].y, 125);
    const auto newPage =
        std::find_if(steps.begin(), steps.end(), [](const auto& s) { return s.kind == Kind::NewPage; });
    ASSERT_NE(newPage, steps.end());
    EXPECT_EQ(newPage[1].kind, Kind::Scale);
    EXPECT_EQ(newPage[2].text, "line6");
}

TEST(PrintLayout, WithoutAPictureTheLastHeightPlacesTheText) {
    PrintRequest r = request(49, 49, "");
    r.hasPicture = false;
    const auto steps = printLayout(r);
    EXPECT_TRUE(ofKind(steps, Kind::Picture).empty());
    const auto texts = ofKind(steps, Kind::Text);
    ASSERT_EQ(texts.size(), 2u) << "an empty text prints no line";
    EXPECT_DOUBLE_EQ(texts[1].y, 343);
}

} // namespace
} // namespace merlonia
