/*
 * Builds the bottom panel once in the ScorePanel constructor and afterwards changes it by
 * difference: show() compares the values it is handed with m_shown, sets what differs and
 * remembers the new set. Input runs the other way: ClickArea turns Qt's mouse events into
 * callbacks, and ScorePanel passes those of the Take Score frame and picture on to its own
 * callbacks. A press does not alter the drawing here; the pressed look and the outline change when
 * the owner calls for them. Positions and line widths are given in units and go through the
 * window-scale helpers, so plain pixel calls would not follow the scale.
 */
#include "ui/game/score_panel.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "kit/controls.h"
#include "kit/gauge.h"
#include "kit/shrink_label.h"
#include "kit/translated.h"
#include "kit/window_scale.h"
#include "ui/game/table_accessible.h"

namespace merlonia {

namespace {

// A disabled window greys its controls out; the game window stays on screen
// disabled during the gamble and the high-score screen and should look as it
// did.
void keepLookWhenDisabled(QWidget* widget) {
    // Works on the palette as it is at the call: each role's Active brush is copied over its
    // Disabled one. Colours set on the widget later are not carried over, so call this after the
    // widget has its colours.
    QPalette palette = widget->palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colourRole = static_cast<QPalette::ColorRole>(role);
        palette.setBrush(QPalette::Disabled, colourRole, palette.brush(QPalette::Active, colourRole));
    }
    widget->setPalette(palette);
}

} // namespace

ScorePanel::ScorePanel(QWidget* parent) : ClickArea(parent) {
    setObjectName(QStringLiteral("SSPanel1"));
    placeInUnits(this, QRect(11, 322, 617, 129));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setUnitLineWidth(this, 2);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kPanelGrey);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);

    m_takeScore = new TakeScorePanel(this);
    m_takeScore->setObjectName(QStringLiteral("cmdtakescore"));
    placeInUnits(m_takeScore, QRect(416, 8, 81, 50));
    // The first caption comes from m_shown, so what is drawn agrees with what show() compares
    // against. Without it an unchanged takeScore would leave the control without a caption.
    m_takeScore->setCaption(translated("Merlon", m_shown.takeScore));
    // The picture is a child of the control and accepts the mouse events it gets, so a press on it
    // is reported as Picture and does not go on to the frame beneath as a second press.
    m_takeScorePicture = new ClickArea(m_takeScore);
    m_takeScorePicture->setObjectName(QStringLiteral("Pictakescore"));
    placeInUnits(m_takeScorePicture, QRect(1, 1, 79, 33));
    m_takeScorePicture->setFrameStyle(QFrame::NoFrame);
    m_takeScorePicture->setFocusPolicy(Qt::StrongFocus);
    // Gives an area its three handlers. They look up the panel's callbacks when the event comes,
    // so the owner may set or replace those after construction, and an unset one is passed over.
    // The area's place is captured by value because it has to outlive this call.
    const auto report = [this](ClickArea* area, TakeScoreArea where) {
        area->onMouseDown = [this, where](Qt::MouseButtons buttons) {
            if (onTakeScoreDown) onTakeScoreDown(where, buttons);
        };
        area->onMouseUp = [this, where](Qt::MouseButtons buttons) {
            if (onTakeScoreUp) onTakeScoreUp(where, buttons);
        };
        area->onClick = [this] {
            if (onTakeScoreClick) onTakeScoreClick();
        };
    };
    report(m_takeScore, TakeScoreArea::Frame);
    report(m_takeScorePicture, TakeScoreArea::Picture);
    // The control needs the picture for two things: to tell whether it has the focus, and to send
    // a screen reader's press through the picture's onClick, which ends in onTakeScoreClick as a
    // mouse click does.
    m_takeScore->setPicture(m_takeScorePicture);

    m_gauge = new Gauge(this);
    m_gauge->setObjectName(QStringLiteral("Gauge1"));
    placeInUnits(m_gauge, QRect(48, 106, 520, 17));
    // show() hands clockSteps to the gauge unscaled, so this maximum has to stay in the same steps
    // as the model's count.
    m_gauge->setMaximum(24);
    keepLookWhenDisabled(m_gauge);
    keepLookWhenDisabled(m_takeScore);

    // Colours are given outright so that the panel keeps its look while the
    // window is disabled (the gamble, the high-score screen).
    const QString caption = QStringLiteral("font-size: 11px; color: black;");
    const QString value = QStringLiteral("font-size: 13px; font-weight: bold; color: black;");
    auto* runCaption = makeLabel(this, "LbRunLb", QRect(10, 8, 90, 15), QCoreApplication::translate("Merlon", "Run"));
    m_run = makeLabel(this, "LbRun", QRect(10, 23, 90, 20));
    auto* speedCaption =
        makeLabel(this, "LbSpeedLb", QRect(10, 52, 90, 15), QCoreApplication::translate("Merlon", "Speed Bonus"));
    m_speed = makeLabel(this, "LbSpeed", QRect(10, 67, 90, 20));
    m_round = makeLabel(this, "LbRound", QRect(112, 27, 121, 17));
    setUnitStyleSheet(m_round, QStringLiteral("font-size: 14px; font-weight: bold; color: #000080;"));
    auto* hiScoreCaption =
        makeLabel(this, "LbHiScoreLb", QRect(112, 52, 64, 15), QCoreApplication::translate("Merlon", "High Score"));
    m_hiScore = makeLabel(this, "LbHiScore", QRect(178, 52, 74, 15));
    auto* hiNameCaption =
        makeLabel(this, "LbHiNameLB", QRect(112, 68, 64, 15), QCoreApplication::translate("Merlon", "Name"));
    m_hiName = makeLabel<ShrinkToFitLabel>(this, "LbHiName", QRect(178, 68, 74, 15));
    auto* hiRunCaption =
        makeLabel(this, "LbHiRunLb", QRect(112, 84, 64, 15), QCoreApplication::translate("Merlon", "High Run"));
    m_hiRun = makeLabel(this, "LbHiRun", QRect(178, 84, 74, 15));
    auto* scoreCaption =
        makeLabel(this, "LbScoreLb", QRect(520, 8, 89, 17), QCoreApplication::translate("Merlon", "Score"));
    m_score = makeLabel(this, "LbScore", QRect(520, 27, 89, 26));
    setUnitStyleSheet(m_score, QStringLiteral("font-size: 18px; font-weight: bold; color: #800000;"));
    for (auto* label : {runCaption, speedCaption, hiScoreCaption, hiNameCaption, hiRunCaption, scoreCaption})
        setUnitStyleSheet(label, caption);
    for (auto* label : {m_run, m_speed, m_hiScore, m_hiName, m_hiRun}) setUnitStyleSheet(label, value);
    // Each caption labels its value, so that a screen reader says
    // "Score 2,600" and not a bare number.
    const std::pair<QLabel*, QLabel*> captions[] = {{scoreCaption, m_score},   {runCaption, m_run},
                                                    {speedCaption, m_speed},   {hiScoreCaption, m_hiScore},
                                                    {hiNameCaption, m_hiName}, {hiRunCaption, m_hiRun}};
    for (const auto& [name, shown] : captions) name->setBuddy(shown);
    m_round->setAccessibleDescription(QCoreApplication::translate("Merlon", "Round"));
    m_gauge->setAccessibleName(QCoreApplication::translate("Merlon", "Time left"));
}

// Each field is tested on its own: if clockSteps goes from 10 to 9 and the rest stays, only the
// gauge is touched. On the first call the comparison is with a default PanelValues, so a field
// that still has its default value is not set.
void ScorePanel::show(const PanelValues& values, bool now) {
    const auto draw = [now](QWidget* widget, auto set) {
        set();
        // repaint() draws before it returns, where the setters alone leave the painting to the
        // event loop. A caller that holds up the loop between two steps would otherwise show only
        // the last of them.
        if (now) widget->repaint();
    };
    // The member pointer picks the same field from the new and the old values, so a label cannot
    // be compared with one field and set from another. shownAs turns the model's string into the
    // text on show.
    const auto text = [&](QLabel* label, std::string PanelValues::*value, auto shownAs) {
        if (values.*value == m_shown.*value) return;
        draw(label, [&] { label->setText(shownAs(values.*value)); });
    };
    const auto number = [](const std::string& grouped) { return shownNumber(grouped); };
    text(m_score, &PanelValues::score, number);
    text(m_run, &PanelValues::run, number);
    text(m_speed, &PanelValues::speed, number);
    text(m_round, &PanelValues::round, [](const std::string& round) { return translated("Merlon", round); });
    text(m_hiScore, &PanelValues::hiScore, number);
    text(m_hiRun, &PanelValues::hiRun, number);
    // As the scores file gives it back, without the spaces typed around
    // it, which pushed it right of the other values and squeezed it.
    if (values.hiName != m_shown.hiName)
        draw(m_hiName, [&] { m_hiName->setText(nameOnShow(values.hiName).trimmed()); });
    if (values.clockSteps != m_shown.clockSteps) draw(m_gauge, [&] { m_gauge->setValue(values.clockSteps); });
    if (values.takeScore != m_shown.takeScore)
        draw(m_takeScore, [&] { m_takeScore->setCaption(translated("Merlon", values.takeScore)); });
    // Comes last because every comparison above needs the old values.
    m_shown = values;
}

void ScorePanel::showTakeScorePressed(bool pressed) { m_takeScore->setPressedLook(pressed); }
void ScorePanel::showTakeScoreOutline(std::optional<Cue> cue) { m_takeScore->setOutline(cue); }
void ScorePanel::focusTakeScore() { m_takeScorePicture->setFocus(); }

ClickArea::ClickArea(QWidget* parent) : QFrame(parent) {}

void ClickArea::mousePressEvent(QMouseEvent* event) {
    // A press reports all the buttons now down, a release only the one let go: with the left held,
    // pressing the right reports both, and releasing the right reports the right alone.
    if (onMouseDown) onMouseDown(event->buttons() | event->button());
    event->accept();
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event) {
    if (onMouseUp) onMouseUp(event->button());
    // Qt sends the release to the widget that took the press, even when the pointer has left it.
    // Dragging off and letting go therefore runs onMouseUp but not onClick. Where both run,
    // onMouseUp is first, and a click counts for any button.
    if (rect().contains(event->position().toPoint()) && onClick) onClick();
    event->accept();
}

// Qt sends the second press of a double-click here instead of to mousePressEvent, while its
// release comes as usual. The callbacks run down, up, click, double-click, up, click.
void ClickArea::mouseDoubleClickEvent(QMouseEvent* event) {
    if (onDoubleClick) onDoubleClick();
    event->accept();
}

TakeScorePanel::TakeScorePanel(QWidget* parent) : ClickArea(parent) {
    // Before its caption names it: naming asks for the control's interface,
    // which must be the push button's from the first.
    installTableAccessibility();
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setUnitLineWidth(this, 2);
    // Shrunk where a language's caption is wider than the panel ("Nouvelle
    // partie"); the game's own fit as they are.
    m_caption = new ShrinkToFitLabel(this);
    m_caption->setObjectName(QStringLiteral("caption"));
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setAlignment(Qt::AlignCenter);
    setUnitStyleSheet(m_caption, QStringLiteral("font-weight: bold; font-size: 11px; color: black;"));
    placeInUnits(m_caption, QRect(2, 14, 77, 22));
    // The label lies over the panel and would take the mouse events there; this lets them through
    // to the panel's own handlers.
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The visible text and the accessible name are set together so that they cannot drift apart.
void TakeScorePanel::setCaption(const QString& caption) {
    m_caption->setText(caption);
    setAccessibleName(caption);
}
QString TakeScorePanel::caption() const { return m_caption->text(); }

// Only stores the cue and asks for a repaint; paintEvent draws it. An empty cue brings back the
// plain panel.
void TakeScorePanel::setOutline(std::optional<Cue> cue) {
    m_outline = cue;
    update();
}

void TakeScorePanel::paintEvent(QPaintEvent* event) {
    ClickArea::paintEvent(event);
    if (!m_outline) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double factor = scaleOf(this);
    // Half the stroke's width of 4 units, since the stroke is centred on its path. At a factor of
    // 1.5 the path lies 3 pixels in and the stroke is 6 wide, so it reaches just to the widget's
    // edge and is not clipped.
    const double inset = 2 * factor;
    QPainterPath outline;
    outline.addRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    strokeCue(painter, outline, *m_outline, 4 * factor);
}

void TakeScorePanel::setPicture(ClickArea* picture) {
    m_picture = picture;
    picture->installEventFilter(this);
}

bool TakeScorePanel::pictureHasFocus() const { return m_picture && m_picture->hasFocus(); }

// Runs the click alone, with no mouse down or up before it, so the handlers for those are not
// called. Without a picture, or before its onClick is set, nothing happens.
void TakeScorePanel::pressByAction() {
    if (m_picture && m_picture->onClick) m_picture->onClick();
}

bool TakeScorePanel::eventFilter(QObject* watched, QEvent* event) {
    // The picture holds the focus, the control is what a screen reader
    // knows: the focus is the control's.
    if (watched == m_picture && event->type() == QEvent::FocusIn && QAccessible::isActive()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    // The event is passed on, not consumed: the picture still gets its focus after the screen
    // reader has been told.
    return ClickArea::eventFilter(watched, event);
}

void TakeScorePanel::setPressedLook(bool pressed) {
    m_pressed = pressed;
    setFrameShadow(pressed ? QFrame::Sunken : QFrame::Raised);
    // Pressed, the caption moves one unit right and down, from (2, 14) to (3, 15). The resting
    // point must match where the constructor places the caption, or the first release would shift
    // it.
    moveInUnits(m_caption, pressed ? QPoint(3, 15) : QPoint(2, 14));
}

} // namespace merlonia
