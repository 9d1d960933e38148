/*
 * Builds the game window with its castles, bottom panel and timers, and passes mouse presses on to
 * the game. A press on the table and one on the stack picture both end in subCardValue, which is
 * told the source as 1 or 2 and gets coordinates local to that source. The Take Score control and
 * its picture report through the callbacks of ClickArea instead. The table is drawn on a retained
 * surface, and painting the window only copies that surface to the screen.
 */
#include "game/merlon_window.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>

#include "flow/number_format.h"
#include "game/surface_widget.h"
#include "platform/card_faces.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "platform/sound.h"
#include "platform/time_port.h"

namespace merlonia {

namespace {

const QColor kTableGreen(11, 93, 30);
const QColor kPanelGrey(192, 192, 192);

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

Merlon::Merlon(SharedState& state, Ports& ports, std::string programFolder, QWidget* parent)
    : Form(ports, parent), m_state(state), m_programFolder(std::move(programFolder)), m_flow(state), m_surface(this, QSize(kMerlonWidth, kMerlonHeight), kTableGreen) {
    setObjectName(QStringLiteral("Merlon"));
    setWindowTitle(QStringLiteral("MERLONIA"));
    // The controls are placed at fixed pixels, so the window may not be resized.
    setFixedSize(kMerlonWidth, kMerlonHeight);
    // Qt no longer clears the background, so paintEvent has to cover the whole window; the surface
    // is made in the window's size for that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    buildControls();
    buildTimers();
}

void Merlon::buildControls() {
    for (int k = 0; k < 5; ++k) {
        // The same x as placeX gives for places 0 to 4, so each castle stands over its top card:
        // castle 2 is at 285.
        const int left = 5 + 140 * k;
        PanCastle[k] = new PictureBox(this);
        PanCastle[k]->setGeometry(left, 24, 72, 64);
        PanCastle[k]->setObjectName(QStringLiteral("PanCastle%1").arg(k + 1));
        LbCastle[k] = makeLabel(this, "LbCastle", QRect(left, 88, 72, 17));
        // Replaces the common name given by makeLabel. Object names count from 1, the arrays from
        // 0.
        LbCastle[k]->setObjectName(QStringLiteral("LbCastle%1").arg(k + 1));
        LbCastle[k]->setAlignment(Qt::AlignCenter);
        LbCastle[k]->setStyleSheet(QStringLiteral("color: #ffff00; font-weight: bold; background: transparent;"));
        // Placed at every new round; they never receive a picture.
        ImgCastle[k] = makeLabel(this, "ImgCastle", QRect(8 + 124 * k, 24, 121, 64));
        ImgCastle[k]->setObjectName(QStringLiteral("ImgCastle%1").arg(k + 1));
        // Lets presses through to the window, which would otherwise depend on what the label does
        // with them.
        ImgCastle[k]->setAttribute(Qt::WA_TransparentForMouseEvents);
        // These areas overlap the castle pictures (the first spans x 8 to 128, its picture 5 to
        // 76), so they go beneath them.
        ImgCastle[k]->lower();
    }
    const QString express = QStringLiteral("color: #ffff00; font-size: 15px; font-weight: bold; background: transparent;");
    LbExpress1 = makeLabel(this, "LbExpress1", QRect(200, 0, 105, 25));
    LbExpress2 = makeLabel(this, "LbExpress2", QRect(344, 0, 105, 25));
    for (auto* label : {LbExpress1, LbExpress2}) {
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(express);
    }
    buildPanel();
}

void Merlon::buildPanel() {
    SSPanel1 = new ClickArea(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setGeometry(11, 322, 617, 129);
    SSPanel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SSPanel1->setLineWidth(2);
    // A child widget does not paint its palette's window colour without this.
    SSPanel1->setAutoFillBackground(true);
    QPalette palette = SSPanel1->palette();
    palette.setColor(QPalette::Window, kPanelGrey);
    palette.setColor(QPalette::WindowText, Qt::black);
    SSPanel1->setPalette(palette);

    PicStack = new SurfaceWidget(SSPanel1, QSize(129, 100), kPanelGrey);
    PicStack->setObjectName(QStringLiteral("PicStack"));
    // With the panel at 11, 322 this puts the picture at 267, 326 in the window. kStackPictureLeft
    // and kStackPictureTop repeat those sums for the arrow keys, so a move here must be made there
    // too.
    PicStack->move(256, 4);
    PicStack->onMousePress = [this](double x, double y) {
        // While intStackEnabled is 0 a press on the stack is dropped; presses on the table have no
        // such check here.
        if (m_state.intStackEnabled != 0) subCardValue(x, y, 2);
    };

    cmdtakescore = new TakeScorePanel(SSPanel1);
    cmdtakescore->setObjectName(QStringLiteral("cmdtakescore"));
    cmdtakescore->setGeometry(416, 8, 81, 50);
    cmdtakescore->setCaption(QStringLiteral("Take Score"));
    Pictakescore = new ClickArea(cmdtakescore);
    Pictakescore->setObjectName(QStringLiteral("Pictakescore"));
    Pictakescore->setGeometry(1, 1, 79, 33);
    Pictakescore->setFrameStyle(QFrame::NoFrame);
    Pictakescore->setFocusPolicy(Qt::StrongFocus);
    // Both controls exist by now. The picture is a click area of its own and accepts its presses,
    // so they do not travel on to the panel beneath it.
    wireTakeScore();

    Gauge1 = new QProgressBar(SSPanel1);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setGeometry(48, 106, 520, 17);
    // The upper end equals kGaugeFull, the count at which the round times out; the two have to
    // change together.
    Gauge1->setRange(0, 24);
    Gauge1->setValue(0);
    Gauge1->setTextVisible(false);

    // Colours are given outright so that the panel keeps its look while the
    // window is disabled (the gamble, the high-score screen).
    const QString caption = QStringLiteral("font-size: 11px; color: black;");
    const QString value = QStringLiteral("font-size: 13px; font-weight: bold; color: black;");
    LbRunLb = makeLabel(SSPanel1, "LbRunLb", QRect(10, 8, 90, 15), QStringLiteral("Run"));
    LbRun = makeLabel(SSPanel1, "LbRun", QRect(10, 23, 90, 20));
    LbSpeedLb = makeLabel(SSPanel1, "LbSpeedLb", QRect(10, 52, 90, 15), QStringLiteral("Speed Bonus"));
    LbSpeed = makeLabel(SSPanel1, "LbSpeed", QRect(10, 67, 90, 20));
    LbRound = makeLabel(SSPanel1, "LbRound", QRect(112, 27, 121, 17));
    LbRound->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: bold; color: #000080;"));
    LbHiScoreLb = makeLabel(SSPanel1, "LbHiScoreLb", QRect(112, 52, 64, 15), QStringLiteral("High Score"));
    LbHiScore = makeLabel(SSPanel1, "LbHiScore", QRect(178, 52, 74, 15));
    LbHiNameLB = makeLabel(SSPanel1, "LbHiNameLB", QRect(112, 68, 64, 15), QStringLiteral("Name"));
    LbHiName = makeLabel(SSPanel1, "LbHiName", QRect(178, 68, 74, 15));
    LbHiRunLb = makeLabel(SSPanel1, "LbHiRunLb", QRect(112, 84, 64, 15), QStringLiteral("High Run"));
    LbHiRun = makeLabel(SSPanel1, "LbHiRun", QRect(178, 84, 74, 15));
    LbScoreLb = makeLabel(SSPanel1, "LbScoreLb", QRect(520, 8, 89, 17), QStringLiteral("Score"));
    LbScore = makeLabel(SSPanel1, "LbScore", QRect(520, 27, 89, 26));
    LbScore->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold; color: #800000;"));
    for (auto* label : {LbRunLb, LbSpeedLb, LbHiScoreLb, LbHiNameLB, LbHiRunLb, LbScoreLb}) label->setStyleSheet(caption);
    for (auto* label : {LbRun, LbSpeed, LbHiScore, LbHiName, LbHiRun}) label->setStyleSheet(value);
}

void Merlon::buildTimers() {
    // Only the address is kept, so a timer must stay where addTimer put it.
    Timer1 = &addTimer(4000, [this] { Timer1_Timer(); });
    // The index is captured by value because the loop is long over when a timer fires. The handler
    // gets castle numbers 1 to 5.
    for (int k = 0; k < 5; ++k) TimerCastle[k] = &addTimer(1500, [this, k] { TimerCastle_Timer(k + 1); });
    TimerHiRun = &addTimer(1000, [this] { TimerHiRun_Timer(); });
    TimerNewCard = &addTimer(1, [this] { TimerNewCard_Timer(); });
    TimerError = &addTimer(1, [this] { TimerError_Timer(); });
    TimerNewCastle = &addTimer(1, [this] { TimerNewCastle_Timer(); });
    TimerNewRound = &addTimer(1, [this] { TimerNewRound_Timer(); });
}

std::string Merlon::appFile(const std::string& name) const {
    // Starts from the shared state's strAppPath and not from m_programFolder, so that path has to
    // be set before a picture or sound is asked for.
    return findFile(fs::path(m_state.strAppPath), name).string();
}

void Merlon::playAsync(const std::string& file) { ports().sound.playAsync(appFile(file)); }
void Merlon::playSync(const std::string& file) { ports().sound.playSync(appFile(file)); }

// Paints before returning, where update would wait for the event loop. That matters ahead of a
// sound that blocks the program, when a queued repaint would show too late.
void Merlon::repaintNow(QWidget* widget) { widget->repaint(); }

void Merlon::Form_KeyDown(std::int16_t& keyCode, int shift) {
    discardF10AndAlt(keyCode, shift);
}

void Merlon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_surface.paintOn(painter);
}

void Merlon::mousePressEvent(QMouseEvent* event) {
    // The button is not looked at, so any of them presses a card.
    subCardValue(event->position().x(), event->position().y(), 1);
    event->accept();
}

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {}

// Replaces the label's own painting altogether, so text, alignment or a style sheet set on a
// picture box would not show.
void PictureBox::paintEvent(QPaintEvent*) {
    // A picture box shows its picture at its natural size from the top-left
    // corner, and a disabled window does not grey it out.
    QPainter painter(this);
    // An empty pixmap draws nothing, so a box without a picture needs no check.
    painter.drawPixmap(0, 0, pixmap());
}

ClickArea::ClickArea(QWidget* parent) : QFrame(parent) {}

void ClickArea::mousePressEvent(QMouseEvent* event) {
    // Reports every button held at that moment: a left press while the right button is down gives
    // both.
    if (onMouseDown) onMouseDown(event->buttons() | event->button());
    event->accept();
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event) {
    // Gives the released button alone, unlike the press.
    if (onMouseUp) onMouseUp(event->button());
    // Qt sends the release to the widget that took the press, even when the pointer has left it.
    // Letting go outside therefore runs onMouseUp but not onClick, and inside onMouseUp comes
    // first.
    if (rect().contains(event->position().toPoint()) && onClick) onClick();
    event->accept();
}

// Qt sends this in place of the second press, so onMouseDown does not run for it. The release that
// follows still runs onMouseUp and onClick, so a double-click on the area gives two clicks in all.
void ClickArea::mouseDoubleClickEvent(QMouseEvent* event) {
    if (onDoubleClick) onDoubleClick();
    event->accept();
}

TakeScorePanel::TakeScorePanel(QWidget* parent) : ClickArea(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("caption"));
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 11px; color: black;"));
    m_caption->setGeometry(2, 14, 77, 22);
    // A press on the caption's text has to land on the panel, which does the reporting.
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TakeScorePanel::setCaption(const QString& caption) { m_caption->setText(caption); }
QString TakeScorePanel::caption() const { return m_caption->text(); }

// Sinks the frame and shifts the caption one pixel right and down. The positions are absolute, so
// repeated calls do not make it drift; the raised one, 2, 14, must match the geometry set in the
// constructor.
void TakeScorePanel::setPressedLook(bool pressed) {
    m_pressed = pressed;
    setFrameShadow(pressed ? QFrame::Sunken : QFrame::Raised);
    m_caption->move(pressed ? 3 : 2, pressed ? 15 : 14);
}

} // namespace merlonia
