#pragma once
// The high-score screen at a game's end: the top five with a random picture.
// A final score that enters the table gets its row and a name box; otherwise
// the table is only shown for about five seconds.
#include <array>
#include <functional>
#include <string>

#include "core/scores/hiscore_table.h"
#include "ui/kit/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace merlonia {

struct SharedState;
class Timer;

inline constexpr int kZephhiscWidth = 471;
inline constexpr int kZephhiscHeight = 388;

class Zephhisc : public Form {
    Q_OBJECT
public:
    Zephhisc(SharedState& state, Ports& ports, std::string programFolder);

    // The table with the name entered is taken back into the shared state,
    // when the game's flow says the score is kept (only ever while the
    // screen takes a name); then onTableTaken.
    void takeTable();
    // The table was taken back into the shared state: the game window
    // writes it and shows its top entry.
    std::function<void()> onTableTaken;
    // The screen has gone: the game window comes back.
    std::function<void()> onUnloaded;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Rescaled() override;
    void Form_Unload() override;

private:
    std::array<QLabel*, 5> LbPlace{}; // Label2, Label5, Label8, Label11, Label14
    std::array<QLabel*, 5> LbHiS{};
    std::array<QLabel*, 5> LbHiN{};
    QLabel* Label1 = nullptr;
    QLineEdit* TxbHighScore = nullptr;
    QPushButton* CmdOk = nullptr;
    QLabel* Image1 = nullptr;

    void buildControls();
    void placeWindow();
    void showRows();
    void moveColumns(int shift);
    void showPicture();
    void TxbHighScore_Change();
    void CmdOk_Click();

    SharedState& m_state;
    std::string m_programFolder;
    bool m_entryMode = false;
    HiScoreRows m_rows;
    // The row of the score being entered.
    std::size_t entryRow() const;
    // The table on display closes when this runs out.
    Timer* m_shown = nullptr;
};

} // namespace merlonia
