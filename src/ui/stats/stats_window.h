#pragma once
// The Statistics window: every figure the statistics hold, the chart of the
// last games and "Reset statistics". It is no window of the game's own
// layout (like the help, it does not take part in the windows' activation,
// so opening it mid-round changes nothing in the game), but it is drawn at
// their factor.
#include <QWidget>
#include <functional>
#include <map>
#include <string>

class QGridLayout;
class QLabel;
class QPushButton;

namespace merlonia {

class Dialogs;
class StatsChart;
class StatsRecorder;
struct KeptRound;
struct Statistics;
struct SharedState;

class StatsWindow final : public QWidget {
    Q_OBJECT
public:
    // state: the password that guards the reset.
    StatsWindow(StatsRecorder& recorder, const SharedState& state, Dialogs& dialogs, QWidget* parent = nullptr);

    // Shows the figures as they are now, over the program's active window,
    // and brings the window forward.
    void open();
    // The figures again, as the recorder has them.
    void refresh();
    void CmdReset_Click();

    // A figure's value by its name (LbGames, LbShare ...); null when not shown.
    QLabel* figure(const std::string& name) const;

    // "Show the best line" of a round of the last game (index 0 Round 1
    // ...), offered beside each of its rounds: as the statistics kept it in
    // this run, or dealt again from the game's number.
    std::function<void(const KeptRound& round, int roundIndex)> onShowBestLine;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void followScale();
    void fitHeight();
    void showLineButtons(const Statistics& stats);
    void showBestLine(std::size_t round);

    StatsRecorder& m_recorder;
    const SharedState& m_state;
    Dialogs& m_dialogs;
    StatsChart* Chart = nullptr;
    QLabel* LbProblem = nullptr;
    QPushButton* CmdReset = nullptr;
    QPushButton* CmdClose = nullptr;
    QGridLayout* m_grid = nullptr;
    std::map<std::string, std::pair<QLabel*, QLabel*>> m_rows; // caption, value
    std::vector<QPushButton*> m_lineButtons;                   // CmdBestLine1 ..., a round of the last game
    double m_factor = 0;                                       // none yet
};

} // namespace merlonia
