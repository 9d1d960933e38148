#include "core/scores/hiscore_keeper.h"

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

} // namespace

HiScoreKeeper::HiScoreKeeper(GameModel& model, RoundScreen& screen, Dialogs& dialogs, std::string writableFolder)
    : m(model), m_screen(screen), m_dialogs(dialogs), m_writableFolder(std::move(writableFolder)) {}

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
    showHiScores(scores);
}

void HiScoreKeeper::showHiScores(const HiScores& scores) {
    m.hiScores = scores;
    m.shown.setHiRun(scores.intHiRun);
    m.shown.setTopEntry(scores);
    m_screen.redrawPanel(false);
}

void HiScoreKeeper::subNewHiRun() {
    // The game goes on whatever the disk says.
    try {
        const HiScores held = m.hiScores;
        const HiScores saved = writeNewHiRun(scoresFile(m_writableFolder), held);
        // Only another copy of the game's save changes what is shown; the
        // labels of a table that was not read stay as they are.
        if (saved.dblHiScore != held.dblHiScore || saved.strHiName != held.strHiName ||
            saved.intHiRun != held.intHiRun) {
            showHiScores(saved);
        }
    } catch (const std::system_error& error) {
        tell(m_dialogs, cannotSaveMessage(Saved::HighRun, scoresFile(m_writableFolder), error));
    }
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
    // A disk that refuses the file costs the saved table, not the one in
    // memory: the game goes on with it.
    try {
        subSaveHiScores();
    } catch (const std::system_error& error) {
        tell(m_dialogs, cannotSaveMessage(Saved::HighScores, scoresFile(m_writableFolder), error));
    }
    m.round.intGameOver = 0;
    m.score.lngScore = 0;
}

void HiScoreKeeper::screenClosed() {
    m.intStackEnabled = 1;
    m.intNewHiScore = 1;
    m.round.intGameOver = 0;
}

void HiScoreKeeper::subSaveHiScores() {
    // The entry screen's row is the new score; another copy of the game may
    // have saved since this one read the table, so that row is entered into
    // the table on disk and the labels show what was saved.
    const int row = m.intHiPlace - 1;
    std::optional<int> newRow;
    if (row >= 0 && row < kHiScoreCount) newRow = row;
    showHiScores(writeHiScores(scoresFile(m_writableFolder), m.hiScores, newRow));
}

} // namespace merlonia
