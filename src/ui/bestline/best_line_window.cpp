/*
 * Replays a round's list of presses from its deal and shows the position after each one. The state
 * is a line, a count of the presses made and a rules model that has made them, and what is on
 * screen is worked out from those three. open() sets them up, taking a known line or starting a
 * search whose answer arrives later through lineFound(). Steps, keys and the play timer move the
 * count through stepForward() or goTo(), and both end in showStep(), which refreshes labels,
 * buttons, table and spoken text. Until the first open() there is no model, so nothing that draws
 * may run before it.
 */
#include "ui/bestline/best_line_window.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/game/number_format.h"
#include "core/solver/game_lines.h"
#include "core/solver/round_position.h"
#include "core/stats/best_search.h"
#include "core/stats/stats_report.h"
#include "kit/coloured_button.h"
#include "kit/place_over.h"
#include "kit/surface_widget.h"
#include "kit/translated.h"
#include "kit/window_scale.h"
#include "ports/card_faces.h"
#include "ports/ports.h"
#include "ports/time_port.h"
#include "ui/game/table_accessible.h"
#include "ui/game/table_cues.h"
#include "ui/game/table_view.h"

namespace merlonia {

namespace {

// The table in the game's pixels: its rows as the game lays them, moved up
// over the castles' pictures, and below them the pile, the stack card and
// Take Score.
constexpr int kTableShift = 80;
// In the game's pixels, at factor 1; followScale() multiplies it for the widget, while the drawing
// code goes on using these unscaled places.
constexpr QSize kTableSize(kMerlonWidth, 344);
// The stack picture as the game's panel has it, on the view's table.
constexpr QPoint kStackPictureAt(228, 240);
// Used three times and has to agree each time: drawTable() fills it, paintOutline() writes the
// caption in it and puts the ring around it.
const QRect kTakeScoreBox(420, 270, 110, 36);
constexpr int kWidth = 662;

// Sizes are for factor 1, and followScale() scales the whole sheet. The role selector matches the
// property that the constructor sets on the figures' labels.
const QString kSheet =
    QStringLiteral("#BestLineWindow { background: black; }"
                   "#BestLineWindow QLabel { color: yellow; font: 9pt; }"
                   "#BestLineWindow QLabel#LbTitle { color: yellow; background: blue; font: bold 11pt; padding: 4px; }"
                   "#BestLineWindow QLabel[role=\"value\"] { color: #00ffff; font: bold 9pt; }"
                   "#BestLineWindow QLabel#LbResult { color: #00ffff; font: bold 10pt; }");

// What a screen reader says for a press.
QString spokenPress(int press, const Deck& deck) {
    // Both special presses are sorted out first, because only a press that is a place may index
    // the deck.
    if (press == kPressStack) return QCoreApplication::translate("BestLineWindow", "turn the stack");
    if (press == kPressTakeScore) return QCoreApplication::translate("BestLineWindow", "Take Score");
    return QString::fromStdString(cardName(deck[static_cast<std::size_t>(press)]));
}

// A card gets its short name with the spoken one in brackets. The stack and Take Score get the
// short name alone.
QString pressWords(int press, const Deck& deck) {
    const QString name = QString::fromStdString(pressName(press, deck));
    const QString spoken = spokenPress(press, deck);
    return press == kPressStack || press == kPressTakeScore
               ? name
               : QCoreApplication::translate("BestLineWindow", "%1 (%2)").arg(name, spoken);
}

} // namespace

// Builds the controls and the timer but shows no position: m_play is still null here, so
// showStep() and drawTable() have to wait for open().
BestLineWindow::BestLineWindow(Ports& ports, QWidget* parent) : QWidget(parent, Qt::Window), m_ports(ports) {
    setObjectName(QStringLiteral("BestLineWindow"));
    setWindowTitle(QCoreApplication::translate("BestLineWindow", "Merlonia Best Line"));
    setAttribute(Qt::WA_StyledBackground);

    auto* column = new QVBoxLayout(this);
    LbTitle = new QLabel(this);
    LbTitle->setObjectName(QStringLiteral("LbTitle"));
    LbTitle->setTextFormat(Qt::PlainText);
    column->addWidget(LbTitle);

    PicTable = new SurfaceWidget(this, kTableSize, kTableGreen);
    PicTable->setObjectName(QStringLiteral("PicTable"));
    // The outline of the next press is painted over the surface rather than into it, so
    // drawTable() draws only the cards and grounds.
    PicTable->paintOver = [this](QPainter& painter) { paintOutline(painter); };
    column->addWidget(PicTable, 0, Qt::AlignHCenter);

    auto* figures = new QHBoxLayout;
    // Makes one figure label and adds it to the row, so the order of the calls below is the order
    // on screen.
    const auto value = [&](const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setTextFormat(Qt::PlainText);
        label->setProperty("role", QStringLiteral("value"));
        figures->addWidget(label);
        return label;
    };
    LbScore = value("LbScore");
    LbRun = value("LbRun");
    LbCastles = value("LbCastles");
    LbPile = value("LbPile");
    column->addLayout(figures);

    LbStep = new QLabel(this);
    LbStep->setObjectName(QStringLiteral("LbStep"));
    LbStep->setTextFormat(Qt::PlainText);
    LbStep->setWordWrap(true);
    column->addWidget(LbStep);
    LbResult = new QLabel(this);
    LbResult->setObjectName(QStringLiteral("LbResult"));
    LbResult->setTextFormat(Qt::PlainText);
    LbResult->setWordWrap(true);
    column->addWidget(LbResult);

    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        // The keys belong to the window: Space plays, it does not press a
        // button that happens to have the focus.
        b->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(b);
        return b;
    };
    CmdBack = button("CmdBack", QCoreApplication::translate("BestLineWindow", "< Back"));
    CmdPlay = button("CmdPlay", QCoreApplication::translate("BestLineWindow", "Play"));
    CmdForward = button("CmdForward", QCoreApplication::translate("BestLineWindow", "Forward >"));
    buttons->addStretch();
    CmdClose = button("CmdClose", QCoreApplication::translate("BestLineWindow", "Close"));
    column->addLayout(buttons);
    connect(CmdBack, &QPushButton::clicked, this, [this] { stepBack(); });
    connect(CmdPlay, &QPushButton::clicked, this, [this] { togglePlay(); });
    connect(CmdForward, &QPushButton::clicked, this, [this] { stepForward(); });
    connect(CmdClose, &QPushButton::clicked, this, &QWidget::close);
    // The buttons refuse the focus, so the window itself must take it for keyPressEvent() to get
    // the keys.
    setFocusPolicy(Qt::StrongFocus);

    // The step that reaches the end calls showStep() while the timer still runs, which leaves the
    // button reading Pause. Hence the second showStep() after the stop, which turns it back to
    // Play.
    m_playTimer = m_ports.time.makeTimer(kPlayStepMs, [this] {
        stepForward();
        if (m_at >= m_line.size()) {
            m_playTimer->stop();
            showStep();
        }
    });
    // A hidden window ignores the change: it may have no model to draw yet, and open() calls
    // followScale() anyway before showing it.
    connect(&WindowScale::instance(), &WindowScale::changed, this, [this] {
        if (isVisible()) followScale();
    });
}

// Defined here and not in the header, where Timer is only declared: a unique_ptr can destroy its
// object only where the type is complete.
BestLineWindow::~BestLineWindow() = default;

// May be called again while the window is up, and then replaces the round shown. The round is
// copied, so a line found later is kept in this window's copy.
void BestLineWindow::open(const KeptRound& round, int roundIndex) {
    const bool wasVisible = isVisible();
    // Playing on would press through the new round as soon as it appears.
    m_playTimer->stop();
    m_round = round;
    m_roundIndex = roundIndex;
    m_line = round.best ? round.best->line : std::vector<int>{};
    // Numbers this opening. If a search was started at number 4 and another round has since been
    // opened as 5, the answer carries 4, does not match and is dropped.
    ++*m_opened;
    // Set before the search starts, so that lineFound() can clear it however soon the answer
    // comes. Without a search object the window shows the deal with an empty line.
    m_searching = !round.best && m_search != nullptr;
    if (m_searching) {
        m_search->start(dealtPosition(round.deal.deck, round.deal.speedBonus),
                        [this, opened = std::weak_ptr<int>(m_opened), at = *m_opened](const SolveResult& result) {
                            // The callback holds the counter weakly: once the window is destroyed
                            // the lock fails, and the captured this is not touched.
                            const auto alive = opened.lock();
                            if (alive && *alive == at) lineFound(result);
                        });
    }
    // The game's number, to play the same cards again or to check the line
    // with merlonia-solve --game.
    const QString roundShown = translated("Statistics", roundName(static_cast<std::size_t>(roundIndex)));
    // A game number of 0 means there is none to show, and the title names the round alone.
    LbTitle->setText(round.game != 0
                         ? QCoreApplication::translate("BestLineWindow", "Game %1, %2: the best line")
                               .arg(round.game)
                               .arg(roundShown)
                         : QCoreApplication::translate("BestLineWindow", "%1: the best line").arg(roundShown));
    // Must come before followScale() and show(), because both lead to drawing, which reads the
    // model made here.
    goTo(0);
    followScale();
    // Only a window that was hidden is placed; one already open stays where the player has moved
    // it.
    if (!wasVisible) placeOverActiveWindow(this);
    show();
    raise();
    activateWindow();
}

// The timer is the only record of playing, so there is no flag to keep in step with it.
bool BestLineWindow::playing() const { return m_playTimer->isActive(); }

// Reached only for the round now open. The line was empty until now, so neither a step nor the
// timer can have moved, and the window starts again from the deal with the presses known.
void BestLineWindow::lineFound(const SolveResult& result) {
    m_searching = false;
    m_round.best = result;
    m_line = result.line;
    goTo(0);
}

// Empty at the end of the line and also when there is no line, since then 0 >= 0 holds.
std::optional<int> BestLineWindow::nextPress() const {
    if (m_at >= m_line.size()) return std::nullopt;
    return m_line[m_at];
}

// m_at counts the presses made, so it is also the index of the next one: with 3 made, m_line[3] is
// pressed and m_at becomes 4. At the end it does nothing and leaves the timer to its own callback.
void BestLineWindow::stepForward() {
    if (m_at >= m_line.size()) return;
    m_play->press(m_line[m_at]);
    ++m_at;
    showStep();
}

// Going back from press 7 deals again and makes the first 6 presses.
void BestLineWindow::stepBack() {
    if (m_at > 0) goTo(m_at - 1);
}

void BestLineWindow::toStart() { goTo(0); }
// A running timer is not stopped here; its next tick finds the line finished and stops it.
void BestLineWindow::toEnd() { goTo(m_line.size()); }

// With no line there is nothing to play, and the key or button has no effect.
void BestLineWindow::togglePlay() {
    if (m_line.empty()) return;
    if (playing()) {
        m_playTimer->stop();
    } else {
        // Started at the end, the timer would stop on its first tick, so the line goes back to the
        // deal first.
        if (m_at >= m_line.size()) goTo(0);
        m_playTimer->start();
    }
    // The button's caption depends on the timer, so it is refreshed after the timer has been
    // started or stopped.
    showStep();
}

// Goes to the position after the given number of presses, stopping at the end of the line if the
// number is larger. The old LinePlay is destroyed, so a reference taken from play() or its model
// must not be kept across this call.
void BestLineWindow::goTo(std::size_t presses) {
    // Back is the deal played again up to that press: the rules' model is
    // never unwound by hand.
    m_play = std::make_unique<LinePlay>(m_round.deal);
    // Starts at 0 to match the fresh model; the loop then raises it once for each press, so the
    // two agree when showStep() reads them.
    m_at = 0;
    while (m_at < presses && m_at < m_line.size()) m_play->press(m_line[m_at++]);
    showStep();
}

// Words for the current position: the press just made, with any cheer, and then the one to come.
QString BestLineWindow::stepText() const {
    const Deck& deck = m_round.deal.deck;
    // Asked before the empty line, because the line is empty during a search too and the wrong
    // sentence would show.
    if (m_searching)
        return QCoreApplication::translate("BestLineWindow",
                                           "The deal as it was dealt. Its best line is being searched for.");
    if (m_line.empty())
        return QCoreApplication::translate("BestLineWindow",
                                           "The deal as it was dealt. Its best line is not known yet.");
    QString text;
    // Nothing has been pressed, so m_line[m_at - 1] below would be out of range; the number of
    // presses is given instead.
    if (m_at == 0) {
        const int presses = static_cast<int>(m_line.size());
        text = QCoreApplication::translate("BestLineWindow", "The deal as it was dealt, %n presses to come.", nullptr,
                                           presses);
    } else {
        // The last press made is one before the next: with m_at at 3, it is "Press 3" and stands
        // at index 2.
        text = QCoreApplication::translate("BestLineWindow", "Press %1 of %2: %3.")
                   .arg(m_at)
                   .arg(m_line.size())
                   .arg(pressWords(m_line[m_at - 1], deck));
        // The game's own cheers, as the table shows them.
        if (m_play->lastCheer() == Cheer::Wow) text += ' ' + QCoreApplication::translate("Merlon", "Wow!");
        if (m_play->lastCheer() == Cheer::Awesome) text += ' ' + QCoreApplication::translate("Merlon", "Awesome!");
    }
    if (const auto next = nextPress())
        text += ' ' + QCoreApplication::translate("BestLineWindow", "Next: %1.").arg(pressWords(*next, deck));
    else text += ' ' + QCoreApplication::translate("BestLineWindow", "The round is over.");
    return text;
}

// Empty while the round has no result. Otherwise it combines one sentence about the search with
// the player's own gain.
QString BestLineWindow::resultText() const {
    if (!m_round.best) return {};
    const SolveResult& best = *m_round.best;
    // Whole sentences, one for each thing the search found out.
    const char* sentence = nullptr;
    // The tests run from the strongest finding to the weakest: this line clears all, some line
    // does, it is known that none does, not known. A later test has its meaning only because the
    // earlier ones failed.
    if (best.proven) {
        sentence =
            best.lineClears  ? QT_TRANSLATE_NOOP("BestLineWindow", "Best gain: %1, all five castles cleared.")
            : best.clearable ? QT_TRANSLATE_NOOP("BestLineWindow", "Best gain: %1; all five castles could "
                                                                   "be cleared, but for fewer points.")
            : best.clearableKnown
                ? QT_TRANSLATE_NOOP("BestLineWindow", "Best gain: %1; the five castles could not all be cleared.")
                : QT_TRANSLATE_NOOP("BestLineWindow", "Best gain: %1; whether all five castles "
                                                      "could be cleared is not known.");
    } else {
        // The search did not prove its gain to be the best, so the same four cases are worded as
        // what was found in its time.
        sentence =
            best.lineClears
                ? QT_TRANSLATE_NOOP("BestLineWindow", "Best gain found in the search's time: %1, all five castles "
                                                      "cleared.")
            : best.clearable
                ? QT_TRANSLATE_NOOP("BestLineWindow", "Best gain found in the search's time: %1; all five castles "
                                                      "could be cleared, but for fewer points.")
            : best.clearableKnown
                ? QT_TRANSLATE_NOOP("BestLineWindow", "Best gain found in the search's time: %1; the five "
                                                      "castles could not all be cleared.")
                : QT_TRANSLATE_NOOP("BestLineWindow", "Best gain found in the search's time: %1; whether all five "
                                                      "castles could be cleared is not known.");
    }
    // The sentences above are only marked for translation; they are looked up here, and the number
    // goes in afterwards, wherever the translation puts %1.
    QString text =
        QCoreApplication::translate("BestLineWindow", sentence).arg(shownNumber(formatGroupedZero(best.best)));
    // Tests whether a gain is there, not its size, so a gain of 0 is still shown.
    if (m_round.gain)
        text += ' ' + QCoreApplication::translate("BestLineWindow", "Your gain: %1.")
                          .arg(shownNumber(formatGroupedZero(*m_round.gain)));
    return text;
}

// The single refresh after any change of position, line or playing state. It sets everything anew
// from m_play, m_at and the timer, so callers change those first.
void BestLineWindow::showStep() {
    const GameModel& m = m_play->model();
    const auto setValue = [](QLabel* label, const QString& caption, const QString& value) {
        label->setText(QCoreApplication::translate("BestLineWindow", "%1: %2").arg(caption, value));
        label->setAccessibleName(label->text());
    };
    // The score as the rules show it on the game's panel.
    setValue(LbScore, QCoreApplication::translate("Merlon", "Score"), shownNumber(formatGroupedZero(m.score.lngScore)));
    setValue(LbRun, QCoreApplication::translate("Merlon", "Run"), QString::number(m.score.intRun));
    setValue(LbCastles, QCoreApplication::translate("BestLineWindow", "Castles cleared"),
             QCoreApplication::translate("BestLineWindow", "%1 of 5").arg(m_play->castlesCleared()));
    setValue(LbPile, QCoreApplication::translate("BestLineWindow", "Pile"), QString::number(m.table.pileCount()));

    const QString step = stepText();
    LbStep->setText(step);
    // An empty line also has m_at at its end, but its round has not been played out, so it does
    // not count as over.
    const bool over = m_at >= m_line.size() && !m_line.empty();
    LbResult->setText(over ? resultText() : QString());
    // A result longer than its room (another font, another language) grew
    // the window: it gives the room back, and the buttons come back up.
    if (isVisible()) adjustSize();
    // Back and Forward go grey at their ends of the line. Play stays enabled at the end, because
    // togglePlay() then starts over.
    CmdBack->setEnabled(m_at > 0);
    CmdForward->setEnabled(m_at < m_line.size());
    CmdPlay->setEnabled(!m_line.empty());
    CmdPlay->setText(playing() ? QCoreApplication::translate("BestLineWindow", "Pause")
                               : QCoreApplication::translate("BestLineWindow", "Play"));
    drawTable();

    // A screen reader hears each step: what was pressed, what comes next,
    // and the figures the rules made of it.
    const QString spoken = over ? step + ' ' + LbResult->text() : step;
    // Read from the labels' finished text, so the spoken figures match the shown ones; setValue()
    // must have run before.
    const QString figures =
        QStringList{LbScore->text(), LbRun->text(), LbCastles->text(), LbPile->text()}.join(QStringLiteral(", "));
    LbStep->setAccessibleName(spoken);
    LbStep->setAccessibleDescription(figures);
    setAccessibleDescription(spoken + ' ' + figures);
    // The names are set in any case; the change events are only sent when an accessibility client
    // is listening.
    if (QAccessible::isActive()) {
        QAccessibleEvent name(LbStep, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&name);
        QAccessibleEvent description(LbStep, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&description);
    }
}

// Draws the whole table afresh from the model, which is why stepping back needs no erasing.
void BestLineWindow::drawTable() {
    RetainedSurface& surface = PicTable->surface();
    const GameModel& m = m_play->model();
    surface.clear();
    for (int p = 0; p < kTablePlaces; ++p) {
        const auto i = static_cast<std::size_t>(p);
        const int x = m.table.lngPosX[i];
        // The same shift as in paintOutline(), or the ring would miss its card: a card at y 100 in
        // the game lies at 20 here.
        const int y = m.table.lngPosY[i] - kTableShift;
        // A place in neither of the two states is left bare, showing the table's green.
        if (m.table.intCardState[i] == kFaceDown)
            m_ports.cards.cdtDraw(surface, x, y, m.varCardBack, kModeBack, kLightCyan);
        else if (m.table.intCardState[i] == kFaceUp) m_ports.cards.cdtDraw(surface, x, y, m.intDeck[i], kModeFace, 0);
    }
    // The panel's ground goes first, since the stack's cards are drawn on top of it.
    surface.fillRect(QRect(kStackPictureAt, kStackPictureSize), kPanelGrey);
    drawStackCards(m_ports.cards, surface, kStackPictureAt, m.table, m.varCardBack);
    surface.fillRect(kTakeScoreBox, QColor(192, 192, 192));
    surface.refresh();
    // Repaints even if the cards look the same, so that the outline moves on to the next press.
    PicTable->update();
}

// Writes Take Score's caption and rings the next press. It works in the game's own sizes, like
// kTakeScoreBox, hence the font at factor 1.
void BestLineWindow::paintOutline(QPainter& painter) const {
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(scaledFont(QApplication::font(), 1));
    painter.drawText(kTakeScoreBox, Qt::AlignCenter, QCoreApplication::translate("Merlon", "Take Score"));
    const std::optional<int> next = nextPress();
    if (next) {
        // The hint's own outline, as the game's table draws it: its stroke
        // tells the kind without colour.
        const bool clears = m_round.best && m_round.best->lineClears;
        // A line that clears every castle gets the other kind of hint for all its presses, not
        // just the last.
        const Cue cue = hintCue(clears ? HintKind::ClearsAll : HintKind::BestLine);
        // For Take Score this is not a place, and its branch below must not index with it.
        const auto i = static_cast<std::size_t>(*next == kPressStack ? kStackPlace : *next);
        const TableState& table = m_play->model().table;
        // Positions on the table only move up by kTableShift, while the stack's place is counted
        // from the corner of the stack picture and has to be moved there.
        const QPoint shift = *next == kPressStack ? kStackPictureAt : QPoint(0, -kTableShift);
        if (*next == kPressTakeScore) {
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath outline;
            // The ring stands 1.5 outside the box on each side: 110 by 36 at (420, 270) becomes
            // 113 by 39 at (418.5, 268.5).
            outline.addRoundedRect(QRectF(kTakeScoreBox).adjusted(-1.5, -1.5, 1.5, 1.5), 4, 4);
            strokeCue(painter, outline, cue, 3);
        } else {
            // The stack's card is kept apart from the deck's places, so it is read from the
            // table's state.
            const int card = *next == kPressStack ? table.intStackCard : m_play->model().intDeck[i];
            strokeHintRing(painter, faceShown(m_ports.cards, card, QPoint(table.lngPosX[i], table.lngPosY[i]) + shift),
                           cue, *next == kPressStack);
        }
    }
    painter.restore();
}

// Fits fonts, style, table and margins to the window factor, then redraws. Needs a model, because
// it ends in drawTable().
void BestLineWindow::followScale() {
    const double factor = WindowScale::instance().factor();
    // m_factor starts at 0, so the first call goes through; later ones return early unless the
    // factor has changed.
    if (factor == m_factor) return;
    m_factor = factor;
    setFont(scaledFont(QApplication::font(), factor));
    setStyleSheet(
        scaledStyleSheet(kSheet, factor) +
        colouredButtonStyle(QStringLiteral("#00ffff"),
                            scaledStyleSheet(QStringLiteral("font: bold 8.25pt; padding: 3px 10px;"), factor)));
    // Room for the result from the start, so that the window keeps its
    // size when the line ends: measured in the result's own font, which
    // the style sheet gives it only once polished.
    LbResult->ensurePolished();
    // Two lines are reserved; a longer result still makes the label grow, as the text wraps.
    LbResult->setMinimumHeight(2 * QFontMetrics(LbResult->font()).lineSpacing());
    PicTable->surface().setScale(factor);
    PicTable->setFixedSize(kTableSize * factor);
    // Fractions are cut off: at 1.25 the width is 827, not 827.5.
    setFixedWidth(static_cast<int>(kWidth * factor));
    layout()->setContentsMargins(QMargins(10, 10, 10, 10) * factor);
    layout()->setSpacing(static_cast<int>(6 * factor));
    // The surface has a new scale, so the cards are drawn again for it.
    drawTable();
}

// Keys go through the same methods as the buttons, so the limits at both ends of the line hold for
// them too.
void BestLineWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down: stepForward(); break;
    case Qt::Key_Left:
    case Qt::Key_Up: stepBack(); break;
    case Qt::Key_Home: toStart(); break;
    case Qt::Key_End: toEnd(); break;
    case Qt::Key_Space: togglePlay(); break;
    case Qt::Key_Escape: close(); break;
    // Other keys go to QWidget and skip the accept() below, so they can still travel on to a
    // parent.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void BestLineWindow::closeEvent(QCloseEvent* event) {
    // Otherwise the line would go on playing unseen. Round and position are kept, and a search
    // under way is not cancelled.
    m_playTimer->stop();
    QWidget::closeEvent(event);
}

} // namespace merlonia
