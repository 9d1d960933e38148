// The game window's side of the scores file: the shared table in memory and
// the three labels of the top entry.
#include <system_error>

#include "flow/merlon_window.h"
#include "platform/dialogs.h"
#include "platform/ports.h"
#include "scores/hiscore_state.h"
#include "scores/scores_file.h"

namespace merlonia {

void Merlon::subReadHiScore() {
    HiScores scores;
    try {
        scores = readHiScores(scoresFile(m_programFolder));
    } catch (const std::system_error&) {
        // A file we cannot open (say, no permission) still leaves a table to
        // play against; it is written again at the game's end if it can be.
        scores = defaultHiScores();
    }
    storeHiScores(m_state, scores);
    m_panel->LbHiRun->setText(QString::fromStdString(hiRunLabel(scores)));
    m_panel->showTopEntry(scores);
}

void Merlon::subNewHiRun() {
    // The game goes on whatever the disk says; the player hears why the
    // high run was not kept.
    try {
        writeNewHiRun(scoresFile(m_programFolder), hiScoresOf(m_state));
    } catch (const std::system_error& error) {
        ports().dialogs.messageBox(error.what(), Buttons::Ok, Icon::None, "Merlonia");
    }
}

} // namespace merlonia
