// The high-score screen at a game's end, opened from a running game window.
#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "core/files/files.h"
#include "core/game/rounds.h"
#include "fakes/find_control.h"
#include "fakes/label_ink.h"
#include "fakes/scale_guard.h"
#include "fakes/shown_text.h"
#include "ui/gamble/hilo_window.h"
#include "ui/game/merlon_fixture.h"
#include "ui/scores/hiscore_window.h"

namespace merlonia::testing {
namespace {

// One 48-byte record of Scores.log as the game writes it.
std::string record(const std::string& score, const std::string& run, const std::string& name) {
    // The fields are 6, 2, 10 and 30 bytes wide, 48 in all: 9000, 7 and DI give "9000  7 DI
    // " and 30 zero bytes. No field may be longer than its column, for the unsigned subtraction
    // would wrap round and the string's constructor would throw.
    return (score + std::string(6 - score.size(), ' ')) + (run + std::string(2 - run.size(), ' ')) +
           (name + std::string(10 - name.size(), ' ')) + std::string(30, '\0');
}

// Opens the high-score screen the way a player gets there, through a game window at the end of its
// last round. The game and the screen share the state, the fake clock and the program folder, so a
// test sets the table, calls openScreen, acts on the screen and then calls settle before it looks
// at what was saved. The screen deletes itself, so tests hold it in a QPointer, which turns null
// at that moment.
class HiScoreScreenTest : public MerlonTest {
protected:
    // Lets the screen's own deletion happen. A test runs no event loop of its
    // own, and Qt deletes a window that asked for it only when control goes
    // back to an event loop.
    void settle() {
        f.time.advance(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The game window does not hand the screen out, so it is looked up among the top-level
    // windows. Asking for a visible one passes over a screen that is closed but not yet deleted.
    // Gives null when there is none.
    static Zephhisc* screen() {
        for (auto* widget : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<Zephhisc*>(widget); found && found->isVisible()) return found;
        }
        return nullptr;
    }
    // The table as the game window read it, in memory and on disk.
    void setTable(const std::array<double, 5>& scores, const std::array<std::string, 5>& names) {
        state.hiScores.dblHiScore = scores;
        state.hiScores.strHiName = names;
        // The lowest score is held beside the table and must agree with its last row.
        state.hiScores.dblLowHiScore = scores[4];
        std::string table;
        // Rounded to a whole number first: to_string on a double would write 20000.000000, which
        // does not fit the six characters of the column. The run is 0 in all five records, which
        // tells them from records the game saves with a run of its own.
        for (std::size_t i = 0; i < 5; ++i) table += record(std::to_string(std::lround(scores[i])), "0", names[i]);
        folder.writeText(folder.path() / "Scores.log", table);
    }
    // Plays to the game's end with that final score, in no virtual time:
    // Take Score in the bonus round with no castle cleared (so no count to
    // wait for) and the gamble closed by its frame. A game already over
    // starts a new one first, by New Game and its message screen.
    Zephhisc* openScreen(std::int32_t finalScore, bool entersTable) {
        if (game.flow().state() == FlowState::GameOver) {
            game.cmdtakescore_Click();
            f.time.waitUntil([this] { return game.flow().state() == FlowState::Play; });
            f.time.advance(10);
        }
        state.round.intRound = kBonusRound;
        state.round.varCastlesCleared = 0;
        state.score.lngScore = finalScore;
        game.cmdtakescore_Click();
        HiLo* offer = gamble();
        if (!offer) {
            // A fatal ASSERT returns without a value, so it cannot be used in a function that
            // returns a pointer. The failure is recorded and null returned instead.
            ADD_FAILURE() << "no gamble at the round's end";
            return nullptr;
        }
        // The gamble has drawn its cards: what the test chose is the
        // screen's picture alone.
        if (firstPicture) {
            f.random.sequence = {0.0}; // pic1.bmp, first of the sorted list
            f.random.next = 0;
        }
        offer->close();
        // The program's end must stop the wait too: with the picture folder gone the screen never
        // shows.
        f.time.waitUntil([this] { return screen() || f.programEnd.ended(); });
        // The chosen number must not go on feeding the draws of a later game in the same test.
        f.random.sequence.clear();
        // The argument entersTable does not steer anything: the score and the table decide whether
        // a name is asked for. It is the caller's expectation, and a wrong one fails here.
        EXPECT_EQ(game.flow().state(), entersTable ? FlowState::NameEntry : FlowState::HighScoreDisplay);
        return screen();
    }
    static HiLo* gamble() {
        for (auto* widget : QApplication::topLevelWidgets()) {
            // Asks for a loaded gamble, so that one closed in an earlier game of the same test is
            // not taken for the new one.
            if (auto* found = qobject_cast<HiLo*>(widget); found && found->isLoaded()) return found;
        }
        return nullptr;
    }
    // A row's score (LbHiS) or name (LbHiN) label, 0 the top row.
    static QLabel* rowLabel(const Zephhisc* s, const char* column, int row) {
        // The labels count from 1, so row 0 of LbHiS is LbHiS1. The temporary string lives until
        // the call has returned, which keeps the pointer from c_str valid for the lookup.
        return control<QLabel>(s, (column + std::to_string(row + 1)).c_str());
    }
    static QLabel* placeLabel(const Zephhisc* s, int row) {
        // The numbers of the place labels go up by three from row to row.
        static const char* const names[] = {"Label2", "Label5", "Label8", "Label11", "Label14"};
        return control<QLabel>(s, names[row]);
    }
    // Each row reads as score, one space, name. A new entry whose name is still empty therefore
    // ends in a space, as in "12,000 ".
    static std::vector<std::string> rows(const Zephhisc* s) {
        std::vector<std::string> out;
        for (int r = 0; r < 5; ++r)
            out.push_back(rowLabel(s, "LbHiS", r)->text().toStdString() + " " +
                          rowLabel(s, "LbHiN", r)->text().toStdString());
        return out;
    }
    // Must be called before openScreen, and holds for every screen opened later in the same test.
    void selectFirstPicture() { firstPicture = true; }
    std::string picturePath(const std::string& name) const { return (folder.images() / name).string(); }
    bool firstPicture = false;
};

TEST_F(HiScoreScreenTest, ANewScoreTakesItsRowAndTheTypedNameIsSavedInCapitals) {
    setTable({20000, 15000, 12000, 9000, 5000}, {"ANN", "BOB", "CY", "DI", "ED"});
    // This number goes into the records when the table is saved, as the check of the file below
    // shows.
    state.hiScores.intHiRun = 7;
    QPointer<Zephhisc> s = openScreen(12000, true);
    ASSERT_TRUE(s);
    EXPECT_FALSE(game.isEnabled());
    EXPECT_EQ(s->windowTitle().toStdString(), "High Scores");
    EXPECT_EQ(s->size(), QSize(471, 388));
    EXPECT_EQ(state.intCardsDealt, 0);
    // Places count from 1 and the helpers' rows from 0, so place 4 is row 3 in the checks that
    // follow.
    EXPECT_EQ(state.intHiPlace, 4);
    // Equal to the third entry, so below it; the 5,000 drops out.
    EXPECT_EQ(rows(s), (std::vector<std::string>{"20,000 ANN", "15,000 BOB", "12,000 CY", "12,000 ", "9,000 DI"}));
    // With the name entry beside it, the table stands 80 pixels further left than when it is only
    // shown: its columns begin at 24, 56 and 152 here, at 104, 136 and 232 there.
    EXPECT_EQ(placeLabel(s, 3)->geometry(), QRect(24, 328, 25, 17));
    EXPECT_EQ(rowLabel(s, "LbHiS", 3)->geometry(), QRect(56, 328, 89, 17));
    EXPECT_EQ(rowLabel(s, "LbHiN", 3)->geometry(), QRect(152, 328, 137, 17));
    EXPECT_TRUE(control<QLineEdit>(s, "TxbHighScore")->isVisible());
    EXPECT_TRUE(control<QPushButton>(s, "CmdOk")->isVisible());
    EXPECT_EQ(control<QLabel>(s, "Label1")->text().toStdString(),
              "  Enter your name  (10 characters max.) and click 'Ok'.");
    f.time.advance(10);
    EXPECT_EQ(s->focusWidget(), control<QLineEdit>(s, "TxbHighScore"));

    // Twelve characters are typed and ten arrive. The box keeps the small letters as typed; the
    // capitals appear in the row's label, which follows each key.
    QTest::keyClicks(control<QLineEdit>(s, "TxbHighScore"), "merlin smith");
    EXPECT_EQ(control<QLineEdit>(s, "TxbHighScore")->text().toStdString(), "merlin smi")
        << "the eleventh character is refused";
    EXPECT_EQ(rowLabel(s, "LbHiN", 3)->text().toStdString(), "MERLIN SMI");
    // Longer than the 5.2 seconds or so after which a table that is only shown closes by itself.
    f.time.advance(6000);
    EXPECT_TRUE(s->isVisible()) << "entry waits for the player";

    QTest::keyClick(control<QLineEdit>(s, "TxbHighScore"), Qt::Key_Return);
    settle();
    EXPECT_TRUE(s.isNull()) << "the screen deletes itself once closed";
    EXPECT_EQ(state.hiScores.dblHiScore, (std::array<double, 5>{20000, 15000, 12000, 12000, 9000}));
    EXPECT_EQ(state.hiScores.strHiName, (std::array<std::string, 5>{"ANN", "BOB", "CY", "MERLIN SMI", "DI"}));
    EXPECT_EQ(state.hiScores.dblLowHiScore, 9000);
    // Saving writes the whole table again: the four old entries, put in the file with run 0 by
    // setTable, now carry run 7 like the new one.
    EXPECT_EQ(folder.read("Scores.log"), record("20000", "7", "ANN") + record("15000", "7", "BOB") +
                                             record("12000", "7", "CY") + record("12000", "7", "MERLIN SMI") +
                                             record("9000", "7", "DI"));
    EXPECT_TRUE(game.isEnabled());
    EXPECT_EQ(game.focusWidget(), control(&game, "Pictakescore"));
    EXPECT_EQ(shownText(&game, "LbHiName"), "ANN");
    EXPECT_EQ(shownText(&game, "LbHiScore"), "20,000");
    EXPECT_EQ(state.score.lngScore, 0);
    EXPECT_EQ(state.round.intGameOver, 0);
    // The value is also 1 after a screen that took no name, so it does not tell whether a score
    // has entered the table.
    EXPECT_EQ(state.intNewHiScore, 1);
    EXPECT_EQ(state.intStackEnabled, 1);
}

TEST_F(HiScoreScreenTest, NamesOfTenCapitalsShowWholeInBothLayouts) {
    const std::string wide = "WWWWWWWWWW";
    setTable({50000, 40000, 30000, 20000, 10000}, {wide, wide, wide, wide, "MMMMMMMMMM"});
    for (const bool entersTable : {false, true}) {
        SCOPED_TRACE(entersTable ? "entry" : "display");
        // 100 lies under the lowest entry, 10,000, so the first pass only shows the table. 35,000
        // goes in between 40,000 and 30,000 in the second and pushes the name made of M out.
        QPointer<Zephhisc> s = openScreen(entersTable ? 35000 : 100, entersTable);
        ASSERT_TRUE(s);
        if (entersTable) QTest::keyClicks(control<QLineEdit>(s, "TxbHighScore"), "wwwwwwwwww");
        for (int r = 0; r < 5; ++r)
            EXPECT_TRUE(shownWhole(rowLabel(s, "LbHiN", r))) << rowLabel(s, "LbHiN", r)->text().toStdString();
        // Closes the screen without waiting for the clock, so that the next pass can play its own
        // game.
        s->unload();
        settle();
    }
}

TEST_F(HiScoreScreenTest, EveryControlOfTheEntryFollowsANewFactor) {
    ScaleGuard scale;
    setTable({5000, 4000, 3000, 2000, 1000}, {"A", "B", "C", "D", "E"});
    QPointer<Zephhisc> s = openScreen(4500, true);
    ASSERT_TRUE(s);
    QTest::keyClicks(control<QLineEdit>(s, "TxbHighScore"), "ada");
    const auto heights = [&] {
        std::vector<int> out;
        // The loop variable hides the helper of the same name inside the body alone; the list
        // after the colon still calls the helper.
        for (QWidget* control :
             {static_cast<QWidget*>(control<QLabel>(s, "Label1")),
              static_cast<QWidget*>(control<QLineEdit>(s, "TxbHighScore")),
              static_cast<QWidget*>(control<QPushButton>(s, "CmdOk")), static_cast<QWidget*>(rowLabel(s, "LbHiN", 1))})
            out.push_back(QFontInfo(control->font()).pixelSize());
        return out;
    };
    const std::vector<int> before = heights();
    WindowScale::instance().setFactor(2.0); // the player pressed Ctrl++ while the screen is up
    // Lets whatever the new factor has posted take effect before the fonts are measured again.
    QCoreApplication::processEvents();
    const std::vector<int> after = heights();
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(after[i], 2 * before[i], 1);
    }
    // Twice 352, 344, 65 and 25: the factor applies to the position as well as to the size.
    EXPECT_EQ(control<QPushButton>(s, "CmdOk")->geometry(), QRect(704, 688, 130, 50));
}

TEST_F(HiScoreScreenTest, EscapeClosesTheTableOnShowButNeverTheNameEntry) {
    setTable({5000, 4000, 3000, 2000, 1000}, {"A", "B", "C", "D", "E"});
    QPointer<Zephhisc> entry = openScreen(4500, true);
    ASSERT_TRUE(entry);
    QTest::keyClicks(control<QLineEdit>(entry, "TxbHighScore"), "ada");
    QTest::keyClick(control<QLineEdit>(entry, "TxbHighScore"), Qt::Key_Escape);
    // Escape has neither closed the entry nor emptied the box.
    EXPECT_TRUE(entry->isLoaded());
    EXPECT_EQ(control<QLineEdit>(entry, "TxbHighScore")->text().toStdString(), "ada");
    control<QPushButton>(entry, "CmdOk")->click();
    settle();

    // The first game is over by now, so openScreen starts another one. Its score of 0 stays off
    // the table, and the screen comes up without the name entry.
    QPointer<Zephhisc> shown = openScreen(0, false);
    ASSERT_TRUE(shown);
    // The time counts from now. Escape is pressed 1000 ms into the display, and the equality below
    // shows that the screen closes at that very moment and does not sit out its wait.
    f.time.at(1000, [&] { QTest::keyClick(shown.data(), Qt::Key_Escape); });
    const long long start = f.time.elapsedMs();
    // The pointer is asked first, as the screen may already have deleted itself.
    f.time.waitUntil([&] { return shown.isNull() || !shown->isLoaded(); });
    EXPECT_EQ(f.time.elapsedMs() - start, 1000);
    EXPECT_TRUE(game.isEnabled());
}

TEST_F(HiScoreScreenTest, ANameTypedBetweenSpacesLinesUpWithTheOtherValuesInTheGameWindow) {
    QPointer<Zephhisc> s = openScreen(2500, true);
    ASSERT_TRUE(s);
    // The spaces on both sides are cut off before the name is kept.
    QTest::keyClicks(control<QLineEdit>(s, "TxbHighScore"), " ada  ");
    QTest::keyClick(control<QLineEdit>(s, "TxbHighScore"), Qt::Key_Return);
    settle();
    QLabel* name = control<QLabel>(&game, "LbHiName");
    QLabel* hiScore = control<QLabel>(&game, "LbHiScore");
    EXPECT_EQ(name->text().toStdString(), "ADA");
    // Compares the first columns in which something is drawn. A space left at the front of the
    // name would move its letters to the right while the labels themselves, compared next, still
    // lined up.
    EXPECT_NEAR(inkColumns(name).first, inkColumns(hiScore).first, 1);
    EXPECT_EQ(name->geometry().left(), hiScore->geometry().left());
}

TEST_F(HiScoreScreenTest, EnterOnOkWithoutANameSavesAnEmptyNameAtTheTopOfTheDefaultTable) {
    // The table the start-up read from an empty file.
    ASSERT_EQ(state.hiScores.strHiName[0], "No Name");
    ASSERT_EQ(shownText(&game, "LbHiScore"), "0");
    QPointer<Zephhisc> s = openScreen(2500, true);
    ASSERT_TRUE(s);
    EXPECT_EQ(rows(s), (std::vector<std::string>{"2,500 ", "0 No Name", "0 No Name", "0 No Name", "0 No Name"}));
    // The key goes to the button and not to the name box, so this is the other way to finish the
    // entry with the keyboard.
    QTest::keyClick(control<QPushButton>(s, "CmdOk"), Qt::Key_Return);
    settle();
    EXPECT_TRUE(s.isNull());
    EXPECT_EQ(state.hiScores.strHiName[0], "");
    EXPECT_EQ(state.hiScores.dblHiScore[0], 2500);
    // The empty name fills its ten characters with spaces; the record keeps its full length.
    EXPECT_EQ(folder.read("Scores.log").substr(0, 48), record("2500", std::to_string(state.hiScores.intHiRun), ""));
    EXPECT_EQ(folder.read("Scores.log").size(), 240u);
    EXPECT_EQ(shownText(&game, "LbHiName"), "");
    EXPECT_EQ(shownText(&game, "LbHiScore"), "2,500");
    EXPECT_TRUE(game.isEnabled());
}

TEST_F(HiScoreScreenTest, AScoreOffTheTableIsOnlyShownAndTheScreenGoesByItselfAfterTheWait) {
    // A score equal to an entry goes below it, so a 0 against a lowest entry of 0 falls past the
    // fifth row and stays off the table.
    setTable({20000, 0, 0, 0, 0}, {"ANN", "", "", "", ""});
    const std::string fileBefore = folder.read("Scores.log");
    std::vector<std::string> shown;
    QRect scoreColumn, nameColumn, placeColumn;
    bool nameBoxShown = true;
    const long long start = f.time.elapsedMs();
    // Set up before the screen opens. Opening takes no virtual time, so this runs in the middle of
    // the display. It copies what it sees into locals, because the screen is gone by the time they
    // are compared.
    f.time.at(1000, [&] {
        if (auto* s = screen()) {
            shown = rows(s);
            placeColumn = placeLabel(s, 0)->geometry();
            scoreColumn = rowLabel(s, "LbHiS", 0)->geometry();
            nameColumn = rowLabel(s, "LbHiN", 0)->geometry();
            nameBoxShown = control<QLineEdit>(s, "TxbHighScore")->isVisible() ||
                           control<QPushButton>(s, "CmdOk")->isVisible() || control<QLabel>(s, "Label1")->isVisible();
        }
    });
    QPointer<Zephhisc> s = openScreen(0, false);
    ASSERT_TRUE(s);
    f.time.waitUntil([&] { return s.isNull() || !s->isVisible(); });
    const long long shownFor = f.time.elapsedMs() - start;
    // The screen must stay for at least 5184 ms of virtual time and be gone no more than 16 ms
    // later.
    EXPECT_GE(shownFor, 5184);
    EXPECT_LE(shownFor, 5200);
    // The rows with a score of 0 and an empty name show nothing at all, not even the 0.
    EXPECT_EQ(shown, (std::vector<std::string>{"20,000 ANN", " ", " ", " ", " "}));
    EXPECT_EQ(placeColumn, QRect(104, 256, 25, 17));
    EXPECT_EQ(scoreColumn, QRect(136, 256, 89, 17));
    EXPECT_EQ(nameColumn, QRect(232, 256, 137, 17));
    EXPECT_FALSE(nameBoxShown);
    settle();
    EXPECT_TRUE(s.isNull());
    EXPECT_EQ(folder.read("Scores.log"), fileBefore);
    EXPECT_EQ(state.hiScores.dblHiScore[0], 20000);
    EXPECT_TRUE(game.isEnabled());
    EXPECT_EQ(state.intNewHiScore, 1);
    EXPECT_EQ(state.round.intGameOver, 0);
    EXPECT_EQ(state.intStackEnabled, 1);
}

TEST_F(HiScoreScreenTest, ClosedByItsFrameDuringTheWaitTheScreenGoesAtOnceAndOutlivesTheWait) {
    QPointer<Zephhisc> s = openScreen(0, false);
    ASSERT_TRUE(s);
    bool enabledAtClose = false;
    f.time.at(1000, [&] {
        s->close();
        // Read in the same callback as the close, before the clock moves on: the game window is
        // usable at once and not only when the wait ends.
        enabledAtClose = game.isEnabled() && !s->isVisible();
    });
    f.time.waitUntil([&] { return s.isNull() || !s->isVisible(); });
    // Takes the clock past the time at which the display would have ended, so that anything still
    // waiting for that moment meets a screen already closed.
    f.time.advance(6000);
    settle();
    EXPECT_TRUE(enabledAtClose);
    EXPECT_TRUE(s.isNull());
    EXPECT_EQ(state.intNewHiScore, 1);
}

TEST_F(HiScoreScreenTest, ANewHighScoreIsSavedHoweverTheScreenGoes) {
    // GameWindow: the program's quit takes the greyed-out game window along.
    enum class Way { Frame, GameWindow, ProgramEnd };
    struct Case {
        const char* typed;
        Way way;
        const char* saved;
    };
    const Case cases[] = {
        // Nothing typed is saved as Enter saves it: ten spaces in the record.
        {"ada", Way::Frame, "ADA"},      {"", Way::Frame, ""},
        {"ada", Way::GameWindow, "ADA"}, {"", Way::GameWindow, ""},
        {"ada", Way::ProgramEnd, "ADA"}, {"", Way::ProgramEnd, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.way)) + ", typed '" + c.typed + "'");
        // The last two ways of closing leave the game window unloaded, so the next case loads it
        // again and waits until the cards are dealt.
        if (!game.isLoaded()) {
            game.showForm();
            f.time.waitUntil([this] { return state.intCardsDealt == 1; });
        }
        // Set anew for each case, so that 4500 lands in the second row every time, between 5000
        // and 4000.
        setTable({5000, 4000, 3000, 2000, 1000}, {"A", "B", "C", "D", "E"});
        QPointer<Zephhisc> s = openScreen(4500, true);
        ASSERT_TRUE(s);
        QTest::keyClicks(control<QLineEdit>(s, "TxbHighScore"), c.typed);
        switch (c.way) {
        case Way::Frame: s->close(); break;
        case Way::GameWindow: game.quitAsked(); break;
        case Way::ProgramEnd: game.programEnds(); break;
        }
        settle();
        EXPECT_TRUE(s.isNull());
        // The second record begins at byte 48, and its first 18 bytes are the score, the run and
        // the name. Adding one space after the run fills its two characters as long as the run has
        // a single digit.
        EXPECT_EQ(folder.read("Scores.log").substr(48, 18),
                  "4500  " + std::to_string(state.hiScores.intHiRun) + " " + padField(c.saved, 10));
        EXPECT_EQ(state.hiScores.strHiName[1], c.saved);
        // Closing the screen by its frame gives the game window back to the player; the two other
        // ways end the game window as well.
        EXPECT_EQ(game.isEnabled(), c.way == Way::Frame);
        // quitAsked unloads the game window itself. After programEnds the test does it, so that
        // the check at the top of the loop sees an unloaded window.
        if (c.way == Way::ProgramEnd) game.unload();
    }
}

// Greyed out under the screen, the game window takes no close from the
// player, neither while a name is typed nor while the table shows.
TEST_F(HiScoreScreenTest, ClosingTheDisabledGameWindowChangesNothing) {
    setTable({5000, 4000, 3000, 2000, 1000}, {"A", "B", "C", "D", "E"});
    for (const bool entersTable : {true, false}) {
        SCOPED_TRACE(entersTable ? "name entry" : "the table on show");
        QPointer<Zephhisc> s = openScreen(entersTable ? 4500 : 0, entersTable);
        ASSERT_TRUE(s);
        const FlowState before = game.flow().state();
        // Kept to show that the refused close saves nothing, not even an entry with its name still
        // empty.
        const std::string fileBefore = folder.read("Scores.log");
        game.close();
        settle();
        EXPECT_TRUE(s && s->isVisible());
        EXPECT_TRUE(game.isLoaded());
        EXPECT_FALSE(game.isEnabled());
        EXPECT_EQ(game.flow().state(), before);
        EXPECT_EQ(folder.read("Scores.log"), fileBefore) << "nothing saved";
        // The screen is still in working order after the refused close: each kind is now ended in
        // its usual way and hands the game window back.
        if (entersTable) QTest::keyClick(control<QLineEdit>(s, "TxbHighScore"), Qt::Key_Return);
        else s->close();
        settle();
        EXPECT_TRUE(game.isEnabled());
        EXPECT_TRUE(game.isLoaded());
    }
}

TEST_F(HiScoreScreenTest, TheProgramsQuitDuringTheDisplayWaitTakesTheScreenAlongAtOnce) {
    QPointer<Zephhisc> s = openScreen(0, false);
    ASSERT_TRUE(s);
    bool goneAtClose = false;
    f.time.at(1000, [&] {
        game.quitAsked();
        // The quit may have deleted the screen already, so a null pointer counts as gone.
        goneAtClose = !s || !s->isVisible();
    });
    f.time.waitUntil([&] { return s.isNull() || !s->isVisible(); });
    settle();
    EXPECT_TRUE(goneAtClose);
    EXPECT_TRUE(s.isNull());
    EXPECT_FALSE(game.isLoaded());
}

TEST_F(HiScoreScreenTest, ThePictureIsFittedIntoItsFrameAndCentredAcrossIt) {
    struct Case {
        int width, height;
        bool scaled;
        QRect geometry;
    };
    // The frame is 217 by 217 at 130, 16. 434 x 217 is halved to 217 x 108.5, rounded to 109. 100
    // x 300 shrinks to 72.33 x 217, and its left edge is 130 + (217 - 72.33) / 2 = 202.33, rounded
    // to 202. 100 x 80 already fits, is not enlarged, and begins at 130 + 58.5, rounded to 189.
    const Case cases[] = {
        {434, 217, true, QRect(130, 16, 217, 109)},
        {100, 300, true, QRect(202, 16, 72, 217)},
        {100, 80, false, QRect(189, 16, 100, 80)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // Each pass writes over the same file, so every screen has to read its picture afresh.
        folder.writePicture(folder.images() / "pic1.bmp", c.width, c.height);
        selectFirstPicture();
        setTable({5000, 4000, 3000, 2000, 1000}, {"A", "B", "C", "D", "E"});
        QPointer<Zephhisc> s = openScreen(9000, true);
        ASSERT_TRUE(s);
        // Fitted and centred across the frame, 217 wide from 130.
        EXPECT_EQ(control<QLabel>(s, "Image1")->geometry(), c.geometry);
        EXPECT_EQ(control<QLabel>(s, "Image1")->hasScaledContents(), c.scaled);
        EXPECT_TRUE(control<QLabel>(s, "Image1")->isVisible());
        QTest::mouseClick(control<QPushButton>(s, "CmdOk"), Qt::LeftButton);
        settle();
        EXPECT_TRUE(s.isNull());
    }
    EXPECT_TRUE(f.dialogs.boxes.empty());
}

TEST_F(HiScoreScreenTest, APictureThatDoesNotDecodeIsReportedAndTheScreenWorksWithoutIt) {
    // The file is there but holds text. It gets the same message as a missing one, with the full
    // path in the title and the bare name in the text.
    folder.writeText(folder.images() / "pic1.bmp", "not a picture");
    selectFirstPicture();
    QPointer<Zephhisc> s = openScreen(3000, true);
    ASSERT_TRUE(s);
    ASSERT_EQ(f.dialogs.boxes.size(), 1u);
    EXPECT_EQ(f.dialogs.boxes[0].title, "Missing File ( " + picturePath("pic1.bmp") + " )");
    EXPECT_EQ(f.dialogs.boxes[0].text, "A required picture file pic1.bmp\rcould not be found or is corrupt. Although\r"
                                       "you can continue to play, we recommend to\rreinstall Merlonia from the "
                                       "installation\rdiskettes or CD-ROM.");
    EXPECT_EQ(f.dialogs.boxes[0].icon, Icon::Information);
    EXPECT_FALSE(control<QLabel>(s, "Image1")->isVisible());
    QTest::keyClicks(control<QLineEdit>(s, "TxbHighScore"), "zed");
    // Key_Enter is the key on the number pad; the other tests press Key_Return. Both finish the
    // entry.
    QTest::keyClick(control<QLineEdit>(s, "TxbHighScore"), Qt::Key_Enter);
    settle();
    EXPECT_TRUE(s.isNull());
    EXPECT_EQ(state.hiScores.strHiName[0], "ZED");
    EXPECT_EQ(folder.read("Scores.log").substr(0, 18),
              "3000  " + std::to_string(state.hiScores.intHiRun) + " ZED       ");
    EXPECT_TRUE(game.isEnabled());
}

TEST_F(HiScoreScreenTest, AMissingPictureFolderEndsTheProgramWithoutShowingTheScreen) {
    // Removed only now, when the game window is already loaded, so that the screen is the first to
    // miss the folder.
    std::filesystem::remove_all(folder.images());
    // The returned pointer is not used: it is null here, because the program's end is what stops
    // the wait inside.
    openScreen(3000, true);
    ASSERT_EQ(f.dialogs.boxes.size(), 1u);
    EXPECT_EQ(f.dialogs.boxes[0].title, "Missing Directory");
    EXPECT_TRUE(f.programEnd.ended());
    settle();
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(folder.read("Scores.log"), "") << "nothing is saved";
}

TEST_F(HiScoreScreenTest, AScoresFileThatCannotBeWrittenIsReportedAndTheTableKeptInMemory) {
    // A folder in the file's place: writing over it fails.
    std::filesystem::remove(folder.path() / "Scores.log");
    std::filesystem::create_directory(folder.path() / "Scores.log");
    // Only the table in memory changes here, for the folder in the file's place cannot be written
    // over.
    setTable({5000, 4000, 3000, 2000, 1000}, {"A", "B", "C", "D", "E"});
    QPointer<Zephhisc> s = openScreen(4500, true);
    ASSERT_TRUE(s);
    QTest::keyClicks(control<QLineEdit>(s, "TxbHighScore"), "ann");
    QTest::mouseClick(control<QPushButton>(s, "CmdOk"), Qt::LeftButton);
    settle();
    EXPECT_TRUE(s.isNull());
    ASSERT_EQ(f.dialogs.boxes.size(), 1u);
    EXPECT_EQ(f.dialogs.boxes[0].title, "Merlonia");
    // With position 0, rfind can match at the very start only, so a result of 0 means that the
    // text begins this way. What follows the path is left unchecked.
    EXPECT_EQ(f.dialogs.boxes[0].text.rfind(
                  "Merlonia cannot save the high scores. The file " + (folder.path() / "Scores.log").string(), 0),
              0u)
        << f.dialogs.boxes[0].text;
    // The failed save takes nothing back: 4500 holds the second row, E has dropped out, and the
    // lowest score is now the 2000 of D.
    EXPECT_EQ(state.hiScores.strHiName, (std::array<std::string, 5>{"A", "ANN", "B", "C", "D"}));
    EXPECT_EQ(state.hiScores.dblLowHiScore, 2000);
    EXPECT_TRUE(game.isEnabled());
    EXPECT_EQ(state.intNewHiScore, 1);
}

TEST_F(HiScoreScreenTest, AFolderInPlaceOfScoresLogIsNamedWhenReadAndWhenSaved) {
    std::filesystem::remove(folder.path() / "Scores.log");
    std::filesystem::create_directory(folder.path() / "Scores.log");
    const std::string message =
        "The file " + (folder.path() / "Scores.log").string() + " is a folder, not a file, so Merlonia cannot use it.";
    // Counted first, because the box is expected from the read on the next line and not from
    // anything earlier.
    const std::size_t before = f.dialogs.boxes.size();
    // Reads the scores again by hand, now that a folder stands in the file's place; the game
    // window had loaded before that.
    game.round().hiScores().subReadHiScore();
    ASSERT_EQ(f.dialogs.boxes.size(), before + 1);
    EXPECT_EQ(f.dialogs.boxes.back().text, message);
    EXPECT_EQ(shownText(&game, "LbHiScore"), "0") << "the default table stands in";

    // The default table holds zeros, so 5000 goes to the top and its name is the one the game
    // window shows.
    QPointer<Zephhisc> s = openScreen(5000, true);
    ASSERT_TRUE(s);
    QTest::keyClicks(control<QLineEdit>(s, "TxbHighScore"), "kim");
    QTest::keyClick(control<QLineEdit>(s, "TxbHighScore"), Qt::Key_Return);
    settle();
    EXPECT_EQ(f.dialogs.boxes.back().text, "Merlonia cannot save the high scores. " + message + "\rThe game goes on.");
    EXPECT_EQ(shownText(&game, "LbHiName"), "KIM") << "the table in memory goes on";
}

TEST_F(HiScoreScreenTest, AMarkupNameIsShownAsTypedOnTheScreenAndInTheGameWindow) {
    setTable({5000, 4000, 3000, 2000, 1000}, {"A", "B", "C", "D", "E"});
    QPointer<Zephhisc> s = openScreen(9000, true);
    ASSERT_TRUE(s);
    // Eight characters, so the whole of it fits the limit of ten. 9000 takes the top row, which is
    // the one the game window shows as well.
    QTest::keyClicks(control<QLineEdit>(s, "TxbHighScore"), "<b>x</b>");
    EXPECT_EQ(rowLabel(s, "LbHiN", 0)->text().toStdString(), "<B>X</B>");
    EXPECT_EQ(rowLabel(s, "LbHiN", 0)->textFormat(), Qt::PlainText) << "markup would show a bold X";
    QTest::keyClick(control<QLineEdit>(s, "TxbHighScore"), Qt::Key_Return);
    settle();
    EXPECT_EQ(shownText(&game, "LbHiName"), "<B>X</B>");
    EXPECT_EQ(control<QLabel>(&game, "LbHiName")->textFormat(), Qt::PlainText);
}

} // namespace
} // namespace merlonia::testing
