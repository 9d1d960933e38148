#pragma once
// The bottom panel of the game window (SSPanel1): the score, the run, the
// speed bonus and its gauge, the round, the top entry of the high scores,
// and the Take Score control. It shows numbers in the game's formats; what
// they are is the game window's business.
#include <QFrame>
#include <QLabel>
#include <cstdint>
#include <functional>
#include <optional>

namespace merlonia {

class Gauge;

struct HiScores;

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
    // The hint's outline round the control, or none.
    void setOutline(std::optional<QColor> colour);
    std::optional<QColor> outline() const { return m_outline; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_caption;
    bool m_pressed = false;
    std::optional<QColor> m_outline;
};

class ScorePanel : public ClickArea {
    Q_OBJECT
public:
    explicit ScorePanel(QWidget* parent);

    // The score in "##,##" (nothing for 0), or in "##,##0" ("0" for 0).
    void showScore(std::int32_t score);
    void showScoreOrZero(std::int32_t score);
    // Shows the score at once: a step of the count that its sound paces.
    void showScoreNow(std::int32_t score);
    void showRun(std::int16_t run);
    void showSpeed(std::int16_t speedBonus);
    // The round clock's gauge, filled by its ticks so far.
    void showClock(int steps);
    void showRound(const QString& round);
    void showTopEntry(const HiScores& scores);
    void showHiRun(std::int16_t hiRun, bool now);

    // Controls, by their names in the game.
    TakeScorePanel* cmdtakescore = nullptr;
    ClickArea* Pictakescore = nullptr;
    Gauge* Gauge1 = nullptr;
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
};

} // namespace merlonia
