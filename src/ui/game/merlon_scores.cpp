// The game window's side of the scores file: the shared table in memory and
// the three labels of the top entry.
#include <system_error>

#include "core/files/file_messages.h"
#include "core/scores/scores_file.h"
#include "ports/dialogs.h"
#include "ports/ports.h"
#include "ui/game/merlon_window.h"

namespace merlonia {

void Merlon::subReadHiScore() {
    HiScores scores;
    try {
        scores = readHiScores(scoresFile(m_writableFolder));
    } catch (const std::system_error& error) {
        // A file we cannot use (a folder in its place, no permission) still
        // leaves a table to play against; the player hears why, and it is
        // written again at the game's end if it can be.
        scores = defaultHiScores();
        ports().dialogs.messageBox(error.what(), Buttons::Ok, Icon::None, "Merlonia");
    }
    showHiScores(scores);
}

void Merlon::showHiScores(const HiScores& scores) {
    m_state.hiScores = scores;
    m_state.shown.setHiRun(scores.intHiRun);
    redrawPanel();
    m_state.shown.setTopEntry(scores);
    redrawPanel();
}

void Merlon::subNewHiRun() {
    // The game goes on whatever the disk says; the player hears why the
    // high run was not kept.
    try {
        const HiScores held = m_state.hiScores;
        const HiScores saved = writeNewHiRun(scoresFile(m_writableFolder), held);
        // Only another copy of the game's save changes what is shown; the
        // labels of a table that was not read stay as they are.
        if (saved.dblHiScore != held.dblHiScore || saved.strHiName != held.strHiName ||
            saved.intHiRun != held.intHiRun) {
            showHiScores(saved);
        }
    } catch (const std::system_error& error) {
        ports().dialogs.messageBox(cannotSaveMessage("the high run", scoresFile(m_writableFolder), error), Buttons::Ok,
                                   Icon::None, "Merlonia");
    }
}

void Merlon::subSaveHiScores() {
    // The entry screen's row is the new score; another copy of the game may
    // have saved since this one read the table, so that row is entered into
    // the table on disk and the labels show what was saved.
    const int row = m_state.intHiPlace - 1;
    std::optional<int> newRow;
    if (row >= 0 && row < kHiScoreCount) newRow = row;
    showHiScores(writeHiScores(scoresFile(m_writableFolder), m_state.hiScores, newRow));
}

std::string Merlon::cannotSaveHiScores(const std::system_error& error) const {
    return cannotSaveMessage("the high scores", scoresFile(m_writableFolder), error);
}

} // namespace merlonia
