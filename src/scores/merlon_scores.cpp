// The game window's side of the scores file: the shared table in memory and
// the three labels of the top entry.
#include <QLabel>
#include <system_error>

#include "game/merlon_window.h"
#include "platform/dialogs.h"
#include "platform/file_messages.h"
#include "platform/ports.h"
#include "scores/hiscore_state.h"
#include "scores/scores_file.h"

namespace merlonia {

void Merlon::subReadHiScore() {
    HiScores scores;
    try {
        scores = readHiScores(scoresFile(m_writableFolder));
    } catch (const std::system_error&) {
        // A file we cannot open (say, no permission) still leaves a table to
        // play against; it is written again at the game's end if it can be.
        scores = defaultHiScores();
    }
    storeHiScores(m_state, scores);
    LbHiRun->setText(QString::fromStdString(hiRunLabel(scores)));
    LbHiScore->setText(QString::fromStdString(hiScoreLabel(scores)));
    LbHiName->setText(QString::fromStdString(hiNameLabel(scores)));
}

void Merlon::subNewHiRun() {
    // The game goes on whatever the disk says; the player hears why the
    // high run was not kept.
    try {
        writeNewHiRun(scoresFile(m_writableFolder), hiScoresOf(m_state));
    } catch (const std::system_error& error) {
        ports().dialogs.messageBox(cannotSaveMessage("the high run", scoresFile(m_writableFolder), error), Buttons::Ok,
                                   Icon::None, "Merlonia");
    }
}

void Merlon::subSaveHiScores() { writeHiScores(scoresFile(m_writableFolder), hiScoresOf(m_state)); }

std::string Merlon::cannotSaveHiScores(const std::system_error& error) const {
    return cannotSaveMessage("the high scores", scoresFile(m_writableFolder), error);
}

} // namespace merlonia
