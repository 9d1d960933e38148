#include "core/scores/scores_file.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/files/files.h"
#include "core/game/number_format.h"

namespace merlonia {

namespace {

constexpr std::size_t kRecordLength = 48;
constexpr std::size_t kScoreOffset = 0, kScoreWidth = 6;
constexpr std::size_t kRunOffset = 6, kRunWidth = 2;
constexpr std::size_t kNameOffset = 8, kNameWidth = 10;
constexpr std::size_t kReservedWidth = 30;
constexpr std::size_t kTableLength = kRecordLength * kHiScoreCount;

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

ParsedHiScores parseHiScores(const std::string& bytes) {
    const std::size_t length = bytes.size();
    ParsedHiScores parsed;
    parsed.clean = length % kRecordLength == 0 && length <= kTableLength;
    // A file shorter than the table is what a first game leaves behind: its
    // high run writes record 1 alone. Records wholly past the end therefore
    // read as empty entries, so record 1 and its high run survive; only a file
    // without even record 1 (an empty one) is the default table. A record cut
    // short is read as it is, zero-filled, which usually fails to the default.
    if (length == 0) {
        parsed.table = defaultHiScores();
        return parsed;
    }
    HiScores& scores = parsed.table;
    for (int n = 1; n <= kHiScoreCount; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        if (i * kRecordLength >= length) {
            scores.dblHiScore[i] = 0;
            scores.strHiName[i] = kNoName;
            continue;
        }
        std::string record = bytes.substr(i * kRecordLength, kRecordLength);
        record.resize(kRecordLength, '\0');
        const auto score = fieldNumber(record, kScoreOffset, kScoreWidth);
        const auto run = n == 1 ? fieldNumber(record, kRunOffset, kRunWidth) : std::optional<double>(0);
        if (!score || !run) return {defaultHiScores(), false};
        scores.dblHiScore[i] = *score;
        scores.strHiName[i] = latin1ToUtf8(trimSpaces(record.substr(kNameOffset, kNameWidth)));
        // Two characters hold at most "99" or "-9", so the rounded value fits.
        if (n == 1) scores.intHiRun = static_cast<std::int16_t>(std::nearbyint(*run));
    }
    scores.dblLowHiScore = scores.dblHiScore[kHiScoreCount - 1];
    return parsed;
}

HiScores readHiScores(const std::filesystem::path& file) {
    // One byte more than a table tells a file that holds more than one apart.
    return parseHiScores(readFileBounded(file, kTableLength + 1, CreateMode::Shared, OverLimit::Cut).value_or(""))
        .table;
}

HiScores enterScore(const HiScores& onDisk, double score, const std::string& name, std::int16_t run) {
    HiScores result = onDisk;
    result.intHiRun = std::max(onDisk.intHiRun, run);
    result.isDefault = false;
    std::size_t place = 0;
    while (place < kHiScoreCount && !(std::nearbyint(score) > std::nearbyint(onDisk.dblHiScore[place]))) ++place;
    if (place < kHiScoreCount) {
        for (std::size_t i = kHiScoreCount - 1; i > place; --i) {
            result.dblHiScore[i] = onDisk.dblHiScore[i - 1];
            result.strHiName[i] = onDisk.strHiName[i - 1];
        }
        result.dblHiScore[place] = score;
        result.strHiName[place] = name;
    }
    result.dblLowHiScore = result.dblHiScore[kHiScoreCount - 1];
    return result;
}

namespace {

// What the file holds now, read under the lock; a missing file is an empty one.
struct OnDisk {
    std::string bytes;
    ParsedHiScores parsed;
};

OnDisk readOnDisk(const std::filesystem::path& file) {
    OnDisk disk;
    disk.bytes = readFileBounded(file, kTableLength + 1, CreateMode::None, OverLimit::Cut).value_or("");
    disk.parsed = parseHiScores(disk.bytes);
    if (!disk.parsed.clean) keepCopy(file, saveTarget(file).string() + ".bad");
    return disk;
}

std::string tableBytes(const HiScores& scores) {
    // The high run goes into every record though only record 1's is read.
    std::string records;
    for (std::size_t i = 0; i < kHiScoreCount; ++i) {
        records += encodeRecord(scores.dblHiScore[i], scores.intHiRun, scores.strHiName[i]);
    }
    return records;
}

} // namespace

HiScores writeNewHiRun(const std::filesystem::path& file, const HiScores& scores) {
    const FolderLock lock(file.parent_path());
    const OnDisk disk = readOnDisk(file);
    std::string content = disk.bytes.substr(0, kTableLength);
    HiScores written = scores;
    if (disk.parsed.clean && !content.empty()) {
        // Record 1 as it stands, only with the longer of the two high runs.
        written = disk.parsed.table;
        written.intHiRun = std::max(written.intHiRun, scores.intHiRun);
        content.replace(kRunOffset, kRunWidth, runField(written.intHiRun));
    } else {
        // Record 1 alone, as over an empty file: the damaged rest is in the
        // copy, and the file now reads cleanly, so a later save does not
        // replace the copy with what is left of the table.
        content = encodeRecord(scores.dblHiScore[0], scores.intHiRun, scores.strHiName[0]);
    }
    replaceFile(file, content);
    return written;
}

namespace {

// All five records: the entries entered into the clean table on disk, or
// scores as it stands over one that is not clean.
HiScores writeTable(const std::filesystem::path& file, const HiScores& scores,
                    const std::vector<HiScoreEntry>& entries) {
    const FolderLock lock(file.parent_path());
    const OnDisk disk = readOnDisk(file);
    HiScores written = scores;
    if (!entries.empty() && disk.parsed.clean)
        written = withUnsaved(disk.parsed.table, {entries, true}, scores.intHiRun);
    replaceFile(file, tableBytes(written));
    return written;
}

} // namespace

HiScores writeHiScores(const std::filesystem::path& file, const HiScores& scores, std::optional<int> newRow) {
    std::vector<HiScoreEntry> entries;
    if (newRow && *newRow >= 0 && *newRow < kHiScoreCount) {
        const auto row = static_cast<std::size_t>(*newRow);
        entries.push_back({scores.dblHiScore[row], scores.strHiName[row]});
    }
    return writeTable(file, scores, entries);
}

HiScores writeHiScoreEntries(const std::filesystem::path& file, const HiScores& scores,
                             const std::vector<HiScoreEntry>& entries) {
    return entries.empty() ? writeNewHiRun(file, scores) : writeTable(file, scores, entries);
}

HiScores withUnsaved(HiScores scores, const UnsavedScores& unsaved, std::int16_t heldRun) {
    const std::int16_t run = unsaved.highRun ? std::max(scores.intHiRun, heldRun) : scores.intHiRun;
    for (const HiScoreEntry& entry : unsaved.entries) scores = enterScore(scores, entry.score, entry.name, run);
    scores.intHiRun = run;
    return scores;
}

std::string hiScoreLabel(const HiScores& scores) {
    return scores.isDefault ? "0" : formatGrouped(scores.dblHiScore[0]);
}

std::string hiNameLabel(const HiScores& scores) { return scores.strHiName[0]; }

std::string hiRunLabel(const HiScores& scores) { return std::to_string(scores.intHiRun); }

} // namespace merlonia
