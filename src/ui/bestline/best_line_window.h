#pragma once
// The best line of a round, shown on a table of its own: the round's deal
// as it was dealt, played press by press through the game's own rules
// (LinePlay), each press outlined before it is made, with the score, the
// run and the castles as the rules make them, ending with the best gain
// beside the player's own. Keys step forward and back; Space plays it by
// itself at two presses a second.
//
// Like the statistics, it is no window of the game's own layout and takes
// no part in the windows' activation: the game in progress (its clock, its
// score, its windows) goes on as if it were not there.
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "core/stats/stats_recorder.h"

class QLabel;
class QPushButton;

namespace merlonia {

class BestSearch;
class SurfaceWidget;
class Timer;
struct Ports;

class BestLineWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPlayStepMs = 500;

    explicit BestLineWindow(Ports& ports, QWidget* parent = nullptr);
    ~BestLineWindow() override;

    // Where a round whose line is not known (its search has not answered,
    // or a game of an earlier run) has it searched for; without one, it
    // shows its deal alone.
    void setSearch(BestSearch& search) { m_search = &search; }

    // The line of a round (index 0 Round 1, 1 Round 2, 2 the Bonus Round)
    // at its deal, over the program's active window.
    void open(const KeptRound& round, int roundIndex);
    bool searching() const { return m_searching; }

    // Steps, as the keys and buttons make them.
    void stepForward();
    void stepBack();
    void toStart();
    void toEnd();
    // Space: plays by itself from where it stands (from the deal again once
    // at the end), or pauses.
    void togglePlay();
    bool playing() const;

    // Presses made so far, of how many.
    std::size_t at() const { return m_at; }
    std::size_t presses() const { return m_line.size(); }
    // The press outlined next: a place, kPressStack or kPressTakeScore;
    // none at the end.
    std::optional<int> nextPress() const;
    // The round's model as the rules have left it after at() presses.
    const LinePlay& play() const { return *m_play; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void goTo(std::size_t presses);
    void showStep();
    void drawTable();
    void paintOutline(QPainter& painter) const;
    void followScale();
    QString stepText() const;
    QString resultText() const;

    void lineFound(const SolveResult& result);

    Ports& m_ports;
    BestSearch* m_search = nullptr;
    bool m_searching = false;
    // An answer for a round no longer shown, or for a window gone, is
    // dropped.
    std::shared_ptr<int> m_opened = std::make_shared<int>(0);
    KeptRound m_round;
    int m_roundIndex = 0;
    std::vector<int> m_line;
    std::size_t m_at = 0;
    std::unique_ptr<LinePlay> m_play;
    std::unique_ptr<Timer> m_playTimer;
    double m_factor = 0;

    QLabel* LbTitle = nullptr;
    SurfaceWidget* PicTable = nullptr;
    QLabel* LbScore = nullptr;
    QLabel* LbRun = nullptr;
    QLabel* LbCastles = nullptr;
    QLabel* LbPile = nullptr;
    QLabel* LbStep = nullptr;
    QLabel* LbResult = nullptr;
    QPushButton* CmdBack = nullptr;
    QPushButton* CmdPlay = nullptr;
    QPushButton* CmdForward = nullptr;
    QPushButton* CmdClose = nullptr;
};

} // namespace merlonia
