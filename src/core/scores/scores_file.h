#pragma once
// Scores.log: the five best scores, their players' names and the best high
// run, kept in the program folder as five fixed 48-byte records, best first.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/text/translate.h"

namespace merlonia {

inline constexpr int kHiScoreCount = 5;
inline constexpr const char* kNoName = MERLONIA_TRANSLATE_NOOP("Scores", "No Name");

struct HiScores {
    std::array<double, kHiScoreCount> dblHiScore{};
    std::array<std::string, kHiScoreCount> strHiName{}; // UTF-8
    double dblLowHiScore = 0; // the fifth score: a final score must beat it to enter the table
    std::int16_t intHiRun = 0;
    bool isDefault = false; // nothing usable was read: the window shows a top score of "0"
};

// A final score the high-score screen entered, with the name typed.
struct HiScoreEntry {
    double score = 0;
    std::string name; // UTF-8
};

// What the player earned that the disk has not taken yet (a full disk, or
// another copy holding the folder's lock): kept for the whole run of the
// program and written at the next chance.
struct UnsavedScores {
    std::vector<HiScoreEntry> entries; // in the order they were entered
    bool highRun = false;              // the table's high run
    bool any() const { return highRun || !entries.empty(); }
};

// The table shown when the file holds nothing usable.
HiScores defaultHiScores();

// Scores.log of folder, whatever the letter case of the name on disk.
std::filesystem::path scoresFile(const std::filesystem::path& folder);

// The bytes of a Scores.log as a table. Only the first five records are
// looked at. clean says the bytes are a table as the game writes it: whole
// records, at most five, every score and the high run a number. An empty file
// is clean (it is the default table); one that is not clean reads as the
// default table when a field fails, as the game always has.
struct ParsedHiScores {
    HiScores table;
    bool clean = false;
};
ParsedHiScores parseHiScores(const std::string& bytes);

// subReadHiScore: reads the table, creating a missing file empty. A score or
// the high run that is not a number gives the default table (the file is not
// rewritten). Throws FileError (a std::system_error) when the file cannot be
// opened or is not a regular file.
HiScores readHiScores(const std::filesystem::path& file);

// The table on disk with one more score entered: below every score it does
// not beat, and not at all when it beats none of the five. The high run is the
// larger of the two.
HiScores enterScore(const HiScores& onDisk, double score, const std::string& name, std::int16_t run);

// Both writers hold the folder's lock from reading the file to renaming the
// new one over it, and read the file again first: another copy of the game
// may have saved since this one read the table. Over a file that does not read
// cleanly they first keep its bytes as "<file>.bad", so a damaged table is
// never lost for good, and then write what the game holds, so that the file
// reads cleanly from then on and the copy stays as it was.
// Both return the table now on disk and throw FileError when they cannot
// write.
//
// subNewHiRun: writes record 1 alone. Over a clean file only its high run is
// raised; its best score and name stay, whoever wrote them. Over one that is
// not, record 1 is all the file holds afterwards, as after an empty file.
HiScores writeNewHiRun(const std::filesystem::path& file, const HiScores& scores);

// subSaveHiScores: writes all five records. With newRow (0-based), the score
// and name of that row are entered into the clean table on disk; without it,
// scores is written as it stands.
HiScores writeHiScores(const std::filesystem::path& file, const HiScores& scores,
                       std::optional<int> newRow = std::nullopt);

// subSaveHiScores for entries the disk has not taken yet, perhaps of several
// games: each is entered, in order, into the clean table on disk, with the
// larger high run; over a file that is not clean, scores (which holds them)
// is written as it stands. Without entries it is writeNewHiRun.
HiScores writeHiScoreEntries(const std::filesystem::path& file, const HiScores& scores,
                             const std::vector<HiScoreEntry>& entries);

// scores with the unsaved entries entered and the unsaved high run kept: the
// table on disk as the game will write it.
HiScores withUnsaved(HiScores scores, const UnsavedScores& unsaved, std::int16_t heldRun);

// The game window's labels LbHiScore, LbHiName and LbHiRun.
std::string hiScoreLabel(const HiScores& scores);
std::string hiNameLabel(const HiScores& scores);
std::string hiRunLabel(const HiScores& scores);

} // namespace merlonia
