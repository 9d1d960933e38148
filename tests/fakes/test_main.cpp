// One QApplication for every window test, on the offscreen platform.
#include <QApplication>
#include <gtest/gtest.h>

#include "adapters/qt/catalogue.h"
#include "fakes/fake_time.h"
#include "kit/game_font.h"

int main(int argc, char** argv) {
    // Offscreen always; a test may give it screens of its own
    // ("offscreen:configfile=...").
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The windows are tested in the font the program gives them.
    merlonia::useGameFont();
    // English as the program speaks it: the sources, and the English
    // catalogue's plurals ("1 CARD LEFT").
    merlonia::installLanguage("");
    // A window's activation runs as a queued call after its event: a few
    // passes handle it too.
    merlonia::testing::FakeTime::settle = [] {
        for (int pass = 0; pass < 4; ++pass) QCoreApplication::processEvents();
    };
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
