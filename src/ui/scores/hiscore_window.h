#pragma once
// The high-score screen at a game's end: the top five with a random picture.
// A final score that enters the table gets its row and a name box; otherwise
// the table is only shown for about five seconds.
#include <array>
#include <functional>
#include <string>

#include "core/scores/hiscore_table.h"
#include "kit/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace merlonia {

class Timer;

inline constexpr int kZephhiscWidth = 471;
inline constexpr int kZephhiscHeight = 388;

class Zephhisc : public Form {
    Q_OBJECT
public:
    Zephhisc(Ports& ports, std::string programFolder);

    // The rows to show, handed before the screen loads: a place from 1 is
    // the row whose name the player types, 0 shows the table only.
    void setTable(const HiScorePlacement& table);
    // The rows as they stand, with the name as typed: what the flow keeps
    // when it keeps the score, only ever while the screen takes a name.
    const HiScoreRows& rowsTyped() const;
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

    std::string m_programFolder;
    bool m_entryMode = false;
    HiScoreRows m_rows;
    // The row of the score being entered.
    std::size_t m_entryRow = 0;
    // The table on display closes when this runs out.
    Timer* m_shown = nullptr;
};

} // namespace merlonia
