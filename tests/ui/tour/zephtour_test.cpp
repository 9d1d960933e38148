// Browsing the pictures, their information texts and the slide show.
#include <QAccessible>
#include <QFontInfo>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "fakes/scale_guard.h"
#include "fakes/shown_text.h"
#include "ui/tour/zephtour_fixture.h"

namespace merlonia::testing {
namespace {

// The fixture's list is a.jpg, b.gif, c.bmp. Stepping goes round both ends: next from c.bmp leads
// to a.jpg, and previous from a.jpg leads back to c.bmp.
TEST_F(ZephtourTest, OpensOnTheSecondPictureAndStepsBothWays) {
    open();
    EXPECT_EQ(tour->windowTitle().toStdString(), "Pictures of Ada");
    EXPECT_EQ(shownText(tour.get(), "Label2"), "Pictures of Ada");
    EXPECT_TRUE(tour->isMaximized());
    for (auto* button : {tourButton("CmdPrevious"), tourButton("CmdNext"), tourButton("CmdSlide"),
                         tourButton("Cmd_Exit"), tourButton("CmdPrintPic")})
        EXPECT_TRUE(button->isVisible()) << button->objectName().toStdString();
    EXPECT_EQ(shown(), "b.gif");
    tourButton("CmdNext")->click();
    EXPECT_EQ(shown(), "c.bmp");
    // A screen reader names the picture on show.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(tourLabel("Image1"))->text(QAccessible::Name).toStdString(),
              "Picture: c.bmp");
    tourButton("CmdNext")->click();
    EXPECT_EQ(shown(), "a.jpg");
    tourButton("CmdPrevious")->click();
    EXPECT_EQ(shown(), "c.bmp");
    EXPECT_TRUE(f.dialogs.boxes.empty());
}

TEST_F(ZephtourTest, TheButtonsHaveTheirPlainColours) {
    open();
    const QColor green(0, 255, 0), red(255, 0, 0);
    for (auto* button : {tourButton("CmdPrevious"), tourButton("CmdNext"), tourButton("CmdSlide"),
                         tourButton("Cmd_Exit"), tourButton("CmdPrintPic")}) {
        // Only the exit button is red; the other four share the green.
        const QColor colour = button == tourButton("Cmd_Exit") ? red : green;
        const QImage image = button->grab().toImage();
        const int w = image.width(), h = image.height();
        // Inside the edge, clear of the caption: one colour from top to bottom.
        for (const QPoint at : {QPoint(4, 4), QPoint(4, h / 2), QPoint(4, h - 5), QPoint(w - 5, h - 5)})
            EXPECT_EQ(image.pixelColor(at), colour)
                << button->objectName().toStdString() << " at " << at.x() << "," << at.y();
    }
}

TEST_F(ZephtourTest, ComingBackFromAnotherWindowKeepsThePicture) {
    open();
    ASSERT_EQ(shown(), "b.gif");
    // open() has already activated the tour once. Each later activation must leave the picture
    // alone, or every return from another window would move the tour on by one.
    Form other(f.ports); // the start menu, Alt+Tab away and back
    other.load();
    for (int i = 0; i < 2; ++i) {
        other.notifyActivated();
        tour->notifyActivated();
        EXPECT_EQ(shown(), "b.gif");
    }
    // The place is counted from 0, so 1 is b.gif, the second of the three.
    EXPECT_EQ(state.tour.intPicture, 1);
}

TEST_F(ZephtourTest, ClosingKeepsThePlaceForTheNextOpening) {
    open();
    tourButton("CmdNext")->click();
    ASSERT_EQ(shown(), "c.bmp");
    // The slide show is left running on purpose: closing has to stop its timer, put the caption
    // back and unlock the buttons, as the checks below expect.
    tourButton("CmdSlide")->click();
    tourButton("Cmd_Exit")->click();
    EXPECT_FALSE(tour->isVisible());
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(f.time.activeTimers(), 0);
    EXPECT_EQ(tourButton("CmdSlide")->text().toStdString(), "Start Slide");
    EXPECT_TRUE(tourButton("CmdNext")->isEnabled());

    // The window is destroyed, but the place lives in the shared state, which outlasts it. Opening
    // moves on one picture from the place kept: closed on c.bmp, the tour comes back on a.jpg,
    // round the end of the list.
    tour.reset();
    open();
    EXPECT_EQ(shown(), "a.jpg");
    // The frame's close control closes it the same way.
    tour->close();
    // Both windows report to the fixture's one counter, so this is one unload for each of them.
    EXPECT_EQ(unloads, 2);
    EXPECT_FALSE(tour->isVisible());
}

TEST_F(ZephtourTest, PicturesAreFittedAndCentredInTheClientArea) {
    open(); // b.gif, 200 x 500
    const QSize client = tour->size();
    const QRect tall = tourLabel("Image1")->geometry();
    // The height of 500 is brought down to 378, a factor of 0.756; the width follows as 200 *
    // 0.756 = 151.2, cut to 151 whole pixels.
    EXPECT_EQ(tall.size(), QSize(151, 378));
    EXPECT_TRUE(tourLabel("Image1")->hasScaledContents());
    // The platform may trim the maximized window by its frame after the
    // picture was placed: a few pixels.
    EXPECT_NEAR(tall.x() + 75.6, 0.65 * client.width(), 3.0);
    // 75.6 and 189 are half the fitted width and height, so these sums are the picture's centre:
    // 65% across the client area and 52% down.
    EXPECT_NEAR(tall.y() + 189, 0.52 * client.height(), 3.0);
    tourButton("CmdNext")->click(); // c.bmp, 100 x 80: not enlarged
    EXPECT_EQ(tourLabel("Image1")->size(), QSize(100, 80));
    // A picture that already fits keeps its own size, so the label has nothing to scale.
    EXPECT_FALSE(tourLabel("Image1")->hasScaledContents());
    EXPECT_TRUE(tourLabel("Image1")->isVisible());
}

TEST_F(ZephtourTest, TheTourIsLaidOutAtTheWindowsFactorAndFollowsItsChanges) {
    ScaleGuard scale;
    open(); // b.gif, 200 x 500
    // The sizes at factor one are measured, not written down, because the font in use and its
    // pixel size depend on the platform. The later checks compare against twice these values and
    // allow one pixel for rounding.
    const int titleAtOne = QFontInfo(tourLabel("Label2")->font()).pixelSize();
    const int buttonAtOne = QFontInfo(tourButton("CmdNext")->font()).pixelSize();
    const int textAtOne = QFontInfo(tourLabel("Label1")->font()).pixelSize();
    WindowScale::instance().setFactor(2.0); // Ctrl++ while the tour is open
    QCoreApplication::processEvents();
    EXPECT_EQ(tourLabel("Label2")->geometry(), QRect(64, 16, 1154, 72));
    EXPECT_EQ(tourButton("CmdNext")->geometry(), QRect(224, 640, 178, 50));
    // Twice the place and size the area has at factor one, which the scrolling test below gives as
    // 16, 120, 185, 185.
    EXPECT_EQ(control<QScrollArea>(tour.get(), "Label1Area")->geometry(), QRect(32, 240, 370, 370));
    EXPECT_NEAR(QFontInfo(tourLabel("Label2")->font()).pixelSize(), 2 * titleAtOne, 1);
    EXPECT_NEAR(QFontInfo(tourButton("CmdNext")->font()).pixelSize(), 2 * buttonAtOne, 1);
    EXPECT_NEAR(QFontInfo(tourLabel("Label1")->font()).pixelSize(), 2 * textAtOne, 1);
    // The picture's frame doubles too, about the same spot of the client area.
    const QSize client = tour->size();
    const QRect tall = tourLabel("Image1")->geometry();
    // Now the factor is 756 / 500 = 1.512, and the width 200 * 1.512 = 302.4 is cut to 302. Half
    // of each, 151.2 and 378, gives the centre checked below, still at 65% and 52%.
    EXPECT_EQ(tall.size(), QSize(302, 756));
    EXPECT_NEAR(tall.x() + 151.2, 0.65 * client.width(), 3.0);
    EXPECT_NEAR(tall.y() + 378, 0.52 * client.height(), 3.0);
    EXPECT_EQ(tourLabel("Image1")->pixmap().height(), 500) << "decoded anew at its own size, not enlarged from 378";
    tourButton("CmdNext")->click(); // c.bmp, 100 x 80: at the factor, like every picture of the game
    EXPECT_EQ(tourLabel("Image1")->size(), QSize(200, 160));

    // Opened at that factor, it looks the same.
    tourButton("Cmd_Exit")->click();
    // A new window is built while the factor is already 2, so this covers the layout made on
    // opening, where the checks above covered a change in an open window.
    open();
    EXPECT_NEAR(QFontInfo(tourLabel("Label1")->font()).pixelSize(), 2 * textAtOne, 1);
    EXPECT_EQ(tourButton("CmdNext")->geometry(), QRect(224, 640, 178, 50));
}

TEST_F(ZephtourTest, InformationTextsFromTheFileBesideThePicture) {
    // An empty information file is not the same as a missing one: the empty one shows a notice,
    // the missing one hides the label.
    folder.writeText(folder.images() / "a.log", "");
    // The byte E2 is "â" in the single-byte Western encoding and is not valid UTF-8 here, so the
    // text has to be converted. The file is filled up to 1500 bytes, more than the tour reads.
    std::string bytes = "Ch\xE2teau\r\nat dawn ";
    bytes += std::string(1500 - bytes.size(), 'z');
    folder.writeText(folder.images() / "c.log", bytes);
    folder.writePicture(folder.images() / "my.photo.jpg", 50, 50);
    // The text for my.photo.jpg is found under my.log, so the picture's name is cut at its first
    // dot, not its last.
    folder.writeText(folder.images() / "my.log", "From my.log");
    open(); // b.gif: no information file
    EXPECT_FALSE(tourLabel("Label1")->isVisible());
    EXPECT_EQ(shownText(tour.get(), "Label1"), "");
    tourButton("CmdNext")->click(); // c.bmp
    EXPECT_TRUE(tourLabel("Label1")->isVisible());
    // 999 bytes stay single and the "â" takes two, which makes 1001. The carriage return is still
    // among them; only the label, checked next, shows the line end as a single break.
    EXPECT_EQ(tour->infoText().size(), 1001u) << "1000 bytes, one of them two bytes in UTF-8";
    EXPECT_EQ(shownText(tour.get(), "Label1").substr(0, 16), "Ch\xC3\xA2teau\nat dawn");
    tourButton("CmdNext")->click(); // my.photo.jpg
    EXPECT_EQ(shown(), "my.photo.jpg");
    EXPECT_EQ(shownText(tour.get(), "Label1"), "From my.log");
    // Three steps back from my.photo.jpg: c.bmp, b.gif, a.jpg.
    for (int i = 0; i < 3; ++i) tourButton("CmdPrevious")->click(); // a.jpg, 0 bytes
    EXPECT_EQ(shownText(tour.get(), "Label1"), "No information available");
    EXPECT_TRUE(tourLabel("Label1")->isVisible());
    // Plain text keeps the label from reading anything in an information file as markup; a tag in
    // it would appear as typed.
    EXPECT_EQ(tourLabel("Label1")->textFormat(), Qt::PlainText);
}

TEST_F(ZephtourTest, ALongInformationTextScrollsInItsPlaceAndAShortOneDoesNot) {
    std::string story;
    while (story.size() < 1000) story += "The road wound up the hill to the castle gate. ";
    // Exactly the 1000 bytes the tour reads from a file, so the label can be compared with the
    // whole story.
    story.resize(1000);
    folder.writeText(folder.images() / "b.log", story);
    folder.writeText(folder.images() / "c.log", "Small and square.");
    open(); // b.gif
    // Lets the posted layout events run, so that the label's height and the scroll bars are
    // settled before they are checked.
    QCoreApplication::sendPostedEvents();
    QScrollArea* area = control<QScrollArea>(tour.get(), "Label1Area");
    EXPECT_EQ(area->geometry(), QRect(16, 120, 185, 185));
    EXPECT_EQ(shownText(tour.get(), "Label1"), story);
    // The whole text has room on the label, which scrolls in its place.
    EXPECT_GE(tourLabel("Label1")->height(), tourLabel("Label1")->heightForWidth(tourLabel("Label1")->width()));
    EXPECT_GT(tourLabel("Label1")->height(), 185);
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    // Moved to the end first, so that the 0 expected after the next picture is a real change and
    // not the value the bar started with.
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());

    tourButton("CmdNext")->click(); // c.bmp
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_EQ(area->verticalScrollBar()->value(), 0) << "a new text starts at its top";
    // The point lies near the lower right corner of the 185-pixel area, clear of the short text,
    // so it shows the background alone.
    EXPECT_EQ(area->grab().toImage().pixelColor(180, 180), QColor(Qt::black)) << "yellow on the window's black";
    tourButton("CmdNext")->click(); // a.jpg: no information file
    // The whole area has to go, not just the label in it.
    EXPECT_FALSE(area->isVisible());
}

TEST_F(ZephtourTest, InformationFilesAreFoundWhateverTheirLetterCase) {
    // The name and the ending both differ in case from b.gif's own. On a file system that tells
    // case apart, a plain lookup of "b.log" would miss this file.
    folder.writeText(folder.images() / "B.LOG", "Upper case beside b.gif");
    folder.writePicture(folder.images() / "Flowers.GIF", 40, 30);
    folder.writeText(folder.images() / "flowers.log", "Lower case beside Flowers.GIF");
    open(); // b.gif
    EXPECT_EQ(shownText(tour.get(), "Label1"), "Upper case beside b.gif");
    tourButton("CmdNext")->click(); // c.bmp
    // Flowers.GIF comes after c.bmp, so the list is sorted without regard to case. In byte order
    // capitals come first, and it would stand at the head of the list. Its ending in capitals also
    // counts as a picture.
    tourButton("CmdNext")->click();
    ASSERT_EQ(shown(), "Flowers.GIF");
    EXPECT_EQ(shownText(tour.get(), "Label1"), "Lower case beside Flowers.GIF");
    EXPECT_TRUE(tourLabel("Label1")->isVisible());
}

TEST_F(ZephtourTest, SlideShowStepsEveryEightSecondsWithTheButtonsLocked) {
    open(); // b.gif
    tourButton("CmdSlide")->click();
    EXPECT_EQ(tourButton("CmdSlide")->text().toStdString(), "Stop Slide");
    for (auto* button : {tourButton("CmdPrevious"), tourButton("CmdNext"), tourButton("CmdPrintPic")})
        EXPECT_FALSE(button->isEnabled());
    // The fake clock moves only when told to, so the test checks the step to the millisecond
    // without waiting: nothing at 7999, the next picture at 8000.
    f.time.advance(7999);
    EXPECT_EQ(shown(), "b.gif");
    f.time.advance(1);
    EXPECT_EQ(shown(), "c.bmp");
    tourButton("CmdNext")->click();
    tourButton("CmdPrintPic")->click();
    EXPECT_EQ(shown(), "c.bmp") << "locked buttons do not respond";
    EXPECT_EQ(printer.setups, 0);
    // 16 seconds are two steps: from c.bmp to a.jpg, then to b.gif.
    f.time.advance(16000);
    EXPECT_EQ(shown(), "b.gif") << "round the end of the list";
    tourButton("CmdSlide")->click();
    EXPECT_EQ(tourButton("CmdSlide")->text().toStdString(), "Start Slide");
    for (auto* button : {tourButton("CmdPrevious"), tourButton("CmdNext"), tourButton("CmdPrintPic")})
        EXPECT_TRUE(button->isEnabled());
    // Long enough for two more steps, had the timer outlived the stop.
    f.time.advance(20000);
    EXPECT_EQ(shown(), "b.gif");
}

TEST_F(ZephtourTest, AnEmptyFolderShowsNothing) {
    for (const char* name : {"a.jpg", "b.gif", "c.bmp"}) folder.remove(std::string("images/") + name);
    // A file that is there but is not a picture must not get into the list.
    folder.writeText(folder.images() / "notes.txt", "not a picture");
    open();
    EXPECT_TRUE(tour->pictures().empty());
    // With no entries there is no place to wrap round to, so a step either way, and back again,
    // must leave the tour empty and raise no message.
    tourButton("CmdNext")->click();
    tourButton("CmdPrevious")->click();
    tourButton("CmdPrevious")->click();
    tourButton("CmdNext")->click();
    EXPECT_TRUE(tourLabel("Image1")->pixmap().isNull());
    EXPECT_EQ(shownText(tour.get(), "Label1"), "");
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(f.dialogs.boxes.empty());
}

TEST_F(ZephtourTest, AFolderThatCannotBeReadIsNamed) {
    // Permissions do not hold root back, so the folder would open and no message would come.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads any folder";
    ::chmod(folder.images().c_str(), 0);
    // The folder is closed to reading only while the window opens. Its rights come back before the
    // first ASSERT, which could leave the test early and leave the folder locked.
    open();
    ::chmod(folder.images().c_str(), 0755);
    ASSERT_EQ(f.dialogs.boxes.size(), 1u);
    EXPECT_EQ(f.dialogs.boxes[0].text, "The folder " + folder.images().string() +
                                           " cannot be read: Permission denied.\rThe picture tour has no pictures "
                                           "to show.");
    // An unreadable folder only leaves the tour without pictures; a missing one, in the next test,
    // ends the program.
    EXPECT_FALSE(f.programEnd.ended());
    EXPECT_TRUE(tour->pictures().empty());
}

TEST_F(ZephtourTest, AMissingFolderEndsTheProgram) {
    folder.remove("images");
    open();
    ASSERT_EQ(f.dialogs.boxes.size(), 1u);
    EXPECT_EQ(f.dialogs.boxes[0].title, "Missing Directory");
    EXPECT_TRUE(f.programEnd.ended());
}

TEST_F(ZephtourTest, APictureThatDoesNotDecodeIsReportedAndItsPlaceStillShown) {
    // The signature is a GIF's, but no picture data follows, so the file is listed and then fails
    // to decode.
    folder.writeText(folder.images() / "b.gif", "GIF89a but nothing after");
    open();
    ASSERT_EQ(f.dialogs.boxes.size(), 1u);
    const std::string path = (folder.images() / "b.gif").string();
    EXPECT_EQ(f.dialogs.boxes[0].title, "Missing File ( " + path + " )");
    EXPECT_EQ(f.dialogs.boxes[0].text.substr(0, 29), "A required picture file b.gif");
    EXPECT_TRUE(tourLabel("Image1")->isVisible());
    // The label stays visible but empty: the tour remains on this entry instead of skipping it,
    // and the next button goes on from here.
    EXPECT_TRUE(tourLabel("Image1")->pixmap().isNull());
    tourButton("CmdNext")->click();
    EXPECT_EQ(shown(), "c.bmp");
    EXPECT_EQ(f.dialogs.boxes.size(), 1u);
}

// Far over the toolkit's decoding limit at its full size (256 MB of pixels),
// but shown at most 378 pixels wide: decoded at that size, it is shown.
TEST_F(ZephtourTest, AnEightThousandPixelPhotoIsShownAtItsFittedSize) {
    // b.jpg takes the place of b.gif as the second entry, the one the tour opens on.
    folder.remove("images/b.gif");
    {
        // 8000 * 8000 pixels at four bytes each are the 256 MB named above. The block frees this
        // image before the tour decodes its own copy.
        QImage photo(8000, 8000, QImage::Format_RGB32);
        photo.fill(QColor(200, 90, 40));
        ASSERT_TRUE(photo.save(QString::fromStdString((folder.images() / "b.jpg").string()), "JPG"));
    }
    open();
    ASSERT_EQ(shown(), "b.jpg");
    EXPECT_TRUE(f.dialogs.boxes.empty());
    // A square picture is held to 378 both ways, while the upright b.gif reached that limit only
    // in its height.
    EXPECT_EQ(tourLabel("Image1")->size(), QSize(378, 378));
    const QPixmap shown = tourLabel("Image1")->pixmap();
    ASSERT_FALSE(shown.isNull());
    // Only the copy that is shown is kept, not the photo at its full size.
    EXPECT_EQ(shown.size(), QSize(378, 378));
    // The middle pixel should keep the red of 200; the margin of 8 allows for JPEG's lossy
    // compression.
    EXPECT_NEAR(qRed(shown.toImage().pixel(189, 189)), 200, 8);
}

// A BMP is decoded whole before it is fitted: 144 MB of pixels, over the
// toolkit's own limit but within the game's, is shown.
TEST_F(ZephtourTest, ALargeBitmapIsShownNotCalledCorrupt) {
    folder.remove("images/b.gif");
    {
        // The 144 MB above count four bytes for each of the 36 million pixels; this image itself
        // holds them in three.
        QImage photo(6000, 6000, QImage::Format_RGB888);
        photo.fill(QColor(40, 90, 200));
        ASSERT_TRUE(photo.save(QString::fromStdString((folder.images() / "b.bmp").string()), "BMP"));
    }
    open();
    ASSERT_EQ(shown(), "b.bmp");
    // The text after << is evaluated only when the check fails, so the first box is read only if
    // there is one.
    EXPECT_TRUE(f.dialogs.boxes.empty()) << f.dialogs.boxes[0].text;
    const QPixmap shown = tourLabel("Image1")->pixmap();
    ASSERT_EQ(shown.size(), QSize(378, 378));
    EXPECT_NEAR(qBlue(shown.toImage().pixel(189, 189)), 200, 8);
}

} // namespace
} // namespace merlonia::testing
