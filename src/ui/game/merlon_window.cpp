#include "ui/game/merlon_window.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include "core/game/durations.h"
#include "core/game/shared_state.h"
#include "core/table/moves.h"
#include "ports/time_port.h"
#include "ui/game/table_accessible.h"
#include "ui/kit/window_scale.h"

namespace merlonia {

Merlon::Merlon(SharedState& state, Ports& ports, DataFolders folders, QWidget* parent)
    : Form(ports, parent), m_state(state), m_programFolder(std::move(folders.data)),
      m_writableFolder(std::move(folders.writable)), m_panel(new ScorePanel(this)),
      m_view(*this, *m_panel, state, ports),
      m_round(state, m_flow, m_screen, {ports.time, ports.sound, ports.dialogs, ports.programEnd}, m_programFolder,
              m_writableFolder) {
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
    TimerHint = &addTimer(kHintShownMs, [this] {
        m_round.timers().tickUnlessHeld(*TimerHint, [this] {
            TimerHint->stop();
            m_view.setHint({});
        });
    });
    // What waited for the game to go on runs from the event loop, once the
    // step that let the game go on has done its part (the gamble's window is
    // up, the message shows), as the events held meanwhile did.
    m_flow.onUnblocked = [this] {
        if (!m_round.timers().hasHeld() && !m_closeHeld) return;
        QMetaObject::invokeMethod(
            this, [this] { runHeld(); }, Qt::QueuedConnection);
    };
}

void Merlon::runHeld() {
    if (m_flow.closed() || m_flow.blocksEvents()) return;
    m_round.timers().runHeld();
    if (std::exchange(m_closeHeld, false)) close();
}

void Merlon::subCardValue(double x, double y, std::int16_t source) {
    dropHint();
    m_round.play().subCardValue(x, y, source);
}

void Merlon::closeEvent(QCloseEvent* event) {
    if (m_flow.closeAsked() == Verdict::Deferred) {
        event->ignore();
        m_closeHeld = true;
        return;
    }
    Form::closeEvent(event);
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

void Merlon::Form_Rescaled() { m_view.rescale(scaleFactor(), contentOrigin()); }

} // namespace merlonia
