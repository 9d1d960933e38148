#include "ui/game/score_panel.h"

#include <QMouseEvent>
#include <QPainter>

#include "core/game/number_format.h"
#include "core/scores/scores_file.h"
#include "ui/kit/controls.h"
#include "ui/kit/gauge.h"
#include "ui/kit/shrink_label.h"
#include "ui/kit/window_scale.h"

namespace merlonia {

namespace {

const QColor kPanelGrey(192, 192, 192);

QString grouped(double value) { return QString::fromStdString(formatGrouped(value)); }

// A disabled window greys its controls out; the game window stays on screen
// disabled during the gamble and the high-score screen and should look as it
// did.
void keepLookWhenDisabled(QWidget* widget) {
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

    cmdtakescore = new TakeScorePanel(this);
    cmdtakescore->setObjectName(QStringLiteral("cmdtakescore"));
    placeInUnits(cmdtakescore, QRect(416, 8, 81, 50));
    cmdtakescore->setCaption(QStringLiteral("Take Score"));
    Pictakescore = new ClickArea(cmdtakescore);
    Pictakescore->setObjectName(QStringLiteral("Pictakescore"));
    placeInUnits(Pictakescore, QRect(1, 1, 79, 33));
    Pictakescore->setFrameStyle(QFrame::NoFrame);
    Pictakescore->setFocusPolicy(Qt::StrongFocus);

    Gauge1 = new Gauge(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    placeInUnits(Gauge1, QRect(48, 106, 520, 17));
    Gauge1->setMaximum(24);
    keepLookWhenDisabled(Gauge1);
    keepLookWhenDisabled(cmdtakescore);

    // Colours are given outright so that the panel keeps its look while the
    // window is disabled (the gamble, the high-score screen).
    const QString caption = QStringLiteral("font-size: 11px; color: black;");
    const QString value = QStringLiteral("font-size: 13px; font-weight: bold; color: black;");
    LbRunLb = makeLabel(this, "LbRunLb", QRect(10, 8, 90, 15), QStringLiteral("Run"));
    LbRun = makeLabel(this, "LbRun", QRect(10, 23, 90, 20));
    LbSpeedLb = makeLabel(this, "LbSpeedLb", QRect(10, 52, 90, 15), QStringLiteral("Speed Bonus"));
    LbSpeed = makeLabel(this, "LbSpeed", QRect(10, 67, 90, 20));
    LbRound = makeLabel(this, "LbRound", QRect(112, 27, 121, 17));
    setUnitStyleSheet(LbRound, QStringLiteral("font-size: 14px; font-weight: bold; color: #000080;"));
    LbHiScoreLb = makeLabel(this, "LbHiScoreLb", QRect(112, 52, 64, 15), QStringLiteral("High Score"));
    LbHiScore = makeLabel(this, "LbHiScore", QRect(178, 52, 74, 15));
    LbHiNameLB = makeLabel(this, "LbHiNameLB", QRect(112, 68, 64, 15), QStringLiteral("Name"));
    LbHiName = makeLabel<ShrinkToFitLabel>(this, "LbHiName", QRect(178, 68, 74, 15));
    LbHiRunLb = makeLabel(this, "LbHiRunLb", QRect(112, 84, 64, 15), QStringLiteral("High Run"));
    LbHiRun = makeLabel(this, "LbHiRun", QRect(178, 84, 74, 15));
    LbScoreLb = makeLabel(this, "LbScoreLb", QRect(520, 8, 89, 17), QStringLiteral("Score"));
    LbScore = makeLabel(this, "LbScore", QRect(520, 27, 89, 26));
    setUnitStyleSheet(LbScore, QStringLiteral("font-size: 18px; font-weight: bold; color: #800000;"));
    for (auto* label : {LbRunLb, LbSpeedLb, LbHiScoreLb, LbHiNameLB, LbHiRunLb, LbScoreLb})
        setUnitStyleSheet(label, caption);
    for (auto* label : {LbRun, LbSpeed, LbHiScore, LbHiName, LbHiRun}) setUnitStyleSheet(label, value);
    // Each caption labels its value, so that a screen reader says
    // "Score 2,600" and not a bare number.
    const std::pair<QLabel*, QLabel*> captions[] = {{LbScoreLb, LbScore},   {LbRunLb, LbRun},
                                                    {LbSpeedLb, LbSpeed},   {LbHiScoreLb, LbHiScore},
                                                    {LbHiNameLB, LbHiName}, {LbHiRunLb, LbHiRun}};
    for (const auto& [name, shown] : captions) name->setBuddy(shown);
    LbRound->setAccessibleDescription(QStringLiteral("Round"));
    Gauge1->setAccessibleName(QStringLiteral("Time left"));
}

void ScorePanel::showScore(std::int32_t score) { LbScore->setText(grouped(score)); }

void ScorePanel::showScoreOrZero(std::int32_t score) {
    LbScore->setText(QString::fromStdString(formatGroupedZero(score)));
}

void ScorePanel::showScoreNow(std::int32_t score) {
    showScore(score);
    LbScore->repaint();
}

void ScorePanel::showRun(std::int16_t run) { LbRun->setText(QString::number(run)); }
void ScorePanel::showSpeed(std::int16_t speedBonus) { LbSpeed->setText(grouped(speedBonus)); }
void ScorePanel::showClock(int steps) { Gauge1->setValue(steps); }
void ScorePanel::showRound(const QString& round) { LbRound->setText(round); }

void ScorePanel::showTopEntry(const HiScores& scores) {
    // As the scores file gives it back, without the spaces typed around
    // it, which pushed it right of the other values and squeezed it.
    LbHiName->setText(QString::fromStdString(hiNameLabel(scores)).trimmed());
    LbHiScore->setText(QString::fromStdString(hiScoreLabel(scores)));
}

void ScorePanel::showHiRun(std::int16_t hiRun, bool now) {
    LbHiRun->setText(QString::number(hiRun));
    if (now) LbHiRun->repaint();
}

ClickArea::ClickArea(QWidget* parent) : QFrame(parent) {}

void ClickArea::mousePressEvent(QMouseEvent* event) {
    if (onMouseDown) onMouseDown(event->buttons() | event->button());
    event->accept();
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event) {
    if (onMouseUp) onMouseUp(event->button());
    if (rect().contains(event->position().toPoint()) && onClick) onClick();
    event->accept();
}

void ClickArea::mouseDoubleClickEvent(QMouseEvent* event) {
    if (onDoubleClick) onDoubleClick();
    event->accept();
}

TakeScorePanel::TakeScorePanel(QWidget* parent) : ClickArea(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setUnitLineWidth(this, 2);
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("caption"));
    m_caption->setAlignment(Qt::AlignCenter);
    setUnitStyleSheet(m_caption, QStringLiteral("font-weight: bold; font-size: 11px; color: black;"));
    placeInUnits(m_caption, QRect(2, 14, 77, 22));
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TakeScorePanel::setCaption(const QString& caption) {
    m_caption->setText(caption);
    setAccessibleName(caption);
}
QString TakeScorePanel::caption() const { return m_caption->text(); }

void TakeScorePanel::setOutline(std::optional<QColor> colour) {
    m_outline = colour;
    update();
}

void TakeScorePanel::paintEvent(QPaintEvent* event) {
    ClickArea::paintEvent(event);
    if (!m_outline) return;
    QPainter painter(this);
    const double factor = scaleOf(this);
    painter.setPen(QPen(*m_outline, 3 * factor));
    const double inset = 1.5 * factor;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

void TakeScorePanel::setPressedLook(bool pressed) {
    m_pressed = pressed;
    setFrameShadow(pressed ? QFrame::Sunken : QFrame::Raised);
    moveInUnits(m_caption, pressed ? QPoint(3, 15) : QPoint(2, 14));
}

} // namespace merlonia
