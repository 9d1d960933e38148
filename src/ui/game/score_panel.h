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

#include "core/game/game_model.h"
#include "ui/game/table_cues.h"

namespace merlonia {

class Gauge;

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
    void setOutline(std::optional<Cue> cue);
    std::optional<Cue> outline() const { return m_outline; }
    // The picture over the control's upper part, which takes the keyboard
    // focus for it.
    void setPicture(ClickArea* picture);
    bool pictureHasFocus() const;
    // A screen reader's Press: the click on the picture.
    void pressByAction();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_caption;
    ClickArea* m_picture = nullptr;
    bool m_pressed = false;
    std::optional<Cue> m_outline;
};

// The panel draws the values it is given and holds none of its own: the
// model's panel part says what each label shows. A clock tick or a step of
// the count-up changes one or two values several times a second, so only the
// labels whose value changed are set. The controls keep their names in the
// game as object names, which tests and screen readers find them by.
class ScorePanel : public ClickArea {
    Q_OBJECT
public:
    explicit ScorePanel(QWidget* parent);

    // Sets the labels whose value changed since the last call; now paints
    // them at once, for a step that a sound or a result paces.
    void show(const PanelValues& values, bool now = false);

    void showTakeScorePressed(bool pressed);
    // The hint's outline round the control, or none.
    void showTakeScoreOutline(std::optional<Cue> cue);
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
    PanelValues m_shown;
};

} // namespace merlonia
