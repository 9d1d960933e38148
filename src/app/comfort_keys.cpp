#include "app/comfort_keys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <algorithm>

#include "adapters/qt/preferences.h"
#include "core/layout/scale_steps.h"
#include "core/sound/sound_switch.h"
#include "kit/form.h"
#include "kit/window_scale.h"
#include "ui/bestline/best_line_window.h"
#include "ui/game/table_view.h"
#include "ui/stats/stats_window.h"

namespace merlonia {

namespace {
// A letter typed into a text box (the high-score name) is a letter; the
// size keys, with Ctrl, still work there.
bool takesText(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}
// The game's own windows: its forms, and the statistics and the best-line
// view, which follow the same factor while open. Not a message box or the
// print dialog, nor the help, which keeps the size it opened at.
bool gamesOwn(const QWidget* window) {
    return qobject_cast<const Form*>(window) || qobject_cast<const StatsWindow*>(window) ||
           qobject_cast<const BestLineWindow*>(window);
}
// How long a resize rests before its factor is kept.
constexpr int kResizeRestMs = 500;

enum class ScaleKey { None, Larger, Smaller, ScreenSize };

ScaleKey scaleKey(const QKeyEvent& key) {
    // Ctrl alone, or with the Shift that + needs on most keyboards; the
    // keypad's keys too.
    const Qt::KeyboardModifiers others = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (others != Qt::ControlModifier) return ScaleKey::None;
    switch (key.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: return ScaleKey::Larger;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return ScaleKey::Smaller;
    case Qt::Key_0: return ScaleKey::ScreenSize;
    default: return ScaleKey::None;
    }
}

QRect primaryArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

double ComfortKeys::screenScale() {
    const QRect area = primaryArea();
    return startScale(area.width(), area.height(), kMerlonWidth, kMerlonHeight);
}

double ComfortKeys::largestScale() {
    const QRect area = primaryArea();
    return fittingScale(area.width(), area.height(), kMerlonWidth, kMerlonHeight);
}

ComfortKeys::ComfortKeys(SoundSwitch& sound, Preferences& preferences) : m_sound(sound), m_preferences(preferences) {
    m_sound.setOn(m_preferences.soundOn());
    WindowScale& scale = WindowScale::instance();
    // A factor kept from a larger screen is brought down to what this one
    // holds.
    scale.setFactor(std::min(m_preferences.scale().value_or(screenScale()), largestScale()));
    connect(&scale, &WindowScale::changed, this, [this](double, QWidget* source) { keepScale(source); });
    m_saveScale.setSingleShot(true);
    m_saveScale.setInterval(kResizeRestMs);
    connect(&m_saveScale, &QTimer::timeout, this, [this] { saveScale(); });
    qApp->installEventFilter(this);
}

ComfortKeys::~ComfortKeys() {
    qApp->removeEventFilter(this);
    if (m_saveScale.isActive()) saveScale();
}

void ComfortKeys::keepScale(QWidget* source) {
    if (m_forgetting) return;
    m_resized = source;
    if (source) m_saveScale.start();
    else saveScale();
}

void ComfortKeys::saveScale() {
    m_saveScale.stop();
    // A maximised game window has the screen's size, not one the player
    // chose: the next start keeps the size it had before.
    if (m_resized && (m_resized->isMaximized() || m_resized->isFullScreen())) return;
    m_preferences.setScale(WindowScale::instance().factor());
}

bool ComfortKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    QWidget* target = keyTarget(watched);
    if (!target || !gamesOwn(target->window())) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_M && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !key->isAutoRepeat() &&
        !takesText(target)) {
        m_sound.setOn(!m_sound.isOn());
        m_preferences.setSoundOn(m_sound.isOn());
        return true;
    }
    WindowScale& scale = WindowScale::instance();
    switch (scaleKey(*key)) {
    case ScaleKey::None: break;
    case ScaleKey::Larger: scale.setFactor(scaleUp(scale.factor(), largestScale())); return true;
    case ScaleKey::Smaller: scale.setFactor(scaleDown(scale.factor())); return true;
    case ScaleKey::ScreenSize:
        m_saveScale.stop();
        m_forgetting = true;
        scale.setFactor(screenScale());
        m_forgetting = false;
        m_preferences.forgetScale();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace merlonia
