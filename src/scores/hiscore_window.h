#pragma once
// The high-score screen at a game's end: the top five with a random picture.
// A final score that enters the table gets its row and a name box; otherwise
// the table is only shown for about five seconds.
#include <QPointer>
#include <array>

#include "platform/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace merlonia {

class Merlon;
struct SharedState;

inline constexpr int kZephhiscWidth = 471;
inline constexpr int kZephhiscHeight = 388;

class Zephhisc : public Form {
    Q_OBJECT
public:
    Zephhisc(SharedState& state, Ports& ports, Merlon& game);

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
    void Form_Unload() override;
    void Form_KeyDown(std::int16_t& keyCode, int shift) override;

private:
    void buildControls();
    void placeWindow();
    void showRows();
    void moveColumns(int shift);
    void showPicture();
    void TxbHighScore_Change();
    void saveTable();
    void releaseWhenIdle();

    SharedState& m_state;
    // The game window outlives this screen in the program; the guard only
    // keeps a test or an odd close order from touching a window that is gone.
    QPointer<Merlon> m_game;
    bool m_entryMode = false;
    // Display mode waits inside its activation; the window must outlive every
    // such wait, even when it is closed during one.
    int m_waits = 0;
    bool m_deletePending = false;
};

} // namespace merlonia
