#include "kit/form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

#include "core/layout/scale_steps.h"
#include "core/layout/window_placement.h"
#include "kit/freed_memory.h"
#include "kit/size_preview.h"
#include "kit/window_scale.h"
#include "ports/time_port.h"

namespace merlonia {

namespace {
QPointer<Form> g_lastActive;

// An X11 window manager activates a window the program shows and asks to
// activate. A Wayland compositor activates a window when it sees fit, and
// some (a kiosk's, a headless one) never do: there the window the program
// brings up is the one the player deals with next, so it counts as
// activated once shown, and its buttons appear and the game goes on. A real
// activation that follows finds it active already and does nothing more.
bool compositorDecidesActivation() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }
constexpr std::int16_t kEscapeCode = 27;
} // namespace

QWidget* lastActiveForm() { return g_lastActive; }

Form::Form(Ports& ports, QWidget* parent) : QWidget(parent), m_ports(ports) {
    qApp->installEventFilter(this);
    connect(&WindowScale::instance(), &WindowScale::changed, this,
            [this](double, QWidget* source) { applyScale(source); });
}

Form::~Form() { qApp->removeEventFilter(this); }

class Form::BusyScope {
public:
    explicit BusyScope(Form& form) : m_form(form) { ++m_form.m_busy; }
    ~BusyScope() {
        if (--m_form.m_busy == 0 && m_form.m_deleteWhenIdle) m_form.deleteLater();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    Form& m_form;
};

void Form::deleteWhenIdle() {
    if (m_busy == 0) deleteLater();
    else m_deleteWhenIdle = true;
}

void Form::load() {
    if (m_loaded) return;
    stopAllTimers();
    m_loaded = true;
    m_loading = true;
    Form_Load();
    m_loading = false;
    if (m_activatePending) {
        m_activatePending = false;
        if (m_loaded)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_loaded) Form_Activate();
                },
                Qt::QueuedConnection);
    }
}

void Form::showForm() {
    if (!m_loaded) load();
    if (!m_loaded) return;
    show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();
    activateWindow();
    if (compositorDecidesActivation()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (isVisible()) notifyActivated();
            },
            Qt::QueuedConnection);
    }
}

void Form::hideForm() { hide(); }

void Form::centreOn(const QRect& area, int rightTwips, double topDivisor) {
    const QRect frame = frameGeometry();
    const WindowSpot spot = centredSpot({area.x(), area.y(), area.width(), area.height()}, frame.width(),
                                        frame.height(), rightTwips, topDivisor);
    move(spot.left, spot.top);
}

void Form::setUnitSize(QSize units, bool resizable) {
    m_unitSize = units;
    m_resizable = resizable;
    m_unitFont = font();
    if (m_resizable) setMinimumSize(units);
    applyScale(nullptr);
}

void Form::followScaleAtOwnSize() {
    m_ownSize = true;
    m_unitFont = font();
    applyScale(nullptr);
}

void Form::applyScale(const QWidget* source) {
    if (m_ownSize) {
        const double factor = WindowScale::instance().factor();
        if (factor == m_factor && source != nullptr) return;
        m_factor = factor;
        setFont(scaledFont(m_unitFont, factor));
        rescaleDescendants(this);
        Form_Rescaled();
        update();
        return;
    }
    if (m_unitSize.isEmpty()) return;
    const double wanted = WindowScale::instance().factor();
    const auto scaledSize = [this](double factor) {
        return QSize(scaledEdge(m_unitSize.width(), factor), scaledEdge(m_unitSize.height(), factor));
    };
    double factor = wanted;
    m_applyingScale = true;
    const QRect before = geometry();
    const bool ownSize = isMaximized() || isFullScreen();
    if (m_resizable) {
        // The player's own size stays: the window being resized, or one the
        // window manager sized (maximised), shows the content as large as
        // fits.
        if (source != this && !ownSize) resize(scaledSize(wanted));
        factor = std::min(wanted, fittingScale(width(), height(), m_unitSize.width(), m_unitSize.height()));
    } else {
        setFixedSize(scaledSize(wanted));
    }
    // A window on screen grows or shrinks about its middle, and stays on
    // its screen.
    if (isVisible() && source != this && !ownSize && geometry().size() != before.size()) {
        move(pos() + before.center() - geometry().center());
        if (const QScreen* shownOn = screen()) {
            const QRect area = shownOn->availableGeometry();
            const QRect frame = frameGeometry();
            const int dx = std::max(area.left() - frame.left(), std::min(0, area.right() - frame.right()));
            const int dy = std::max(area.top() - frame.top(), std::min(0, area.bottom() - frame.bottom()));
            move(pos() + QPoint(dx, dy));
        }
    }
    m_applyingScale = false;
    const QSize content = scaledSize(factor);
    const QPoint origin =
        m_resizable ? QPoint((width() - content.width()) / 2, (height() - content.height()) / 2) : QPoint();
    if (factor == m_factor && origin == m_origin && source != nullptr) return;
    m_factor = factor;
    m_origin = origin;
    setFont(scaledFont(m_unitFont, factor));
    rescaleDescendants(this);
    Form_Rescaled();
    update();
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!m_resizable || m_unitSize.isEmpty() || m_applyingScale) return;
    // The window manager's own sizes (maximised, full screen) come once:
    // drawn at once. A window not on screen has nothing to show meanwhile.
    if (!isVisible() || isMaximized() || isFullScreen()) {
        settleSize();
        return;
    }
    showSizePreview();
    if (!m_sizeSettles) m_sizeSettles = m_ports.time.makeTimer(kSizeSettlesMs, [this] { settleSize(); });
    m_sizeSettles->stop();
    m_sizeSettles->start();
}

void Form::showSizePreview() {
    if (m_preview) {
        m_preview->follow();
        return;
    }
    // What the window shows now, where it shows it: its children have not
    // moved yet.
    const QSize content(scaledEdge(m_unitSize.width(), m_factor), scaledEdge(m_unitSize.height(), m_factor));
    m_preview = new SizePreview(*this, grab(QRect(m_origin, content)).toImage(), m_unitSize, m_margin);
}

void Form::settleSize() {
    if (m_sizeSettles) m_sizeSettles->stop();
    delete m_preview;
    const double fit = fittingScale(width(), height(), m_unitSize.width(), m_unitSize.height());
    // The player resized the game window: every window takes its factor.
    // When the factor stays, the content is centred again.
    WindowScale& scale = WindowScale::instance();
    if (roundedScale(fit) != scale.factor()) scale.setFactor(fit, this);
    else applyScale(this);
    if (isVisible()) repaint();
    // A factor leaves the pictures of the last one behind, freed but kept
    // by the heap; the last of them go once the window system has taken the
    // new drawing. Handed back then, once a drag is over.
    if (!m_memoryTrim) {
        m_memoryTrim = m_ports.time.makeTimer(kSizeSettlesMs, [this] {
            m_memoryTrim->stop();
            returnFreedMemory();
        });
    }
    m_memoryTrim->stop();
    m_memoryTrim->start();
}

void Form::stayAbove(QWidget& owner) {
    if (auto* ownerForm = qobject_cast<Form*>(&owner)) ownerForm->m_above = this;
    winId();
    owner.winId();
    if (QWindow* window = windowHandle()) window->setTransientParent(owner.windowHandle());
}

void Form::passActivationAbove() {
    // The window manager activates a window clicked on, even a disabled one,
    // and the keys would go to it, where nothing takes them.
    const QPointer<Form> above = m_above;
    if (!above || !above->isLoaded() || !above->isVisible()) return;
    QMetaObject::invokeMethod(
        above.data(),
        [above] {
            if (!above || !above->isLoaded() || !above->isVisible()) return;
            if (QGuiApplication::platformName() != QLatin1String("offscreen")) above->raise();
            above->activateWindow();
        },
        Qt::QueuedConnection);
}

void Form::unload() {
    if (!m_loaded || m_unloading) return;
    m_unloading = true;
    Form_Unload();
    stopAllTimers();
    hide();
    m_loaded = false;
    m_unloading = false;
    if (g_lastActive == this) g_lastActive = nullptr;
}

void Form::notifyActivated() {
    // A disabled window is waiting for another of ours (the start menu while
    // the tour is open): the window manager may still activate it, but its
    // activation must not run, and it does not count as the window the
    // player came from.
    if (!m_loaded || !isEnabled() || g_lastActive == this) return;
    g_lastActive = this;
    if (m_loading) {
        m_activatePending = true;
        return;
    }
    Form_Activate();
}

Timer& Form::addTimer(int intervalMs, std::function<void()> onTick) {
    m_timers.push_back(m_ports.time.makeTimer(intervalMs, std::move(onTick)));
    return *m_timers.back();
}

void Form::stopAllTimers() {
    for (auto& timer : m_timers) timer->stop();
}

bool Form::event(QEvent* event) {
    // The activation work may open a modal box, whose loop must not run
    // inside the window system's own dispatch of the event: a window closed
    // meanwhile would be deleted under that dispatch. It runs once the event
    // has returned, and not at all for a window that has gone by then.
    if (event->type() == QEvent::WindowActivate) {
        QMetaObject::invokeMethod(
            this, [this] { notifyActivated(); }, Qt::QueuedConnection);
        if (!isEnabled()) passActivationAbove();
    }
    const bool result = QWidget::event(event);
    // Moved to a screen of another pixel ratio: what the window draws itself
    // is drawn again, sharp at the new ratio, at the same size.
    if (event->type() == QEvent::ScreenChangeInternal && (!m_unitSize.isEmpty() || m_ownSize)) {
        Form_Rescaled();
        update();
    }
    return result;
}

namespace {
bool isInput(const QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ShortcutOverride: return true;
    default: return false;
    }
}
} // namespace

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (m_inputIgnored && isInput(event)) {
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window() == this) {
            event->accept();
            return true;
        }
    }
    // Access keys (Alt+letter) are shortcuts and run before this: only plain
    // key presses are previewed.
    if (event->type() != QEvent::KeyPress || !m_loaded) return QWidget::eventFilter(watched, event);
    QWidget* target = keyTarget(watched);
    if (!target || target->window() != this) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    int shift = 0;
    if (key->modifiers() & Qt::ShiftModifier) shift |= kShiftMask;
    if (key->modifiers() & Qt::ControlModifier) shift |= kCtrlMask;
    if (key->modifiers() & Qt::AltModifier) shift |= kAltMask;
    // A key the game has no code for still reaches the handler, as -1, so
    // that it can be discarded too.
    std::int16_t code = gameKeyCode(key->key());
    if (code == 0) code = -1;
    if (m_discardF10AndAlt && (code == kKeyF10 || (shift & kAltMask))) code = 0;
    if (code != 0) Form_KeyDown(code, shift);
    if (code == kEscapeCode && m_closeOnEscape && shift == 0 && !key->isAutoRepeat()) {
        close();
        code = 0;
    }
    if (code == 0) {
        event->accept();
        return true;
    }
    // Return and the keypad's Enter press the focused button, as Space does.
    if (code == kKeyReturn && !(shift & (kAltMask | kCtrlMask)) && !key->isAutoRepeat()) {
        if (auto* button = qobject_cast<QAbstractButton*>(target);
            button && button->isEnabled() && button->isVisible()) {
            BusyScope busy(*this);
            button->click();
            event->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form::closeEvent(QCloseEvent* event) {
    event->ignore();
    unload();
}

void setBackgroundColour(QWidget* widget, const QColor& colour) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

QWidget* keyTarget(QObject* watched) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return nullptr;
    // An unhandled key travels up to the parents and passes the filter again
    // at each: it counts once, where it was aimed.
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != widget->window()) target = widget->window();
    return widget == target ? target : nullptr;
}

std::int16_t gameKeyCode(int qtKey) {
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F16) return static_cast<std::int16_t>(kKeyF1 + (qtKey - Qt::Key_F1));
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<std::int16_t>(qtKey);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<std::int16_t>(qtKey);
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyReturn;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Slash:
    case Qt::Key_Question: return kKeyQuestion;
    default: return 0;
    }
}

} // namespace merlonia
