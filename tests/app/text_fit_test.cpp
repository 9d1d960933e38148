// In every language the game ships, at factor 1 and at the largest factor,
// each fixed control of each window holds its whole text: a translation too
// long for its label or button shows here, by window, control and size.
#include <QApplication>
#include <gtest/gtest.h>

#include "adapters/qt/catalogue.h"
#include "app/shown_texts_tour.h"
#include "core/layout/scale_steps.h"
#include "fakes/scale_guard.h"
#include "fakes/text_fit.h"

namespace merlonia::testing {
namespace {

class TextFitTest : public ::testing::TestWithParam<std::string> {
protected:
    void TearDown() override { installLanguage(""); }
    ScaleGuard scale;
};

TEST_P(TextFitTest, EveryTextFitsItsControlAtTheSmallestAndTheLargestFactor) {
    installLanguage(GetParam() == "en" ? "" : GetParam());
    for (const double factor : {kScaleSteps.front(), kScaleSteps.back()}) {
        WindowScale::instance().setFactor(factor);
        std::set<std::string> clipped;
        ShownTextsTour tour;
        tour.texts.onWindow = [&](const QWidget* window) {
            for (const std::string& row : clippedTexts(window)) clipped.insert(row);
        };
        tour.run();
        std::string list;
        for (const std::string& row : clipped) list += "  " + row + "\n";
        EXPECT_TRUE(clipped.empty()) << "at factor " << factor << ":\n" << list;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextFitTest,
                         ::testing::Values("en", "de", "es", "fr", "it", "nl", "pl", "pt_BR", "sv"),
                         [](const auto& language) { return language.param; });

} // namespace
} // namespace merlonia::testing
