#include "ui/game/merlon_window.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "core/game/durations.h"
#include "core/game/rounds.h"
#include "core/game/shared_state.h"
#include "core/table/keyboard_play.h"
#include "core/table/moves.h"
#include "kit/window_scale.h"
#include "ports/dialogs.h"
#include "ports/time_port.h"
#include "ui/game/table_accessible.h"

namespace merlonia {

namespace {
constexpr std::int16_t kKeyZ = 90;
} // namespace

Merlon::Merlon(SharedState& state, Ports& ports, DataFolders folders, QWidget* parent)
    : Form(ports, parent), m_state(state), m_programFolder(std::move(folders.data)),
      m_writableFolder(std::move(folders.writable)), m_panel(new ScorePanel(this)), m_castles(*this),
      m_view(*this, *m_panel, m_castles, state, ports, m_programFolder),
      m_round(state, m_flow, m_screen, {ports.time, ports.sound, ports.dialogs, ports.programEnd}, m_programFolder,
              m_writableFolder),
      m_keys(m_view, state, m_flow, ports.dialogs, lentToKeys()),
      m_windows(*this, state, ports, m_flow, m_programFolder, ownWindowReports()),
      m_tableMenu(*this, state.game, ports.dialogs,
                  {.play =
                       [this](const GameChoice& choice) {
                           m_keys.dropHint();
                           m_view.setFocusRing(std::nullopt);
                           m_round.playGame(choice);
                       },
                   .takesOtherGame = [this] { return m_round.takesOtherGame(); },
                   .canUndo = [this] { return m_round.canUndo(); },
                   .undo = [this] { undoPress(); },
                   .gameOver = [this] { return m_state.round.intRound == kGameOver; }}) {
    setObjectName(QStringLiteral("Merlon"));
    discardF10AndAlt();
    installTableAccessibility();
    setWindowTitle(QCoreApplication::translate("Merlon", "MERLONIA"));
    // Any size from the game's own up: the table keeps its proportions,
    // centred on green.
    setUnitSize(QSize(kMerlonWidth, kMerlonHeight), true);
    setMarginColour(m_view.tableSurface().background());
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_view.onStackPress = [this](double x, double y) {
        m_view.setFocusRing(std::nullopt);
        subCardValue(x, y, kSourceStack);
    };
    m_view.onTakeScoreOutline = [this](std::optional<Cue> cue) { m_panel->showTakeScoreOutline(cue); };
    m_view.onSpoken = [this](const QString& text) { announce(*this, text); };
    wireTakeScore();
    // What waited for the game to go on runs from the event loop, once the
    // step that let the game go on has done its part (the gamble's window is
    // up, the message shows), as the events held meanwhile did.
    m_flow.onUnblocked = [this] {
        if (!m_round.timers().hasHeld() && !m_windows.closeHeld()) return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_flow.closed() || m_flow.blocksEvents()) return;
                m_round.timers().runHeld();
                // Asked while the window took input, the close goes ahead
                // even when the step now reached greys the window out.
                if (m_windows.takeHeldClose()) unload();
            },
            Qt::QueuedConnection);
    };
}

Merlon::~Merlon() { programEnds(); }

void Merlon::programEnds() {
    if (m_flow.closed()) return;
    // Nothing of the game goes on: no step of it is due any more.
    stopAllTimers();
    m_round.timers().stopAll();
    m_windows.gameGoes(Interruption::ProgramEnds);
}

TableKeys::Window Merlon::lentToKeys() {
    return {
        .press = [this](double x, double y, std::int16_t source) { subCardValue(x, y, source); },
        .takeScore = [this] { cmdtakescore_Click(); },
        .ringMoved = [this] { announceFocusRing(*this); },
        .addTimer = [this](int intervalMs, std::function<void()> tick) -> Timer& {
            return addHeldTimer(intervalMs, std::move(tick));
        },
        .hintAsked = [this] { m_round.events().hintAsked(); },
    };
}

OwnWindows::Reports Merlon::ownWindowReports() {
    return {
        .messageGone = [this] { m_round.messageGone(); },
        .messageClosed = [this] { m_castles.show(); },
        .gambleDecided = [this](bool won) { m_round.gambleDecided(won); },
        .gambleGone = [this] { m_round.gambleGone(); },
        .highScoresOpen = [this] { return m_round.hiScores().screenOpens(); },
        .tableTaken = [this](const HiScoreRows& rows) { m_round.hiScores().tableTaken(rows); },
        .highScoresGone = [this] { m_round.hiScores().screenClosed(); },
        .cameBack = [this] { m_panel->focusTakeScore(); },
    };
}

Timer& Merlon::addHeldTimer(int intervalMs, std::function<void()> work) {
    // The tick needs its own timer, which exists only once addTimer returns.
    auto timer = std::make_shared<Timer*>();
    *timer = &addTimer(intervalMs,
                       [this, timer, work = std::move(work)] { m_round.timers().tickUnlessHeld(**timer, work); });
    return **timer;
}

void Merlon::Form_KeyDown(std::int16_t& keyCode, int shift) {
    if (shift & kCtrlMask) {
        if (keyCode == kKeyZ && undoPress()) keyCode = 0;
        return;
    }
    if (m_keys.key(keyCode)) keyCode = 0;
}

bool Merlon::undoPress() {
    m_keys.dropHint();
    if (!m_round.undoPress()) return false;
    announceFocusRing(*this);
    return true;
}

void Merlon::closeEvent(QCloseEvent* event) {
    // Greyed out under the gamble or the high-score screen, the window takes
    // no input, its frame's close button included: the window the player
    // waits on comes forward instead. (Hidden under a message screen it has
    // no frame to close it by.)
    if (!isEnabled() && isVisible()) {
        event->ignore();
        passActivationAbove();
        return;
    }
    if (m_windows.holdsClose()) {
        event->ignore();
        return;
    }
    Form::closeEvent(event);
}

void Merlon::quitAsked() {
    // The program's end is not the player's close: it takes a window that
    // waits on another as it takes any, unless the step it stands in holds
    // every close until it is over.
    if (!isLoaded() || !isVisible() || isEnabled() || m_flow.closeAsked() == Verdict::Deferred) return;
    unload();
}

void Merlon::subCardValue(double x, double y, std::int16_t source) {
    m_keys.dropHint();
    m_round.play().subCardValue(x, y, source);
}

void Merlon::clickPlace(int place) {
    // As the mouse: the focus ring goes.
    m_view.setFocusRing(std::nullopt);
    const KeyPress press = pressPointOf(m_view.table(), place);
    subCardValue(press.x, press.y, press.source);
}

void Merlon::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    m_view.paint(painter, event->region());
}

void Merlon::mousePressEvent(QMouseEvent* event) {
    // The mouse takes over from the keys: the focus ring goes.
    m_view.setFocusRing(std::nullopt);
    const QPoint at = toUnits(this, event->position());
    subCardValue(at.x(), at.y(), kSourceTable);
    event->accept();
}

void Merlon::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    if (event->reason() == QContextMenuEvent::Mouse) {
        // Every button presses a card, on the table and on the stack, and
        // Take Score: only the face of the bottom panel, where a press does
        // nothing, has the menu.
        for (QWidget* under = childAt(event->pos()); under != m_panel; under = under->parentWidget()) {
            if (!under || under->objectName() == QLatin1String("cmdtakescore") ||
                under->objectName() == QLatin1String("PicStack"))
                return;
        }
        m_tableMenu.popup(event->globalPos());
        return;
    }
    m_tableMenu.popup(mapToGlobal(rect().center()));
}

void Merlon::Form_Rescaled() { m_view.rescale(scaleFactor(), contentOrigin()); }

} // namespace merlonia
