/*
 * Checks the two thousands-grouped formats, which differ only in how they show zero, and the
 * reader that turns such text back into a number.
 */
#include <gtest/gtest.h>

#include "core/game/number_format.h"

namespace merlonia {
namespace {

TEST(NumberFormatTest, GroupedFormatsAndReadingThemBack) {
    struct Case {
        double value;
        const char* grouped;
        const char* groupedZero;
    };
    const Case cases[] = {{0, "", "0"},
                          {50, "50", "50"},
                          {999, "999", "999"},
                          {1200, "1,200", "1,200"},
                          {2500, "2,500", "2,500"},
                          {80000, "80,000", "80,000"},
                          {1234567, "1,234,567", "1,234,567"},
                          {3751, "3,751", "3,751"}};
    for (const auto& c : cases) {
        EXPECT_EQ(formatGrouped(c.value), c.grouped);
        EXPECT_EQ(formatGroupedZero(c.value), c.groupedZero);
        // Zero is grouped as blank, so empty text has to read back as 0, while "12a" below gives
        // no value at all.
        EXPECT_EQ(parseShownNumber(c.grouped), c.value);
    }
    EXPECT_EQ(parseShownNumber(" 12,345 "), 12345);
    EXPECT_FALSE(parseShownNumber("12a").has_value());
}

} // namespace
} // namespace merlonia
