#include "scores/scores_file.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "flow/number_format.h"
#include "platform/files.h"

namespace merlonia {

namespace {

constexpr std::size_t kRecordLength = 48;
constexpr std::size_t kScoreOffset = 0, kScoreWidth = 6;
constexpr std::size_t kRunOffset = 6, kRunWidth = 2;
constexpr std::size_t kNameOffset = 8, kNameWidth = 10;
constexpr std::size_t kReservedWidth = 30;

// The largest values the fields can hold.
constexpr double kMaxStoredScore = 999999;
constexpr int kMaxStoredRun = 99;

// A field holds a number only when something other than spaces is in it:
// the shown-number parser reads an empty text as 0, which a score read from
// the file must not be.
std::optional<double> fieldNumber(const std::string& record, std::size_t offset, std::size_t width) {
    const std::string text = trimSpaces(record.substr(offset, width));
    if (text.empty()) return std::nullopt;
    return parseShownNumber(text);
}

// A score of a million or more does not fit its six characters. Storing the
// largest value that fits keeps it at the top of the table, where cutting
// digits off would drop it to a tenth or less; a negative or fractional value
// (only ever from a hand-edited file) is stored as the whole number nearest
// that the field can hold.
std::string scoreField(double score) {
    const double clamped = std::isfinite(score) ? std::clamp(std::nearbyint(score), 0.0, kMaxStoredScore) : 0.0;
    return padField(std::to_string(static_cast<long>(clamped)), kScoreWidth);
}

// Likewise a high run over 99 is stored as 99.
std::string runField(std::int16_t run) {
    return padField(std::to_string(std::clamp<int>(run, 0, kMaxStoredRun)), kRunWidth);
}

std::string encodeRecord(double score, std::int16_t run, const std::string& name) {
    return scoreField(score) + runField(run) + padField(utf8ToLatin1(name), kNameWidth) +
           std::string(kReservedWidth, '\0');
}

} // namespace

HiScores defaultHiScores() {
    HiScores scores;
    scores.strHiName.fill(kNoName);
    scores.isDefault = true;
    return scores;
}

std::filesystem::path scoresFile(const std::filesystem::path& folder) { return findFile(folder, "Scores.log"); }

HiScores readHiScores(const std::filesystem::path& file) {
    // Reading record 1 first creates a missing file, so its length is known.
    const std::string first = readRecord(file, kRecordLength, 1);
    const std::uintmax_t length = fileLength(file).value_or(0);

    // A file shorter than the table is what a first game leaves behind: its
    // high run writes record 1 alone. Records wholly past the end therefore
    // read as empty entries, so record 1 and its high run survive; only a file
    // without even record 1 (an empty one) is the default table. A record cut
    // short is read as it is, zero-filled, which usually fails to the default.
    if (length == 0) return defaultHiScores();

    HiScores scores;
    for (int n = 1; n <= kHiScoreCount; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        if (i * kRecordLength >= length) {
            scores.dblHiScore[i] = 0;
            scores.strHiName[i] = kNoName;
            continue;
        }
        const std::string record = n == 1 ? first : readRecord(file, kRecordLength, n);
        const auto score = fieldNumber(record, kScoreOffset, kScoreWidth);
        if (!score) return defaultHiScores();
        scores.dblHiScore[i] = *score;
        scores.strHiName[i] = latin1ToUtf8(trimSpaces(record.substr(kNameOffset, kNameWidth)));
        if (n == 1) {
            const auto run = fieldNumber(record, kRunOffset, kRunWidth);
            if (!run) return defaultHiScores();
            // Two characters hold at most "99" or "-9", so the rounded value fits.
            scores.intHiRun = static_cast<std::int16_t>(std::nearbyint(*run));
        }
    }
    scores.dblLowHiScore = scores.dblHiScore[kHiScoreCount - 1];
    return scores;
}

void writeNewHiRun(const std::filesystem::path& file, const HiScores& scores) {
    writeRecords(file, kRecordLength, 1, encodeRecord(scores.dblHiScore[0], scores.intHiRun, scores.strHiName[0]));
}

void writeHiScores(const std::filesystem::path& file, const HiScores& scores) {
    // The high run goes into every record though only record 1's is read.
    std::string records;
    for (int i = 0; i < kHiScoreCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        records += encodeRecord(scores.dblHiScore[k], scores.intHiRun, scores.strHiName[k]);
    }
    writeRecords(file, kRecordLength, 1, records);
}

std::string hiScoreLabel(const HiScores& scores) {
    return scores.isDefault ? "0" : formatGrouped(scores.dblHiScore[0]);
}

std::string hiNameLabel(const HiScores& scores) { return scores.strHiName[0]; }

std::string hiRunLabel(const HiScores& scores) { return std::to_string(scores.intHiRun); }

} // namespace merlonia
