#pragma once
// The game's side of the scores file: the table in the model, read at the
// start, its high run or a new row saved at a game's end, and the panel's
// top entry drawn from what is on disk. A file that cannot be read or
// written costs the saved table, never the game: the player is told why.
#include <string>

#include "core/scores/hiscore_table.h"

namespace merlonia {

class Dialogs;
class RoundScreen;
struct GameModel;
struct HiScores;

class HiScoreKeeper {
public:
    HiScoreKeeper(GameModel& model, RoundScreen& screen, Dialogs& dialogs, std::string writableFolder);

    void subReadHiScore();
    // A final score that missed the table: only the high run is kept.
    void subNewHiRun();
    // The high-score screen opens over a table that takes no more presses.
    // A final score that may still enter the table is placed in its row (the
    // place, from 1, is the row whose name the player types); otherwise the
    // table is only shown (place 0).
    HiScorePlacement screenOpens();
    // The flow keeps the new score: the screen's rows, with the name as
    // typed, are the table. It is saved, the panel shows what was saved, and
    // the final score, now in the table, counts 0.
    void tableTaken(const HiScoreRows& rows);
    // The high-score screen has gone, however it went: the game waits for
    // New Game, with the stack free again and a next final score that may
    // enter the table.
    void screenClosed();

private:
    void showHiScores(const HiScores& scores);
    void subSaveHiScores();

    GameModel& m;
    RoundScreen& m_screen;
    Dialogs& m_dialogs;
    std::string m_writableFolder;
};

} // namespace merlonia
