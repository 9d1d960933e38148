/*
 * A new score is placed into the five-row table, the rows are turned back into a table, and typed
 * names are put into capitals. placeNewScore returns the rows as display text with an empty name
 * at the new place; the caller fills that name in and hands the rows to takeBackRows, which
 * updates the table. The tests start from sampleTable or the default table, and the last step of
 * the path is also taken through the file.
 */
#include <gtest/gtest.h>

#include "core/scores/hiscore_table.h"
#include "scores_fixture.h"

namespace merlonia {
namespace {

// Scores fall strictly, so each place can be told apart, and dblLowHiScore repeats the fifth
// score.
HiScores sampleTable() {
    HiScores s;
    s.dblHiScore = {20000, 15000, 12000, 9000, 5000};
    s.strHiName = {"ANNA", "BOB", "CAROL", "DAN", "EVE"};
    s.dblLowHiScore = 5000;
    s.intHiRun = 9;
    return s;
}

using Rows = std::vector<std::pair<std::string, std::string>>;

Rows asPairs(const HiScoreRows& rows) {
    Rows out;
    for (const auto& r : rows) out.emplace_back(r.score, r.name);
    return out;
}

// A tie keeps the older entry above: 12,000 equals CAROL's and lands at place 4, which pushes EVE
// out. One point more than BOB's 15,000 is enough for place 2. All the scores here beat the fifth
// one, 5,000.
TEST(HiScorePlacement, ANewScoreGoesAboveTheFirstItBeatsAndBelowAnEqualOne) {
    struct Case {
        std::int32_t score;
        int place;
        Rows rows;
    };
    const Case cases[] = {
        {12000, 4, {{"20,000", "ANNA"}, {"15,000", "BOB"}, {"12,000", "CAROL"}, {"12,000", ""}, {"9,000", "DAN"}}},
        {25000, 1, {{"25,000", ""}, {"20,000", "ANNA"}, {"15,000", "BOB"}, {"12,000", "CAROL"}, {"9,000", "DAN"}}},
        {15001, 2, {{"20,000", "ANNA"}, {"15,001", ""}, {"15,000", "BOB"}, {"12,000", "CAROL"}, {"9,000", "DAN"}}},
        {9000, 5, {{"20,000", "ANNA"}, {"15,000", "BOB"}, {"12,000", "CAROL"}, {"9,000", "DAN"}, {"9,000", ""}}},
        {5001, 5, {{"20,000", "ANNA"}, {"15,000", "BOB"}, {"12,000", "CAROL"}, {"9,000", "DAN"}, {"5,001", ""}}},
    };
    for (const Case& c : cases) {
        const HiScorePlacement p = placeNewScore(sampleTable(), c.score);
        EXPECT_EQ(p.intHiPlace, c.place) << c.score;
        EXPECT_EQ(asPairs(p.rows), c.rows) << c.score;
    }
}

TEST(HiScorePlacement, ComparesWithTheWholeNumberOfAStoredScore) {
    HiScores s = sampleTable();
    // Rounded to 20,000, it ties with a new 20,000, which therefore goes to place 2. Compared
    // unrounded, 20,000 would beat 19,999.6 and take place 1.
    s.dblHiScore[0] = 19999.6; // a hand-edited file: counts as 20,000
    EXPECT_EQ(placeNewScore(s, 20000).intHiPlace, 2);
    EXPECT_EQ(placeNewScore(s, 20001).intHiPlace, 1);
}

TEST(HiScorePlacement, TheDefaultTableTakesANewScoreAtTheTopAndShowsZeros) {
    const HiScorePlacement p = placeNewScore(defaultHiScores(), 350);
    EXPECT_EQ(p.intHiPlace, 1);
    EXPECT_EQ(asPairs(p.rows),
              (Rows{{"350", ""}, {"0", "No Name"}, {"0", "No Name"}, {"0", "No Name"}, {"0", "No Name"}}));
}

// Unlike the rows made for a new score, where a zero reads "0", these leave the score blank and
// still show the name.
TEST(HiScorePlacement, TheTableWithoutANewScoreShowsZeroScoresEmpty) {
    HiScores s = sampleTable();
    s.dblHiScore[3] = 0;
    s.dblHiScore[4] = 0;
    s.strHiName[4] = "No Name";
    EXPECT_EQ(asPairs(shownRows(s)),
              (Rows{{"20,000", "ANNA"}, {"15,000", "BOB"}, {"12,000", "CAROL"}, {"", "DAN"}, {"", "No Name"}}));
}

class HiScoreTakeBack : public test::ScoresFolder {};

TEST_F(HiScoreTakeBack, TheRowsComeBackAsTheTableAndSurviveTheFile) {
    HiScores s = sampleTable();
    HiScorePlacement p = placeNewScore(s, 12000);
    // intHiPlace counts from 1, the rows from 0.
    p.rows[static_cast<std::size_t>(p.intHiPlace - 1)].name = shownName("zoë");
    takeBackRows(s, p.rows);
    EXPECT_EQ(s.dblHiScore, (std::array<double, 5>{20000, 15000, 12000, 12000, 9000}));
    EXPECT_EQ(s.strHiName, (std::array<std::string, 5>{"ANNA", "BOB", "CAROL", "ZO\xc3\x8b", "DAN"}));
    // The low score follows the new fifth row, now that 5,000 has dropped out; the high run is not
    // touched by taking rows back.
    EXPECT_EQ(s.dblLowHiScore, 9000);
    EXPECT_EQ(s.intHiRun, 9);

    writeHiScores(scoresFile(dir), s);
    const HiScores back = readHiScores(scoresFile(dir));
    EXPECT_EQ(back.dblHiScore, s.dblHiScore);
    EXPECT_EQ(back.strHiName, s.strHiName);
    EXPECT_EQ(back.dblLowHiScore, 9000);
    EXPECT_EQ(back.intHiRun, 9);
}

// Taking back rows must clear isDefault, or the table would still count as one without scores.
// Four rows stay at zero, so the low score does too.
TEST_F(HiScoreTakeBack, AFirstScoreOnTheDefaultTableShowsOnTheGameWindow) {
    HiScores s = defaultHiScores();
    HiScorePlacement p = placeNewScore(s, 2500);
    p.rows[0].name = "ANN";
    takeBackRows(s, p.rows);
    EXPECT_FALSE(s.isDefault);
    EXPECT_EQ(hiScoreLabel(s), "2,500");
    EXPECT_EQ(s.dblHiScore, (std::array<double, 5>{2500, 0, 0, 0, 0}));
    EXPECT_EQ(s.dblLowHiScore, 0);
}

TEST(HiScoreName, TypedNamesShowInCapitals) {
    // In this range a capital lies 0x20 below its small letter, but not for all: the same shift
    // would turn ÷ into × and ÿ into ß. The lone lead byte has no second byte to look at and must
    // pass through unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"ann-marie 2", "ANN-MARIE 2"},
        {"jos\xc3\xa9 \xc3\xa0\xc3\xbe", "JOS\xc3\x89 \xc3\x80\xc3\x9e"}, // é à þ
        {"\xc3\x9f\xc3\xbf\xc3\xb7", "\xc3\x9f\xc3\xbf\xc3\xb7"},         // ß ÿ ÷ have no capital
        {"\xe2\x82\xac", "\xe2\x82\xac"},                                 // € untouched
        {"\xc3", "\xc3"},                                                 // a cut sequence
    };
    for (const auto& [typed, shown] : cases) EXPECT_EQ(shownName(typed), shown) << typed;
}

} // namespace
} // namespace merlonia
