#include "core/scores/hiscore_keeper.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <utility>

#include "core/files/file_messages.h"
#include "core/game/game_model.h"
#include "core/game/round_screen.h"
#include "core/scores/scores_file.h"
#include "ports/dialogs.h"

namespace merlonia {

namespace {

// Why the scores file failed the game, in a box the player dismisses.
void tell(Dialogs& dialogs, const std::string& text) { dialogs.messageBox(text, Buttons::Ok, Icon::None, "Merlonia"); }

bool sameTable(const HiScores& a, const HiScores& b) {
    return a.dblHiScore == b.dblHiScore && a.strHiName == b.strHiName && a.intHiRun == b.intHiRun;
}

} // namespace

bool saveUnsavedScores(const std::filesystem::path& folder, GameModel& model, LockWait wait) {
    if (!model.unsavedScores.any()) return false;
    const FolderLock lock(folder, wait);
    if (lock.busy()) return true;
    try {
        model.hiScores = writeHiScoreEntries(scoresFile(folder), model.hiScores, model.unsavedScores.entries);
        model.unsavedScores = {};
    } catch (const std::system_error&) {
        return true;
    }
    return false;
}

HiScoreKeeper::HiScoreKeeper(GameModel& model, RoundScreen& screen, Dialogs& dialogs, TimePort& time,
                             std::string writableFolder)
    : m(model), m_screen(screen), m_dialogs(dialogs), m_writableFolder(std::move(writableFolder)),
      m_turn(time, m_writableFolder) {}

void HiScoreKeeper::subReadHiScore() {
    HiScores scores;
    try {
        scores = readHiScores(scoresFile(m_writableFolder));
    } catch (const std::system_error& error) {
        // A file we cannot use (a folder in its place, no permission) still
        // leaves a table to play against; the player hears why, and it is
        // written again at the game's end if it can be.
        scores = defaultHiScores();
        tell(m_dialogs, error.what());
    }
    if (m.unsavedScores.any()) scores = withUnsaved(scores, m.unsavedScores, m.hiScores.intHiRun);
    showHiScores(scores);
}

void HiScoreKeeper::gameEnds() {
    saveUnsavedScores(m_writableFolder, m, LockWait::None);
    // Another copy holding the lock is in the few milliseconds of its save;
    // the file is replaced whole by a rename, so what is read meanwhile is
    // still a whole table (the one before that save), and the window's
    // thread does not wait for it. The save of a new score enters it into
    // whatever the table on disk is by then.
    const FolderLock lock(m_writableFolder, LockWait::None);
    HiScores onDisk;
    try {
        onDisk = readHiScores(scoresFile(m_writableFolder));
    } catch (const std::system_error&) {
        // The player heard of it at the start; the table held is judged.
        return;
    }
    onDisk = withUnsaved(onDisk, m.unsavedScores, m.hiScores.intHiRun);
    // The high run this game raised is not on disk yet.
    onDisk.intHiRun = std::max(onDisk.intHiRun, m.hiScores.intHiRun);
    if (!sameTable(onDisk, m.hiScores)) showHiScores(onDisk);
}

void HiScoreKeeper::showHiScores(const HiScores& scores) {
    m.hiScores = scores;
    m.shown.setHiRun(scores.intHiRun);
    m.shown.setTopEntry(scores);
    m_screen.redrawPanel(false);
}

void HiScoreKeeper::subNewHiRun() {
    // The game goes on whatever the disk says.
    m.unsavedScores.highRun = true;
    subSaveHiScores();
}

HiScorePlacement HiScoreKeeper::screenOpens() {
    m.intCardsDealt = 0;
    if (m.intNewHiScore != 1) return {.intHiPlace = 0, .rows = shownRows(m.hiScores)};
    HiScorePlacement placement = placeNewScore(m.hiScores, m.score.lngScore);
    m.intHiPlace = static_cast<std::int16_t>(placement.intHiPlace);
    return placement;
}

void HiScoreKeeper::tableTaken(const HiScoreRows& rows) {
    // However the screen went (Ok, Enter, its frame, the game window closed,
    // the program ending), the new row keeps the name as typed, even none.
    takeBackRows(m.hiScores, rows);
    m.shown.setTopEntry(m.hiScores);
    m_screen.redrawPanel(false);
    // The entry screen's row is the new score; another copy of the game may
    // have saved since this one read the table, so that row is entered into
    // the table on disk and the labels show what was saved.
    const int row = m.intHiPlace - 1;
    if (row >= 0 && row < kHiScoreCount) {
        const auto i = static_cast<std::size_t>(row);
        m.unsavedScores.entries.push_back({m.hiScores.dblHiScore[i], m.hiScores.strHiName[i]});
    }
    m.unsavedScores.highRun = true;
    // A disk that refuses the file costs the saved table, not the one in
    // memory: the game goes on with it, and it is written at the next chance.
    subSaveHiScores();
    m.round.intGameOver = 0;
    m.score.lngScore = 0;
}

void HiScoreKeeper::screenClosed() {
    m.intStackEnabled = 1;
    m.intNewHiScore = 1;
    m.round.intGameOver = 0;
}

void HiScoreKeeper::subSaveHiScores() {
    m_turn.run([this] { writeUnsaved(); });
}

void HiScoreKeeper::writeUnsaved() {
    if (!m.unsavedScores.any()) return;
    const bool table = !m.unsavedScores.entries.empty();
    const auto file = scoresFile(m_writableFolder);
    try {
        const HiScores held = m.hiScores;
        const HiScores saved = writeHiScoreEntries(file, held, m.unsavedScores.entries);
        m.unsavedScores = {};
        // Only another copy of the game's save changes what a high run's
        // save shows; the labels of a table that was not read stay as they are.
        if (table || !sameTable(saved, held)) showHiScores(saved);
    } catch (const std::system_error& error) {
        tell(m_dialogs, cannotSaveMessage(table ? Saved::HighScores : Saved::HighRun, file, error));
    }
}

} // namespace merlonia
