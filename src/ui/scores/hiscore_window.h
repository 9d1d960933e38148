#pragma once
// The high-score screen at a game's end: the top five with a random picture.
// A final score that enters the table gets its row and a name box; otherwise
// the table is only shown for about five seconds.
#include <array>
#include <functional>
#include <string>

#include "ui/kit/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace merlonia {

struct SharedState;

inline constexpr int kZephhiscWidth = 471;
inline constexpr int kZephhiscHeight = 388;

class Zephhisc : public Form {
    Q_OBJECT
public:
    Zephhisc(SharedState& state, Ports& ports, std::string programFolder);

    // The table was taken back into the shared state: the game window
    // writes it and shows its top entry.
    std::function<void()> onTableTaken;
    // The screen has gone: the game window comes back.
    std::function<void()> onUnloaded;

    std::array<QLabel*, 5> LbPlace{}; // Label2, Label5, Label8, Label11, Label14
    std::array<QLabel*, 5> LbHiS{};
    std::array<QLabel*, 5> LbHiN{};
    QLabel* Label1 = nullptr;
    QLineEdit* TxbHighScore = nullptr;
    QPushButton* CmdOk = nullptr;
    QLabel* Image1 = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Rescaled() override;
    void Form_Unload() override;

private:
    void buildControls();
    void placeWindow();
    void showRows();
    void moveColumns(int shift);
    void showPicture();
    void TxbHighScore_Change();
    void CmdOk_Click();
    void saveTable();

    SharedState& m_state;
    std::string m_programFolder;
    bool m_entryMode = false;
    bool m_waitStarted = false;
};

} // namespace merlonia
