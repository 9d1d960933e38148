#include "ui/game/merlon_window.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include "core/files/files.h"
#include "core/game/durations.h"
#include "core/game/shared_state.h"
#include "core/scores/hiscore_state.h"
#include "core/table/moves.h"
#include "ports/dialogs.h"
#include "ports/sound.h"
#include "ports/time_port.h"
#include "ui/game/table_accessible.h"
#include "ui/kit/window_scale.h"

namespace merlonia {

Merlon::Merlon(SharedState& state, Ports& ports, DataFolders folders, QWidget* parent)
    : Form(ports, parent), m_state(state), m_programFolder(std::move(folders.data)),
      m_writableFolder(std::move(folders.writable)), m_panel(new ScorePanel(this)),
      m_view(*this, *m_panel, state, ports), m_keys(m_view, state, m_flow, ports.dialogs, lentToKeys()),
      m_windows(*this, state, ports, m_flow, m_programFolder, ownWindowReports()) {
    setObjectName(QStringLiteral("Merlon"));
    discardF10AndAlt();
    installTableAccessibility();
    setWindowTitle(QStringLiteral("MERLONIA"));
    // Any size from the game's own up: the table keeps its proportions,
    // centred on green.
    setUnitSize(QSize(kMerlonWidth, kMerlonHeight), true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_view.onStackPress = [this](double x, double y) {
        m_view.setFocusRing(std::nullopt);
        if (m_state.intStackEnabled != 0) subCardValue(x, y, kSourceStack);
    };
    m_view.onTakeScoreOutline = [this](std::optional<QColor> colour) { m_panel->showTakeScoreOutline(colour); };
    wireTakeScore();
    buildTimers();
    // What waited for the game to go on runs from the event loop, once the
    // step that let the game go on has done its part (the gamble's window is
    // up, the message shows), as the events held meanwhile did.
    m_flow.onUnblocked = [this] {
        if (m_held.empty() && !m_windows.closeHeld()) return;
        QMetaObject::invokeMethod(
            this, [this] { runHeld(); }, Qt::QueuedConnection);
    };
}

void Merlon::buildTimers() {
    Timer1 = &addTimer(kRoundClockTickMs, [this] { Timer1_Timer(); });
    for (int k = 0; k < 5; ++k)
        TimerCastle[k] = &addTimer(kCastleBonusShownMs, [this, k] {
            tickUnlessHeld(TimerCastle[k], [this, k] { TimerCastle_Timer(k + 1); });
        });
    TimerHiRun = &addTimer(kCheersShownMs, [this] { tickUnlessHeld(TimerHiRun, [this] { TimerHiRun_Timer(); }); });
    TimerNewCard = &addTimer(kSoundAfterEventsMs, [this] { TimerNewCard_Timer(); });
    TimerError = &addTimer(kSoundAfterEventsMs, [this] { TimerError_Timer(); });
    TimerNewCastle = &addTimer(kSoundAfterEventsMs, [this] { TimerNewCastle_Timer(); });
    TimerNewRound = &addTimer(kSoundAfterEventsMs, [this] { TimerNewRound_Timer(); });
    TimerCount = &addTimer(kSoundAfterEventsMs, [this] {
        TimerCount->stop();
        countOn();
    });
}

Merlon::~Merlon() { programEnds(); }

void Merlon::programEnds() {
    if (m_flow.closed()) return;
    // Nothing of the game goes on: no step of it is due any more.
    stopAllTimers();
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
    };
}

OwnWindows::Reports Merlon::ownWindowReports() {
    return {
        .messageClosed = [this] { m_view.showCastles(); },
        .gambleOffered = [this] { m_events->gambleOffered(m_state.lngScore); },
        .gambleDecided =
            [this] {
                m_events->gambleDecided(m_state.lngScore);
                m_panel->showScoreOrZero(m_state.lngScore, true);
            },
        .tableTaken =
            [this] {
                m_panel->showTopEntry(hiScoresOf(m_state));
                // A disk that refuses the file costs the saved table, not the
                // one in memory: the game goes on with it and the player is
                // told why.
                try {
                    subSaveHiScores();
                } catch (const std::system_error& error) {
                    ports().dialogs.messageBox(cannotSaveHiScores(error), Buttons::Ok, Icon::None, "Merlonia");
                }
            },
        .cameBack = [this] { m_panel->focusTakeScore(); },
    };
}

Timer& Merlon::addHeldTimer(int intervalMs, std::function<void()> work) {
    // The tick needs its own timer, which exists only once addTimer returns.
    auto timer = std::make_shared<Timer*>();
    *timer = &addTimer(intervalMs, [this, timer, work = std::move(work)] { tickUnlessHeld(*timer, work); });
    return **timer;
}

void Merlon::tickUnlessHeld(Timer* timer, std::function<void()> work) {
    if (!m_flow.blocksEvents()) {
        work();
        return;
    }
    // Due once, as an overdue tick is.
    timer->stop();
    m_held.push_back(std::move(work));
}

void Merlon::runHeld() {
    if (m_flow.closed() || m_flow.blocksEvents()) return;
    for (auto& work : std::exchange(m_held, {})) work();
    if (m_windows.takeHeldClose()) close();
}

void Merlon::Form_KeyDown(std::int16_t& keyCode, int shift) {
    if (shift & kCtrlMask) return;
    if (m_keys.key(keyCode)) keyCode = 0;
}

void Merlon::closeEvent(QCloseEvent* event) {
    if (m_windows.holdsClose()) {
        event->ignore();
        return;
    }
    Form::closeEvent(event);
}

bool Merlon::roundClockRunning() const { return Timer1->isActive(); }

std::string Merlon::appFile(const std::string& name) const {
    return findFile(fs::path(m_state.strAppPath), name).string();
}

void Merlon::playAsync(const std::string& file) { ports().sound.playAsync(appFile(file)); }
int Merlon::playTimed(const std::string& file) { return ports().sound.playTimed(appFile(file)); }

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

void Merlon::Form_Rescaled() { m_view.rescale(scaleFactor(), contentOrigin()); }

} // namespace merlonia
