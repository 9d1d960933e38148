// The About box as the player sees it.
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "core/about/sysinfo.h"
#include "fakes/fake_about_ports.h"
#include "fakes/fake_ports.h"
#include "fakes/find_control.h"
#include "fakes/scale_guard.h"
#include "fakes/shown_text.h"
#include "ui/about/about_window.h"

namespace merlonia::testing {
namespace {

// Drives a real About window with fake ports, a fake registry and a fake program starter, and
// checks both what it shows and what it asks of them. Every test begins with the box already on
// screen and counts its unloads through onUnloaded. Clicks and keys go in at the widgets, and the
// results are read from the window, the recorded dialogs and the starter's list of tried programs.
// The fakes are declared before the window, so they outlive it when the fixture is destroyed.
class AboutTest : public ::testing::Test {
protected:
    // The callback is set before the form is shown, so no unload can go uncounted.
    void SetUp() override {
        about = std::make_unique<About>(f.ports, registry, starter);
        about->onUnloaded = [this] { ++unloads; };
        about->showForm();
    }

    // Finds the control by its object name, so renaming one in the window breaks these tests even
    // if nothing visible changes.
    QPushButton* button(const char* name) const { return control<QPushButton>(about.get(), name); }
    QLabel* label(const char* name) const { return control<QLabel>(about.get(), name); }

    FakePorts f;
    FakeRegistry registry;
    FakeProgramStarter starter;
    std::unique_ptr<About> about;
    int unloads = 0;
};

TEST_F(AboutTest, ShowsTitleVersionAndButtonsWhereTheyBelong) {
    EXPECT_EQ(about->windowTitle().toStdString(), "About Merlonia");
    EXPECT_EQ(shownText(about.get(), "lblTitle"), "Merlonia");
    EXPECT_TRUE(label("lblTitle")->font().bold());
    EXPECT_DOUBLE_EQ(label("lblTitle")->font().pointSizeF(), 13.5);
    EXPECT_EQ(shownText(about.get(), "lblVersion"), "Version 4.1.1  (Windows 95/98)");
    EXPECT_EQ(button("cmdOK")->text().toStdString(), "OK");
    EXPECT_EQ(button("cmdSysInfo")->text().toStdString(), "&System Info...");
    EXPECT_EQ(about->size(), QSize(388, 293));
    EXPECT_FALSE(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(label("lblTitle")->geometry(), QRect(112, 16, 259, 32));
    EXPECT_EQ(label("lblVersion")->geometry(), QRect(112, 52, 259, 15));
    EXPECT_EQ(button("cmdOK")->geometry(), QRect(288, 216, 84, 23));
    // One pixel narrower than OK above it: the right edges are at 288 + 84 = 372 and 288 + 83 =
    // 371. The difference is expected, not a slip in the numbers.
    EXPECT_EQ(button("cmdSysInfo")->geometry(), QRect(288, 248, 83, 23));
    EXPECT_TRUE(button("cmdOK")->isDefault());
    EXPECT_EQ(about->focusWidget(), button("cmdOK"));
    EXPECT_EQ(button("cmdOK")->nextInFocusChain(), button("cmdSysInfo"));

    // A card of the game, drawn by the card faces.
    EXPECT_EQ(label("picIcon")->geometry(), QRect(16, 24, 71, 96));
    // Showing the box draws the card exactly once. The check is an ASSERT because the next lines
    // index the first draw.
    ASSERT_EQ(f.cards.draws.size(), 1u);
    EXPECT_EQ(f.cards.draws[0].card, kAboutCard);
    EXPECT_EQ(f.cards.draws[0].mode, kModeFace);
    // Measured in device-independent pixels, so a denser pixmap on a high-resolution screen still
    // counts as 71 by 96.
    EXPECT_EQ(label("picIcon")->pixmap().deviceIndependentSize().toSize(), QSize(71, 96));

    // The etched separator across the box.
    const QImage shot = about->grab().toImage();
    // Near both ends and in between: 8 is as far from the left edge as 379 is from the right edge
    // of the 388-pixel box. The grey row lies directly above the white one.
    for (int x : {8, 200, 379}) {
        EXPECT_EQ(shot.pixelColor(x, 192), QColor(0x80, 0x80, 0x80)) << x;
        EXPECT_EQ(shot.pixelColor(x, 193), QColor(Qt::white)) << x;
    }
}

TEST_F(AboutTest, OkAndTheFrameCloseItForTheMenu) {
    // The same window is closed and shown again, so this also proves that it can be reopened after
    // an unload. The count restarts each time because each way of closing must unload exactly
    // once.
    for (const bool byFrame : {false, true}) {
        SCOPED_TRACE(byFrame ? "frame" : "OK");
        unloads = 0;
        about->showForm();
        if (byFrame) about->close();
        else clickControl(about.get(), "cmdOK");
        EXPECT_EQ(unloads, 1);
        EXPECT_FALSE(about->isVisible());
        EXPECT_FALSE(about->isLoaded());
    }
}

TEST_F(AboutTest, SystemInfoStartsTheToolAndTheBoxStaysOpen) {
    registry.setText(kSysInfoKey, "PATH", "/usr/bin/hardinfo");
    clickControl(about.get(), "cmdSysInfo");
    // The stored path reaches the starter unchanged, and only one start is tried.
    EXPECT_EQ(starter.tried, std::vector<std::string>{"/usr/bin/hardinfo"});
    EXPECT_TRUE(f.dialogs.boxes.empty());
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(unloads, 0);
}

TEST_F(AboutTest, WithoutAToolSystemInfoTellsAndTheBoxStaysOpen) {
    clickControl(about.get(), "cmdSysInfo");
    ASSERT_EQ(f.dialogs.boxes.size(), 1u);
    EXPECT_EQ(f.dialogs.boxes[0].text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(f.dialogs.boxes[0].title, "Merlonia");
    // With nothing in the registry there is no path to try, so the message comes without the
    // starter being asked.
    EXPECT_TRUE(starter.tried.empty());
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(unloads, 0);
}

TEST_F(AboutTest, AfterSystemInfoReturnIsOnOkAndEscapeClosesTheBox) {
    // Sends the key to whichever widget has the focus, as a keyboard would, so the focus change
    // after the first key decides where the second one goes. The window itself is the fallback
    // when nothing has the focus.
    const auto key = [this](Qt::Key k) {
        QTest::keyClick(about->focusWidget() ? about->focusWidget() : about.get(), k);
    };
    button("cmdSysInfo")->setFocus();
    key(Qt::Key_Return);
    ASSERT_EQ(f.dialogs.boxes.size(), 1u);
    EXPECT_EQ(about->focusWidget(), button("cmdOK")) << "a second Return must not ask again";
    key(Qt::Key_Escape);
    // Still the one box from Return: Escape closes the window without asking for the tool again.
    EXPECT_EQ(f.dialogs.boxes.size(), 1u);
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(about->isVisible());
}

TEST_F(AboutTest, SystemInfoHasRoomInsideItsButtonAtEveryFactor) {
    // The factor is set on an instance shared by the windows of the process, so the guard must be
    // in place before the first change.
    ScaleGuard scale;
    for (const double factor : {1.0, 1.5, 2.5}) {
        SCOPED_TRACE(factor);
        WindowScale::instance().setFactor(factor);
        const QPushButton* sysInfo = button("cmdSysInfo");
        // Measured without the "&", which marks the shortcut letter and takes no room in the drawn
        // caption.
        const double caption = QFontMetricsF(sysInfo->font()).horizontalAdvance(QStringLiteral("System Info..."));
        // Leaves 4 pixels on each side, scaled. At factor 1.5 the button is lround(124.5) = 125
        // wide and the margins take 12, so the caption may use 113.
        EXPECT_LE(caption + 2 * 4 * factor, sysInfo->width());
        EXPECT_EQ(sysInfo->width(), std::lround(83 * factor));
        EXPECT_EQ(button("cmdOK")->font(), sysInfo->font());
    }
}

} // namespace
} // namespace merlonia::testing
