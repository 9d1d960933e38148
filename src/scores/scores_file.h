#pragma once
// Scores.log: the five best scores, their players' names and the best high
// run, kept in the program folder as five fixed 48-byte records, best first.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace merlonia {

inline constexpr int kHiScoreCount = 5;
inline constexpr const char* kNoName = "No Name";

struct HiScores {
    std::array<double, kHiScoreCount> dblHiScore{};
    std::array<std::string, kHiScoreCount> strHiName{};  // UTF-8
    double dblLowHiScore = 0;  // the fifth score: a final score must beat it to enter the table
    std::int16_t intHiRun = 0;
    bool isDefault = false;  // nothing usable was read: the window shows a top score of "0"
};

// The table shown when the file holds nothing usable.
HiScores defaultHiScores();

// Scores.log of folder, whatever the letter case of the name on disk.
std::filesystem::path scoresFile(const std::filesystem::path& folder);

// subReadHiScore: reads the table, creating a missing file empty. A score or
// the high run that is not a number gives the default table (the file is not
// rewritten). Throws std::system_error when the file cannot be opened.
HiScores readHiScores(const std::filesystem::path& file);

// subNewHiRun: writes record 1 alone (best score, high run, best name).
void writeNewHiRun(const std::filesystem::path& file, const HiScores& scores);

// subSaveHiScores: writes all five records.
void writeHiScores(const std::filesystem::path& file, const HiScores& scores);

// The game window's labels LbHiScore, LbHiName and LbHiRun.
std::string hiScoreLabel(const HiScores& scores);
std::string hiNameLabel(const HiScores& scores);
std::string hiRunLabel(const HiScores& scores);

} // namespace merlonia
