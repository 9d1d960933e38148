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

// The panel draws the values it is given and holds none of its own: the game
// window keeps the score, the run and the clock in its state and shows them
// here. Each value has its own call because each changes alone, several
// times a second at most (the clock, the count-up), and a tick must repaint
// only what it moved. The controls keep their names in the game as object
// names, which tests and screen readers find them by.
class ScorePanel : public ClickArea {
    Q_OBJECT
public:
    explicit ScorePanel(QWidget* parent);

    // The score in "##,##" (nothing for 0), or in "##,##0" ("0" for 0);
    // now paints it at once, for a step that a sound or a result paces.
    void showScore(std::int32_t score);
    void showScoreOrZero(std::int32_t score, bool now = false);
    // Shows the score at once: a step of the count that its sound paces.
    void showScoreNow(std::int32_t score);
    void showRun(std::int16_t run);
    void showSpeed(std::int16_t speedBonus);
    // The speed bonus as the count-up takes it away, a bare number without
    // grouping ("1150", and "0" where showSpeed leaves the label blank).
    void showSpeedLeft(int speedLeft);
    // The round clock's gauge, filled by its ticks so far.
    void showClock(int steps);
    void showRound(const QString& round);
    void showTopEntry(const HiScores& scores);
    void showHiRun(std::int16_t hiRun, bool now);

    // The Take Score control's caption ("Take Score", "New Game"); now
    // paints it at once, for the flash between rounds.
    void showTakeScoreCaption(const QString& caption, bool now = false);
    void showTakeScorePressed(bool pressed);
    // The hint's outline round the control, or none.
    void showTakeScoreOutline(std::optional<QColor> colour);
    void focusTakeScore();

    // Where a press on the Take Score control lands: its picture covers the
    // control's upper part and takes the keyboard focus, its frame the rest.
    enum class TakeScoreArea { Frame, Picture };
    std::function<void(TakeScoreArea, Qt::MouseButtons)> onTakeScoreDown;
    std::function<void(TakeScoreArea, Qt::MouseButtons)> onTakeScoreUp;
    std::function<void()> onTakeScoreClick;

private:
    TakeScorePanel* m_takeScore = nullptr;
    ClickArea* m_takeScorePicture = nullptr;
    Gauge* m_gauge = nullptr;
    QLabel* m_score = nullptr;
    QLabel* m_run = nullptr;
    QLabel* m_speed = nullptr;
    QLabel* m_round = nullptr;
    QLabel* m_hiScore = nullptr;
    QLabel* m_hiName = nullptr;
    QLabel* m_hiRun = nullptr;
};

} // namespace merlonia
