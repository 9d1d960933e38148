#include "ui/gamble/hilo_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "core/files/files.h"
#include "core/game/durations.h"
#include "core/game/game_flow.h"
#include "core/game/number_format.h"
#include "core/game/shared_state.h"
#include "core/text/translate.h"
#include "kit/gauge.h"
#include "kit/window_scale.h"
#include "ports/card_faces.h"
#include "ports/dialogs.h"
#include "ports/ports.h"
#include "ports/sound.h"
#include "ports/time_port.h"
#include "ui/game/table_accessible.h"

namespace merlonia {

namespace {
constexpr int kGaugeFull = 100;
constexpr int kGaugeStep = 20;
constexpr int kSmileySize = 44;

// A yellow face with a broad grin, drawn at the screen's pixel ratio and the
// window's factor.
QPixmap smileyPicture(qreal ratio, double factor) {
    QPixmap pixmap(QSize(kSmileySize, kSmileySize) * (ratio * factor));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.scale(factor, factor);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(255, 221, 0));
    painter.drawEllipse(QRectF(2, 2, kSmileySize - 4, kSmileySize - 4));
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRectF(13, 12, 5, 7));
    painter.drawEllipse(QRectF(26, 12, 5, 7));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(11, 14, 22, 19), -20 * 16, -140 * 16);
    return pixmap;
}
} // namespace

HiLo::HiLo(SharedState& state, Ports& ports, GameFlow& flow, std::string programFolder)
    : Form(ports), m_state(state), m_flow(flow), m_programFolder(std::move(programFolder)),
      m_surface(this, QSize(kHiLoWidth, kHiLoHeight), palette().color(QPalette::Window)) {
    setObjectName(QStringLiteral("HiLo"));
    setWindowTitle(QCoreApplication::translate("HiLo", "     High/Low Card"));
    setUnitSize(QSize(kHiLoWidth, kHiLoHeight));
    // A title bar without a close button: the offer ends by the Smiley, the
    // gauge or the cards. A close by other means still counts as declined
    // (Form_Unload).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_OpaquePaintEvent);

    LbGamble = new QLabel(this);
    LbGamble->setObjectName(QStringLiteral("LbGamble"));
    placeInUnits(LbGamble, QRect(8, 16, 113, 72));
    LbGamble->setTextFormat(Qt::PlainText);
    LbGamble->setWordWrap(true);
    LbGamble->setAlignment(Qt::AlignCenter);
    LbGamble->setText(
        QCoreApplication::translate("HiLo", "Wanna gamble? Click 'Smiley' to raise or lower your score by 50% !!"));

    // The gauge of the game window: a progress bar repainted by the style at
    // every step hands its fills to Qt's thread pool, whose threads would
    // wake at each tick of the offer.
    Gauge1 = new Gauge(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    placeInUnits(Gauge1, QRect(16, 100, 97, 16));
    Gauge1->setMaximum(kGaugeFull);
    m_offerLeft = kGaugeFull;
    Gauge1->setValue(m_offerLeft);
    // The time left to take the offer, in the words of the round's gauge.
    Gauge1->setAccessibleName(QCoreApplication::translate("Merlon", "Time left"));

    CmdDouble = new QPushButton(this);
    CmdDouble->setObjectName(QStringLiteral("CmdDouble"));
    placeInUnits(CmdDouble, QRect(32, 128, 65, 57));
    drawSmiley();
    // The picture says nothing to a screen reader.
    CmdDouble->setAccessibleName(QCoreApplication::translate("HiLo", "Smiley"));
    CmdDouble->setAccessibleDescription(
        QCoreApplication::translate("HiLo", "Gamble: raise or lower your score by 50%"));

    // The card is drawn on the window itself; this empty label over it
    // carries its name, and every new card renames it, which a screen reader
    // hears as a name change.
    CardShown = new QLabel(this);
    CardShown->setObjectName(QStringLiteral("CardShown"));
    placeInUnits(CardShown, QRect(kHiLoCardX, kHiLoCardY, 71, 96));
    CardShown->setAttribute(Qt::WA_TransparentForMouseEvents);
    CardShown->hide();

    CmdHigh = new QPushButton(QCoreApplication::translate("HiLo", "High"), this);
    CmdHigh->setObjectName(QStringLiteral("CmdHigh"));
    placeInUnits(CmdHigh, QRect(8, 128, 49, 57));
    CmdHigh->setAccessibleDescription(QCoreApplication::translate("HiLo", "Bet on a high card, Eight to King"));
    CmdHigh->hide();

    CmdLow = new QPushButton(QCoreApplication::translate("HiLo", "Low"), this);
    CmdLow->setObjectName(QStringLiteral("CmdLow"));
    placeInUnits(CmdLow, QRect(72, 128, 49, 57));
    CmdLow->setAccessibleDescription(QCoreApplication::translate("HiLo", "Bet on a low card, Two to Seven"));
    CmdLow->hide();

    connect(CmdDouble, &QPushButton::clicked, this, [this] { CmdDouble_Click(); });
    connect(CmdHigh, &QPushButton::clicked, this, [this] { CmdHigh_Click(); });
    connect(CmdLow, &QPushButton::clicked, this, [this] { CmdLow_Click(); });

    Timer1 = &addTimer(kHiLoOfferTickMs, [this] { Timer1_Timer(); });
    Timer2 = &addTimer(kHiLoCardTickMs, [this] { Timer2_Timer(); });
    TimerResult = &addTimer(kHiLoResultPauseMs, [this] { TimerResult_Timer(); });
}

void HiLo::Form_Load() {
    // Higher than the middle: the free height over 2.5.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) centreOn(screen->geometry(), 0, 2.5);
    m_cards = hiLoStart(ports().random);
    m_cardShown = 0;
    CardShown->hide();
}

std::string HiLo::soundFile(const std::string& name) const {
    return findFile(fs::path(m_programFolder), name).string();
}

void HiLo::focusSmiley() { CmdDouble->setFocus(); }

void HiLo::Form_Activate() {
    // Only the activation that opens the offer starts its clock: coming back
    // from the game window must neither give more time nor, once the Smiley
    // is clicked, start a clock that would close the window without a bet.
    if (!m_flow.startOfferClock()) return;
    ports().sound.playAsync(soundFile("hilostart.wav"));
    Timer1->start();
}

void HiLo::Timer1_Timer() {
    m_offerLeft -= kGaugeStep;
    Gauge1->setValue(m_offerLeft);
    if (m_offerLeft > 0) return;
    Timer1->stop();
    m_flow.offerRanOut();
    unload();
}

void HiLo::CmdDouble_Click() {
    if (m_flow.state() != FlowState::Offer) return;
    m_flow.gambleAccepted();
    Timer1->stop();
    CmdDouble->hide();
    LbGamble->hide();
    Gauge1->hide();
    if (m_state.round.intTitleToggle == 1) showGuessButtons();
    // The cards flash until High or Low; closing this window or the game's
    // stops them with the window, and nothing is decided.
    Timer2->start();
}

void HiLo::CmdHigh_Click() { placeBet(kGuessHigh, Bet::High); }

void HiLo::CmdLow_Click() { placeBet(kGuessLow, Bet::Low); }

void HiLo::placeBet(std::int16_t guess, Bet bet) {
    if (!m_flow.awaitsBet()) return;
    m_flow.betPlaced(bet);
    Timer2->stop();
    // From the bet to the window's end nothing the player does counts.
    setInputIgnored(true);
    m_won = hiLoWins(guess, m_cardShown);
    // The score changes once the sound has played.
    const int soundMs = ports().sound.playTimed(soundFile(m_won ? "hilowin.wav" : "hiloloose.wav"));
    if (soundMs == 0) {
        payResult();
        return;
    }
    TimerResult->setIntervalMs(soundMs);
    TimerResult->start();
}

void HiLo::settleBet() {
    m_resultPaid = true;
    if (onResult) onResult(m_won);
}

void HiLo::payResult() {
    settleBet();
    // The last card stays in view for a moment.
    TimerResult->stop();
    TimerResult->setIntervalMs(kHiLoResultPauseMs);
    TimerResult->start();
}

void HiLo::TimerResult_Timer() {
    if (m_resultPaid) unload();
    else payResult();
}

void HiLo::Timer2_Timer() {
    // A failing card library shows a modal box, and ticks keep coming while
    // it is up: one box at a time.
    if (m_inCardTick) return;
    m_inCardTick = true;
    std::int32_t width = 1;
    std::int32_t height = 1;
    if (ports().cards.cdtInit(width, height) == 0) {
        ports().dialogs.messageBox(translate("Merlon", "Error"), Buttons::Ok, Icon::None, "Merlonia");
    }
    m_inCardTick = false;
    if (!isLoaded()) return;
    m_cardShown = hiLoStep(m_cards);
    ports().cards.cdtDraw(m_surface, kHiLoCardX, kHiLoCardY, m_cardShown, kModeFace, 0);
    m_surface.refresh();
    nameCardShown();
    m_flow.cardShown();
    if (CmdHigh->isHidden()) showGuessButtons();
}

void HiLo::Form_KeyDown(std::int16_t& keyCode, int shift) {
    if (shift & (kCtrlMask | kAltMask)) return;
    switch (keyCode) {
    // Space is the Smiley's key only: once the cards flash it must not bet
    // through whichever of High and Low has the focus.
    case ' ':
        keyCode = 0;
        if (!CmdDouble->isHidden()) CmdDouble_Click();
        break;
    case 'H':
    case 38: // Up
        keyCode = 0;
        if (!CmdHigh->isHidden()) CmdHigh_Click();
        break;
    case 'L':
    case 40: // Down
        keyCode = 0;
        if (!CmdLow->isHidden()) CmdLow_Click();
        break;
    default: break;
    }
}

void HiLo::nameCardShown() {
    const bool high = m_cardShown >= kLowestHighCard;
    const QString card = QString::fromStdString(cardName(m_cardShown));
    CardShown->setAccessibleName(high ? QCoreApplication::translate("HiLo", "%1, high").arg(card)
                                      : QCoreApplication::translate("HiLo", "%1, low").arg(card));
    CardShown->setAccessibleDescription(high ? QCoreApplication::translate("HiLo", "High card")
                                             : QCoreApplication::translate("HiLo", "Low card"));
    // Renaming the label tells a screen reader of the new card.
    CardShown->show();
}

void HiLo::showGuessButtons() {
    CmdHigh->show();
    CmdLow->show();
}

void HiLo::Form_Unload() {
    // The click decided the bet: a close during its sound must not let the
    // player walk away from a lost one, so what the sound was to pay is paid
    // now.
    if (m_flow.state() == FlowState::ResultPause && !m_resultPaid) settleBet();
    // However the window goes, the gamble is over; closed before a bet, it
    // decides nothing (the flow's table says so).
    const FlowOutcome outcome = m_flow.gambleOver();
    if (onUnloaded) onUnloaded(outcome);
}

void HiLo::drawSmiley() {
    CmdDouble->setIcon(QIcon(smileyPicture(devicePixelRatioF(), scaleFactor())));
    CmdDouble->setIconSize(QSize(kSmileySize, kSmileySize) * scaleFactor());
}

void HiLo::Form_Rescaled() {
    const bool remade = m_surface.setScale(scaleFactor());
    if (CmdDouble) drawSmiley();
    if (!remade || m_cardShown == 0) return;
    // The card on show, drawn again at the new size.
    ports().cards.cdtDraw(m_surface, kHiLoCardX, kHiLoCardY, m_cardShown, kModeFace, 0);
    m_surface.refresh();
}

void HiLo::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_surface.paintOn(painter);
}

} // namespace merlonia
