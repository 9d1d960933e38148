#pragma once
// The game window: the table with its five castles, the stack picture and the
// score panel. Its procedures live in several files by topic: the table
// (merlon_table.cpp), the presses (merlon_moves.cpp), scoring, castles and
// timers (src/flow/merlon_*.cpp).
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <array>
#include <functional>
#include <optional>
#include <vector>
#include <string>

#include "flow/game_flow.h"
#include "scores/scores_file.h"
#include "game/table.h"
#include "platform/form.h"
#include "platform/retained_surface.h"

class QProgressBar;

namespace merlonia {

class ClickArea;
class HiLo;
class PictureBox;
class Zephhisc;
class Zephmess;
class SurfaceWidget;
class Timer;
class TakeScorePanel;

inline constexpr int kMerlonWidth = 642;
inline constexpr int kMerlonHeight = 462;

class Merlon : public Form {
    Q_OBJECT
public:
    Merlon(SharedState& state, Ports& ports, std::string programFolder, QWidget* parent = nullptr);
    ~Merlon() override;

    // What the game window hands to windows and Parts that come after it.
    std::function<void()> onLoaded;   // the start menu goes away
    std::function<void()> onUnloaded; // the start menu comes back

    TableState& table() { return m_table; }
    RetainedSurface& tableSurface() { return m_surface; }
    SharedState& state() { return m_state; }
    const GameFlow& flow() const { return m_flow; }

    // Procedures.
    void subNewCards();
    void subRedrawCards();
    void subCardValue(double x, double y, std::int16_t source);
    void subMoveCards(std::int16_t& place);
    void subUpdateScores();
    void subGetScore();
    void subShowCastleImg(int castle);
    void subCastleBonus(int castle);
    void subNewCastleImg();
    void subNewRound();

    // Take Score and the ends of rounds and games.
    void cmdtakescore_Click();
    void subRoundEnd();
    void subRoundEndByTimeOut();
    void subGameOver();
    void subNewGame();
    void subFlashTakeScore();
    void SSPanel1_DblClick();
    // Shows the message screen and returns when it has closed.
    void subShowAttScreen(const std::string& message);
    // The Hi-Lo gamble after a round; returns when its window has closed.
    void subCallHiLo();
    // Game over: disables this window and opens the high-score screen
    // without waiting for it.
    void subShowHiScores();
    void subReadHiScore();
    void subNewHiRun();

    // The picture folder's list (files matching "*.jpg;*.gif;*.bmp", letter
    // case ignored, sorted by name); nullopt when the folder is missing.
    std::optional<std::vector<std::string>> pictureList() const;
    std::string pictureFolder() const;
    // "Missing File ( <path> )" with the four-line reinstall advice.
    void showMissingFile(const std::string& file);

    // The full path of a file of the program folder, letter case ignored.
    std::string appFile(const std::string& name) const;

    // Controls, by their names in the game.
    std::array<PictureBox*, 5> PanCastle{};
    std::array<QLabel*, 5> LbCastle{};
    std::array<QLabel*, 5> ImgCastle{};
    QLabel* LbExpress1 = nullptr;
    QLabel* LbExpress2 = nullptr;
    ClickArea* SSPanel1 = nullptr;
    SurfaceWidget* PicStack = nullptr;
    TakeScorePanel* cmdtakescore = nullptr;
    ClickArea* Pictakescore = nullptr;
    QProgressBar* Gauge1 = nullptr;
    QLabel* LbScore = nullptr;
    QLabel* LbRun = nullptr;
    QLabel* LbSpeed = nullptr;
    QLabel* LbRound = nullptr;
    QLabel* LbHiScore = nullptr;
    QLabel* LbHiName = nullptr;
    QLabel* LbHiRun = nullptr;
    QLabel* LbScoreLb = nullptr;
    QLabel* LbRunLb = nullptr;
    QLabel* LbSpeedLb = nullptr;
    QLabel* LbHiScoreLb = nullptr;
    QLabel* LbHiNameLB = nullptr;
    QLabel* LbHiRunLb = nullptr;

    Timer* Timer1 = nullptr;
    std::array<Timer*, 5> TimerCastle{};
    Timer* TimerHiRun = nullptr;
    Timer* TimerNewCard = nullptr;
    Timer* TimerError = nullptr;
    Timer* TimerNewCastle = nullptr;
    Timer* TimerNewRound = nullptr;

    std::int16_t intFirstDeal = 0;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    void Form_KeyDown(std::int16_t& keyCode, int shift) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // What the other windows of the game report back.
    void messageScreenClosed();
    void gambleClosed();
    void hiScoresClosed();
    void showTopEntry(const HiScores& scores);
    // Unloads the screens this window opened, then lets them go.
    void closeOwnWindows();
    // A press handled now, and the presses kept during a castle wait.
    void handlePress(double x, double y, std::int16_t source);
    void runQueuedPresses();

    void buildControls();
    void buildPanel();
    void buildTimers();
    void wireTakeScore();
    void subFifthCastle();
    void subFifthCastleGameOver();
    void subHighScoreCheck();
    void drawFace(RetainedSurface& surface, int x, int y, int card);
    void drawBack(RetainedSurface& surface, int x, int y);
    void setStackTooltip(int pileCount);
    void loadCastlePicture(int castle, const std::string& file);
    void playAsync(const std::string& file);
    void playSync(const std::string& file);
    void repaintNow(QWidget* widget);

    // One-tick work of the timers.
    void Timer1_Timer();
    void TimerCastle_Timer(int castle);
    void TimerHiRun_Timer();
    void TimerNewCard_Timer();
    void TimerError_Timer();
    void TimerNewCastle_Timer();
    void TimerNewRound_Timer();

    SharedState& m_state;
    std::string m_programFolder;
    GameFlow m_flow;
    QPointer<Zephmess> m_message;
    QPointer<HiLo> m_hilo;
    QPointer<Zephhisc> m_hiscores;
    TableState m_table;
    RetainedSurface m_surface;
};

// A picture control: the castle pictures above the table.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A panel that reports its mouse presses, releases, clicks and double-clicks:
// the bottom panel and the Take Score control with its picture.
class ClickArea : public QFrame {
    Q_OBJECT
public:
    explicit ClickArea(QWidget* parent);
    std::function<void(Qt::MouseButtons)> onMouseDown;
    std::function<void(Qt::MouseButtons)> onMouseUp;
    std::function<void()> onClick;
    std::function<void()> onDoubleClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// The Take Score control: a raised 3-D panel with a caption that looks pressed
// while a button is held on it.
class TakeScorePanel : public ClickArea {
    Q_OBJECT
public:
    explicit TakeScorePanel(QWidget* parent);
    void setCaption(const QString& caption);
    QString caption() const;
    void setPressedLook(bool pressed);
    bool pressedLook() const { return m_pressed; }

private:
    QLabel* m_caption;
    bool m_pressed = false;
};

} // namespace merlonia
