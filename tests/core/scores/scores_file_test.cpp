/*
 * Scores.log is read, written and merged here as five 48-byte records: score in 6 bytes, high run
 * in 2, name in 10, then 30 reserved bytes. parseHiScores turns bytes into a table and a flag for
 * whether they were in order; readHiScores does so from disk. Saving goes through writeNewHiRun
 * for record 1 or writeHiScores for the whole table, and both take into account what the file
 * holds by then. The tests compare raw bytes as well as tables, since other copies of the game
 * share the file.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "core/scores/scores_file.h"
#include "scores_fixture.h"

namespace merlonia {
namespace {

using test::record;

class ScoresFileTest : public test::ScoresFolder {
protected:
    // The irregular records are there on purpose: record 2 has a high run of its own and spaces
    // around and inside its name, record 4 has an empty name. Tests that replace a record count on
    // each being 48 bytes long.
    std::string goodTable() {
        return record("20000", "7", "ANNA") + record("15000", "3", "  BO B ") + record("12000", "7", "CAROL") +
               record("9000", "7", "") + record("5000", "7", "EVE");
    }
};

// A default table must be the default in every field, so that a failed read leaves nothing of the
// records parsed before the failure.
void expectDefault(const HiScores& s) {
    EXPECT_TRUE(s.isDefault);
    for (int i = 0; i < kHiScoreCount; ++i) {
        EXPECT_EQ(s.dblHiScore[static_cast<std::size_t>(i)], 0) << i;
        EXPECT_EQ(s.strHiName[static_cast<std::size_t>(i)], "No Name") << i;
    }
    EXPECT_EQ(s.dblLowHiScore, 0);
    EXPECT_EQ(s.intHiRun, 0);
}

TEST_F(ScoresFileTest, AMissingFileIsCreatedEmptyAndReadsAsTheDefaultTable) {
    const HiScores s = readHiScores(scoresFile(dir));
    expectDefault(s);
    EXPECT_EQ(hiScoreLabel(s), "0");
    EXPECT_EQ(hiNameLabel(s), "No Name");
    EXPECT_EQ(hiRunLabel(s), "0");
    // Creating the file writes no default records into it; an empty file already reads as the
    // default table.
    EXPECT_EQ(fileLength(dir / "Scores.log"), 0u);
    // Reading again leaves the empty file empty.
    expectDefault(readHiScores(scoresFile(dir)));
    EXPECT_EQ(fileLength(dir / "Scores.log"), 0u);
}

TEST_F(ScoresFileTest, ReadsAFullTableWhateverTheNameOnDiskLooksLike) {
    // The name differs from Scores.log in case only, and scoresFile has to find this file rather
    // than name a second one beside it.
    put(goodTable(), "scores.LOG");
    const HiScores s = readHiScores(scoresFile(dir));
    EXPECT_FALSE(s.isDefault);
    EXPECT_EQ(s.dblHiScore, (std::array<double, 5>{20000, 15000, 12000, 9000, 5000}));
    // Only spaces are trimmed, inner ones stay; an empty name stays empty.
    EXPECT_EQ(s.strHiName, (std::array<std::string, 5>{"ANNA", "BO B", "CAROL", "", "EVE"}));
    EXPECT_EQ(s.dblLowHiScore, 5000);
    EXPECT_EQ(s.intHiRun, 7); // record 1's, not record 2's 3
    EXPECT_EQ(hiScoreLabel(s), "20,000");
    EXPECT_EQ(hiNameLabel(s), "ANNA");
    EXPECT_EQ(hiRunLabel(s), "7");
}

// Five valid records of zero are a real table, not the default one. The label tells them apart:
// empty here, "0" for the default table.
TEST_F(ScoresFileTest, ATopScoreOfZeroShowsAnEmptyLabel) {
    const HiScores s = parseHiScores(record("0", "0", "ZED") + record("0", "0", "") + record("0", "0", "") +
                                     record("0", "0", "") + record("0", "0", ""))
                           .table;
    EXPECT_FALSE(s.isDefault);
    EXPECT_EQ(hiScoreLabel(s), "");
    EXPECT_EQ(hiNameLabel(s), "ZED");
}

// The five scores and the high run of record 1 must be numbers. A single bad field discards the
// whole table, including the good records before it.
TEST_F(ScoresFileTest, AFieldThatIsNotANumberGivesTheDefaultTableAndLeavesTheFile) {
    struct Case {
        const char* what;
        int n; // record 1..5
        std::string score;
        std::string run;
    };
    // The C library's strtod would accept "nan", "inf" and "0x1A" and stop quietly at the letter
    // in "12a", so a check built on it alone would let these through. Strings with zero bytes are
    // given their length, because a plain literal would end at the first zero.
    const Case cases[] = {
        {"letters in record 3", 3, "ABC", "7"},
        {"digits then a letter", 3, "12a", "7"},
        {"only spaces", 5, "", "7"},
        {"zero bytes", 2, std::string(6, '\0'), "7"},
        {"digits then zero bytes", 4, std::string("12\0\0\0\0", 6), "7"},
        {"inner space", 2, "1 2", "7"},
        {"hex", 2, "0x1A", "7"},
        {"not a number", 2, "nan", "7"},
        {"infinite", 2, "inf", "7"},
        {"run of record 1 a letter", 1, "20000", "x"},
        {"run of record 1 empty", 1, "20000", ""},
        {"run of record 1 zero bytes", 1, "20000", std::string(2, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string table = goodTable();
        // Record n starts at byte (n - 1) * 48, so record 3 covers bytes 96 to 143.
        table.replace(static_cast<std::size_t>(c.n - 1) * 48, 48, record(c.score, c.run, "X"));
        const ParsedHiScores parsed = parseHiScores(table);
        expectDefault(parsed.table);
        EXPECT_FALSE(parsed.clean);
    }
    // Read from disk, the damaged file stays as it was.
    std::string table = goodTable();
    table.replace(2 * 48, 48, record("ABC", "7", "X"));
    put(table);
    expectDefault(readHiScores(scoresFile(dir)));
    EXPECT_EQ(slurp(), table);
}

TEST_F(ScoresFileTest, FieldsThatAreNeverCheckedDoNotFailTheRead) {
    std::string table = goodTable();
    table.replace(48, 48, record("15000", "??", std::string("\xff\x01 x", 4)));
    // The reserved bytes of record 4 start at 3 * 48 + 18 = 162, after its 6 + 2 + 10 bytes of
    // fields.
    table.replace(3 * 48 + 18, 30, std::string(30, 'r')); // reserved bytes
    const HiScores s = parseHiScores(table).table;
    EXPECT_FALSE(s.isDefault);
    EXPECT_EQ(s.strHiName[1], "\xc3\xbf\x01 x");
    EXPECT_EQ(s.intHiRun, 7);
}

TEST_F(ScoresFileTest, AFirstGamesHighRunLeavesOneRecordThatReadsBackWithEmptyEntries) {
    const auto file = scoresFile(dir);
    HiScores s = readHiScores(file);
    s.dblHiScore[0] = 1234;
    s.intHiRun = 5;
    s.strHiName[0] = "ANN";
    // A high run saves record 1 only, so the file is 48 bytes long afterwards. Reading must accept
    // a file that ends on a record boundary and fill the other four entries with zero and "No
    // Name".
    writeNewHiRun(file, s);
    EXPECT_EQ(slurp(), record("1234", "5", "ANN"));

    const HiScores back = readHiScores(file);
    EXPECT_FALSE(back.isDefault);
    EXPECT_EQ(back.dblHiScore, (std::array<double, 5>{1234, 0, 0, 0, 0}));
    EXPECT_EQ(back.strHiName, (std::array<std::string, 5>{"ANN", "No Name", "No Name", "No Name", "No Name"}));
    EXPECT_EQ(back.intHiRun, 5);
    EXPECT_EQ(back.dblLowHiScore, 0);
    EXPECT_EQ(hiScoreLabel(back), "1,234");
}

TEST_F(ScoresFileTest, ANewHighRunRewritesRecordOneAlone) {
    put(goodTable());
    HiScores s = readHiScores(scoresFile(dir));
    s.intHiRun = 12;
    s.dblHiScore[1] = 1; // not record 1: must not be written
    writeNewHiRun(scoresFile(dir), s);
    std::string expected = goodTable();
    expected.replace(0, 48, record("20000", "12", "ANNA"));
    EXPECT_EQ(slurp(), expected);
    // No temporary file may stay behind in the folder after a save.
    EXPECT_FALSE(fs::exists(dir / "Scores.log.tmp"));
}

TEST_F(ScoresFileTest, SavingWritesTheFiveRecordsByteForByte) {
    HiScores s;
    s.dblHiScore = {123456, 20000, 7, 0, 0};
    s.strHiName = {"ANNA", "", "JOS\xc3\x89", "ABCDEFGHIJKL", "No Name"};
    s.intHiRun = 42;
    writeHiScores(scoresFile(dir), s);
    const std::string z30(30, '\0');
    // The fields have no separator: 123456 and 42 fill theirs completely and run together. All
    // five records carry the same high run, É takes one byte as 0xC9, and the twelve-letter name
    // is cut to ten.
    const std::string expected = std::string("12345642ANNA      ") + z30 + "20000 42          " + z30 +
                                 "7     42JOS\xc9      " + z30 + "0     42ABCDEFGHIJ" + z30 + "0     42No Name   " +
                                 z30;
    ASSERT_EQ(expected.size(), 240u);
    EXPECT_EQ(slurp(), expected);

    // The empty name comes back empty, not "No Name"; é survives in Latin-1;
    // the long name comes back cut.
    const HiScores back = readHiScores(scoresFile(dir));
    EXPECT_EQ(back.strHiName, (std::array<std::string, 5>{"ANNA", "", "JOS\xc3\x89", "ABCDEFGHIJ", "No Name"}));
    EXPECT_EQ(back.dblHiScore, s.dblHiScore);
    EXPECT_EQ(back.intHiRun, 42);
}

TEST_F(ScoresFileTest, ValuesTooLongForTheirFieldsAreStoredAsTheLargestThatFits) {
    struct Case {
        double score;
        std::int16_t run;
        const char* fields; // the first eight bytes written
    };
    // Six digits hold at most 999999 and two at most 99; anything larger is stored as that limit
    // and anything negative as 0. Cutting digits off instead would turn 1000000 into 100000.
    const Case cases[] = {
        {999999, 99, "99999999"}, {1000000, 100, "99999999"}, {123456789, 32767, "99999999"},
        {-5, -3, "0     0 "},     {12.5, 7, "12    7 "}, // half to even, as the game rounds
        {13.5, 7, "14    7 "},
    };
    for (const Case& c : cases) {
        // A save looks at what is on disk, so the 999999 and 99 of an earlier case would otherwise
        // mix with the next one's values.
        fs::remove(dir / "Scores.log");
        HiScores s = defaultHiScores();
        s.dblHiScore[0] = c.score;
        s.intHiRun = c.run;
        writeNewHiRun(scoresFile(dir), s);
        EXPECT_EQ(slurp().substr(0, 8), c.fields) << c.score;
    }
}

TEST_F(ScoresFileTest, AHugeScoreReadFromAHandEditedFileStillShows) {
    // Four characters fit the score field easily but stand for a number of 100 digits, about 133
    // characters with the thousands commas. The label must not be built in a small fixed buffer.
    put(record("9e99", "1", "BIG"));
    const HiScores s = readHiScores(scoresFile(dir));
    EXPECT_EQ(s.dblHiScore[0], 9e99);
    EXPECT_GT(hiScoreLabel(s).size(), 100u);
}

// A file cut inside a record is treated differently from one that ends after a whole record: the
// missing bytes count as zero bytes, and these make the score field invalid instead of leaving an
// empty entry.
TEST_F(ScoresFileTest, APartRecordIsReadZeroFilled) {
    // Record 2's score field cut short: "12 " then zero bytes is not a number.
    put(goodTable().substr(0, 48) + "12 ");
    expectDefault(readHiScores(scoresFile(dir)));
}

TEST_F(ScoresFileTest, GarbageOfAnyLengthReadsWithoutHarm) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    for (std::size_t length = 1; length <= 300; length += 7) {
        std::string garbage(length, '\0');
        for (char& c : garbage) c = static_cast<char>(byte(random));
        // Half the files keep a valid record 1 so the later records are parsed too.
        if (length % 2 == 1 && length >= 48) garbage.replace(0, 48, record("100", "1", "A"));
        put(garbage);
        const HiScores s = readHiScores(scoresFile(dir));
        // Either outcome is allowed for random bytes, but a table marked as default must be so in
        // all its fields.
        if (s.isDefault) expectDefault(s);
        (void)hiScoreLabel(s);
        // Reading never repairs or empties a damaged file; the player's bytes stay until a save.
        EXPECT_EQ(slurp(), garbage);
    }
}

TEST_F(ScoresFileTest, AFolderInPlaceOfTheFileIsReportedByName) {
    fs::create_directories(dir / "Scores.log");
    // Reading and both ways of saving must fail with the same message, which carries the full path
    // so that the player can find the folder.
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { readHiScores(scoresFile(dir)); }, [&] { writeNewHiRun(scoresFile(dir), defaultHiScores()); },
             [&] { writeHiScores(scoresFile(dir), defaultHiScores(), 0); }}) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const std::system_error& error) {
            EXPECT_EQ(std::string(error.what()), "The file " + (dir / "Scores.log").string() +
                                                     " is a folder, not a file, so Merlonia cannot use it.");
        }
    }
}

// A table as another copy of the game left it, and one more score for it.
HiScores withEntry(HiScores table, std::size_t row, double score, const std::string& name) {
    // The row is overwritten in place: nothing moves down and dblLowHiScore is not updated. The
    // table is a copy, so the caller's own stays as it was.
    table.dblHiScore[row] = score;
    table.strHiName[row] = name;
    return table;
}

TEST_F(ScoresFileTest, ASaveEntersItsScoreIntoTheTableAnotherCopySavedMeanwhile) {
    put(goodTable());
    const HiScores loaded = readHiScores(scoresFile(dir));
    // Another copy saves 16,000 for ZOE; this one then saves 13,000 for MAX
    // into the table it read, as row 3.
    put(record("20000", "9", "ANNA") + record("16000", "9", "ZOE") + record("15000", "9", "BO B") +
        record("12000", "9", "CAROL") + record("9000", "9", "X"));
    HiScores mine = loaded;
    mine.dblHiScore = {20000, 15000, 13000, 12000, 9000};
    mine.strHiName = {"ANNA", "BO B", "MAX", "CAROL", ""};
    // Row 2, counted from 0, marks the one new entry. It alone is entered into the table now on
    // disk, where 13,000 goes below 15,000 and pushes out the 9,000. Writing all of mine would
    // lose ZOE's 16,000.
    const HiScores saved = writeHiScores(scoresFile(dir), mine, 2);
    EXPECT_EQ(saved.dblHiScore, (std::array<double, 5>{20000, 16000, 15000, 13000, 12000}));
    EXPECT_EQ(saved.strHiName, (std::array<std::string, 5>{"ANNA", "ZOE", "BO B", "MAX", "CAROL"}));
    EXPECT_EQ(saved.intHiRun, 9) << "the longer high run of the two";
    EXPECT_EQ(saved.dblLowHiScore, 12000);
    EXPECT_EQ(readHiScores(scoresFile(dir)).strHiName, saved.strHiName);
    // The file on disk was in order, so replacing it leaves no copy.
    EXPECT_FALSE(fs::exists(dir / "Scores.log.bad"));

    // An equal score goes below the one there; one that beats none is not entered.
    EXPECT_EQ(enterScore(saved, 12000, "EQ", 0).strHiName[4], "CAROL");
    // A tie with MAX at place 4 goes to place 5 and CAROL drops out. The 12,000 above ties with
    // the fifth entry, has no place below it and is therefore left out.
    EXPECT_EQ(enterScore(saved, 13000, "EQ", 0).strHiName[4], "EQ");
    EXPECT_EQ(enterScore(saved, 100, "LOW", 0).dblHiScore, saved.dblHiScore);

    // A high run alone keeps the other copy's record 1 and raises only the run.
    HiScores stale = loaded;
    // This table is older than the file and still has BO B in second place. Only its high run of
    // 11, longer than the 9 on disk, may reach the file.
    stale.intHiRun = 11;
    writeNewHiRun(scoresFile(dir), stale);
    EXPECT_EQ(slurp().substr(0, 48), record("20000", "11", "ANNA"));
    EXPECT_EQ(readHiScores(scoresFile(dir)).strHiName[1], "ZOE");
}

TEST_F(ScoresFileTest, AFileThatDidNotReadCleanlyIsKeptAsBadBeforeTheFirstSaveOverIt) {
    struct Case {
        const char* what;
        std::string bytes;
        bool kept;
    };
    const std::string table = goodTable();
    // A file counts as damaged when a checked field is bad, when it ends inside a record (byte 100
    // is four bytes into record 3) or when bytes follow the fifth record. Record 1 alone and an
    // empty file are what the game itself leaves behind, so neither is copied.
    const Case cases[] = {
        {"a letter in a score", table.substr(0, 96) + record("12a", "7", "X") + table.substr(144), true},
        {"a record cut short", table.substr(0, 100), true},
        {"more than five records", table + "trailing text\n", true},
        {"a whole table", table, false},
        {"record 1 alone", table.substr(0, 48), false},
        {"an empty file", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put(c.bytes);
        // Removes the copy an earlier case made, so that the check below speaks of this case only.
        fs::remove(dir / "Scores.log.bad");
        EXPECT_EQ(parseHiScores(c.bytes).clean, !c.kept);
        HiScores s = readHiScores(scoresFile(dir));
        s.intHiRun = 3;
        // The copy is made by the save, not by the read before it: the damaged bytes are kept just
        // before they are replaced.
        writeNewHiRun(scoresFile(dir), s);
        EXPECT_EQ(fs::exists(dir / "Scores.log.bad"), c.kept);
        if (c.kept) {
            EXPECT_EQ(slurp("Scores.log.bad"), c.bytes);
        }
        // The file now reads cleanly: a second save leaves the copy alone.
        writeHiScores(scoresFile(dir), withEntry(readHiScores(scoresFile(dir)), 0, 999999, "TOP"), 0);
        if (c.kept) {
            // Copying again at the second save would replace the damaged original with the table
            // written by the first.
            EXPECT_EQ(slurp("Scores.log.bad"), c.bytes);
        }
    }
    // The next damaged file replaces the old copy.
    put("garbage");
    // There is one copy at most: the newer damaged file takes the name Scores.log.bad from the
    // older.
    writeNewHiRun(scoresFile(dir), defaultHiScores());
    EXPECT_EQ(slurp("Scores.log.bad"), "garbage");
}

TEST_F(ScoresFileTest, TwoProcessesSavingAtOnceLoseNoScore) {
    // Each process enters rising scores, as many copies of the game ending
    // games at once would; the two interleave so that the best five at the
    // end come from both, and a save lost to the other's leaves a gap.
    constexpr int kSaves = 150;
    const auto file = scoresFile(dir);
    std::vector<pid_t> children;
    for (int k = 0; k < 2; ++k) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int status = 0;
            // No exception may leave the child, or it would run on into the test framework as a
            // second copy of the test program. For the same reason it ends with _exit, which skips
            // destructors and exit handlers; its status is all the parent learns.
            try {
                HiScores table = defaultHiScores();
                for (int i = 1; i <= kSaves; ++i) {
                    // As the game does: a score that does not beat the fifth
                    // it holds is not entered.
                    const double score = 10.0 * i + k;
                    // The low score comes from the table the last save returned, so it includes
                    // what the other process has saved. A process that has fallen behind skips
                    // scores until one counts again.
                    if (score <= table.dblLowHiScore) continue;
                    table = enterScore(table, score, k == 0 ? "EVEN" : "ODD", static_cast<std::int16_t>(k + 1));
                    // One process's scores end in 0 and the other's in 1, and each rises, so a
                    // score occurs only once and comparing doubles for equality finds its row.
                    int row = 0;
                    while (row < kHiScoreCount && table.dblHiScore[static_cast<std::size_t>(row)] != score) ++row;
                    // The merged table becomes the base for the next round; keeping the old one
                    // would judge later scores against a low score that is out of date.
                    table = writeHiScores(file, table, row);
                }
            } catch (...) {
                status = 1;
            }
            ::_exit(status);
        }
        children.push_back(pid);
    }
    // Both children must have ended before the file is read, or the last saves might still be
    // missing.
    for (const pid_t pid : children) {
        int status = -1;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const HiScores table = readHiScores(file);
    // The scores run to 1500 for EVEN and 1501 for ODD. If a save had overwritten the other's, one
    // of these would be missing and a lower score would have moved up.
    EXPECT_EQ(table.dblHiScore, (std::array<double, 5>{1501, 1500, 1491, 1490, 1481}));
    EXPECT_EQ(table.strHiName, (std::array<std::string, 5>{"ODD", "EVEN", "ODD", "EVEN", "ODD"}));
    // ODD saves a high run of 2 and EVEN one of 1; the longer stays, whichever process saves last.
    EXPECT_EQ(table.intHiRun, 2);
}

} // namespace
} // namespace merlonia
