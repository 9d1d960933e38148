#pragma once
// The game's side of the scores file: the table in the model, read at the
// start, its high run or a new row saved at a game's end, and the panel's
// top entry drawn from what is on disk. A file that cannot be read or
// written costs the saved table, never the game: the player is told why, and
// what the disk did not take is written at the next chance. Another copy of
// the game holding the folder's lock is waited for from a timer, never by
// sleeping on the window's thread.
#include <filesystem>
#include <string>

#include "core/files/file_io.h"
#include "core/files/folder_turn.h"
#include "core/scores/hiscore_table.h"

namespace merlonia {

class Dialogs;
class RoundScreen;
class TimePort;
struct GameModel;
struct HiScores;

// The next chance for what a full disk or a busy lock kept from Scores.log in
// folder: when the folder's lock is free now (with LockWait::Bounded, within
// a few seconds), model's unsaved entries and high run are written and its
// table becomes what the disk holds. Quiet: the player heard of the failure
// when it came. Returns whether something is still unsaved.
bool saveUnsavedScores(const std::filesystem::path& folder, GameModel& model, LockWait wait);

class HiScoreKeeper {
public:
    HiScoreKeeper(GameModel& model, RoundScreen& screen, Dialogs& dialogs, TimePort& time, std::string writableFolder);

    // The table on disk, with what this run has not saved yet entered.
    void subReadHiScore();
    // A game has ended: what is unsaved gets its chance, and the table is
    // read again from the file, under the folder's lock when it is free, so
    // that whether the final score enters the table is judged against what
    // other copies of the game have saved since.
    void gameEnds();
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
    // Writes what is unsaved now, or from the turn's timer once another
    // copy's lock is free.
    void subSaveHiScores();
    void writeUnsaved();

    GameModel& m;
    RoundScreen& m_screen;
    Dialogs& m_dialogs;
    std::string m_writableFolder;
    FolderTurn m_turn;
};

} // namespace merlonia
