/*
 * Builds the game window and connects its parts: presses on the stack and on the table both end in
 * subCardValue, while painting is handed to the view. The constructor wires the view's callbacks
 * and then creates the timers, which the round clock query and the round procedures use through
 * their pointers.
 */
#include "flow/merlon_window.h"

#include <QMouseEvent>
#include <QPainter>

#include "flow/table_accessible.h"
#include "game/shared_state.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "platform/time_port.h"

namespace merlonia {

// The view receives the panel by reference, so the panel has to exist before the view is
// constructed.
Merlon::Merlon(SharedState& state, Ports& ports, DataFolders folders, QWidget* parent)
    : Form(ports, parent), m_state(state), m_programFolder(std::move(folders.data)),
      m_writableFolder(std::move(folders.writable)), m_flow(state), m_panel(new ScorePanel(this)),
      m_view(*this, *m_panel, state, ports) {
    setObjectName(QStringLiteral("Merlon"));
    installTableAccessibility();
    setWindowTitle(QStringLiteral("MERLONIA"));
    setFixedSize(kMerlonWidth, kMerlonHeight);
    // Qt does not clear the background before a paint, so the view has to cover the whole region
    // it is given.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_view.onStackPress = [this](double x, double y) {
        m_view.setFocusRing(std::nullopt);
        // Source 2 marks a press on the stack, 1 one on the table. While intStackEnabled is 0 a
        // stack press only removes the focus ring.
        if (m_state.intStackEnabled != 0) subCardValue(x, y, 2);
    };
    m_view.onTakeScoreOutline = [this](std::optional<QColor> colour) { m_panel->cmdtakescore->setOutline(colour); };
    wireTakeScore();
    buildTimers();
}

void Merlon::buildTimers() {
    Timer1 = &addTimer(4000, [this] { Timer1_Timer(); });
    // k is captured by value, so each timer keeps its own castle; the handler counts castles from
    // 1.
    for (int k = 0; k < 5; ++k) TimerCastle[k] = &addTimer(1500, [this, k] { TimerCastle_Timer(k + 1); });
    TimerHiRun = &addTimer(1000, [this] { TimerHiRun_Timer(); });
    TimerNewCard = &addTimer(1, [this] { TimerNewCard_Timer(); });
    TimerError = &addTimer(1, [this] { TimerError_Timer(); });
    TimerNewCastle = &addTimer(1, [this] { TimerNewCastle_Timer(); });
    TimerNewRound = &addTimer(1, [this] { TimerNewRound_Timer(); });
    TimerHint = &addTimer(1000, [this] {
        // The timer stops itself, so one start clears the hint once.
        TimerHint->stop();
        m_view.setHint({});
    });
}

bool Merlon::roundClockRunning() const { return Timer1->isActive(); }

// The folder is read from the shared state on each call, so strAppPath must be set before a sound
// or picture is looked up.
std::string Merlon::appFile(const std::string& name) const {
    return findFile(fs::path(m_state.strAppPath), name).string();
}

void Merlon::playAsync(const std::string& file) { ports().sound.playAsync(appFile(file)); }
void Merlon::playSync(const std::string& file) { ports().sound.playSync(appFile(file)); }

void Merlon::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    m_view.paint(painter, event->region());
}

void Merlon::mousePressEvent(QMouseEvent* event) {
    // The mouse takes over from the keys: the focus ring goes.
    m_view.setFocusRing(std::nullopt);
    subCardValue(event->position().x(), event->position().y(), 1);
    event->accept();
}

} // namespace merlonia
