// The game window's side of the scores file: the shared table in memory and
// the three labels of the top entry.
#include <QLabel>
#include <system_error>

#include "game/merlon_window.h"
#include "platform/dialogs.h"
#include "platform/ports.h"
#include "scores/scores_file.h"

namespace merlonia {

namespace {

HiScores fromState(const SharedState& state) {
    HiScores scores;
    scores.dblHiScore = state.dblHiScore;
    scores.strHiName = state.strHiName;
    scores.dblLowHiScore = state.dblLowHiScore;
    scores.intHiRun = state.intHiRun;
    return scores;
}

} // namespace

void Merlon::subReadHiScore() {
    HiScores scores;
    try {
        scores = readHiScores(scoresFile(m_programFolder));
    } catch (const std::system_error&) {
        // A file we cannot open (say, no permission) still leaves a table to
        // play against; it is written again at the game's end if it can be.
        scores = defaultHiScores();
    }
    m_state.dblHiScore = scores.dblHiScore;
    m_state.strHiName = scores.strHiName;
    m_state.dblLowHiScore = scores.dblLowHiScore;
    m_state.intHiRun = scores.intHiRun;
    LbHiRun->setText(QString::fromStdString(hiRunLabel(scores)));
    LbHiScore->setText(QString::fromStdString(hiScoreLabel(scores)));
    LbHiName->setText(QString::fromStdString(hiNameLabel(scores)));
}

void Merlon::subNewHiRun() {
    // The game goes on whatever the disk says; the player hears why the
    // high run was not kept.
    try {
        writeNewHiRun(scoresFile(m_programFolder), fromState(m_state));
    } catch (const std::system_error& error) {
        ports().dialogs.messageBox(error.what(), Buttons::Ok, Icon::None, "Merlonia");
    }
}

void Merlon::subSaveHiScores() { writeHiScores(scoresFile(m_programFolder), fromState(m_state)); }

} // namespace merlonia
