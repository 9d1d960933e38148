#pragma once
// The game's side of the scores file: the table in the model, read at the
// start, its high run or a new row saved at a game's end, and the panel's
// top entry drawn from what is on disk. A file that cannot be read or
// written costs the saved table, never the game: the player is told why.
#include <string>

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
    // The high-score screen took its table: it is saved, and the panel shows
    // what was saved.
    void tableTaken();

private:
    void showHiScores(const HiScores& scores);
    void subSaveHiScores();

    GameModel& m;
    RoundScreen& m_screen;
    Dialogs& m_dialogs;
    std::string m_writableFolder;
};

} // namespace merlonia
