#pragma once
// The life every window of the game relies on: load, show (never modal), hide,
// unload, and an activate hook that runs when the window becomes the program's
// active window after another window of the program - not when the player
// comes back from another program. Keys reach the form before its controls.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ports/ports.h"

namespace merlonia {

class SizePreview;
class Timer;

// How long a resized window's size must rest before the window is drawn
// again at it: longer than the steps of a drag, short enough to go unseen.
inline constexpr int kSizeSettlesMs = 150;

// Modifier bits of a key press, as the game tests them.
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;
inline constexpr std::int16_t kKeyF1 = 112;
inline constexpr std::int16_t kKeyF10 = 121;
inline constexpr std::int16_t kKeyReturn = 13;
inline constexpr std::int16_t kKeyQuestion = 191; // the key of "/" and "?"

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(Ports& ports, QWidget* parent = nullptr);
    ~Form() override;

    void load();
    // Loads the form first when needed, then shows and activates it.
    void showForm();
    void hideForm();
    // Keeps this window above owner in the window manager's stacking (a
    // dialog of owner), without owner owning it: a click on a disabled
    // owner must not bury the window that waits for the player.
    void stayAbove(QWidget& owner);
    // Moves the window to the middle of area (a screen's rectangle), the
    // window's own offset applied (see centredSpot).
    void centreOn(const QRect& area, int rightTwips = 0, double topDivisor = 2.0);
    void unload();
    bool isLoaded() const { return m_loaded; }

    // The factor the window is drawn at (see WindowScale) and, for a window
    // larger than its content, where the content's top-left corner lies.
    double scaleFactor() const { return m_factor; }
    QPoint contentOrigin() const { return m_origin; }
    QSize unitSize() const { return m_unitSize; }
    // The window's own font at factor 1, for controls that must follow the
    // factor on their own (setUnitFont).
    QFont unitFont() const { return m_unitFont; }

    // Test hook and platform glue: the form became the active window.
    void notifyActivated();
    // Whether the window's clicks and keys are dropped now (setInputIgnored);
    // a screen reader's actions are input too.
    bool inputIgnored() const { return m_inputIgnored; }

    // Deletes the form once none of its own handlers is running any more: a
    // window closed from inside one of them (a button pressed by Return, a
    // modal box's loop) must not vanish under that handler.
    void deleteWhenIdle();
    bool isBusy() const { return m_busy > 0; }

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload() {}
    // keyCode in the game's codes (F1 112, F10 121, letters their capitals);
    // -1 for a key without a code; setting it to 0 discards the key.
    virtual void Form_KeyDown(std::int16_t& keyCode, int shift) {
        (void)keyCode;
        (void)shift;
    }
    // The game window, the menu, the message and the high-score screens
    // ignore F10 and every key pressed with Alt: the form discards them before
    // Form_KeyDown sees them. The other windows take them as any key.
    void discardF10AndAlt() { m_discardF10AndAlt = true; }
    // Escape closes the window as it closes a desktop dialog (after
    // Form_KeyDown has seen it), as its frame's close button would.
    void setCloseOnEscape(bool closes) { m_closeOnEscape = closes; }

    // The window's size in the game's pixels. A fixed window is that size
    // times the factor. A resizable one (the game window) takes any size of at
    // least that: it shows its content at the largest factor that fits,
    // centred, and a resize by the player sets the factor of every window.
    // While the player drags the frame the window shows a scaled picture of
    // what it showed (see SizePreview), and takes the new factor once the
    // size has rested for kSizeSettlesMs; margin is the colour round the
    // content then.
    void setUnitSize(QSize units, bool resizable = false);
    void setMarginColour(const QColor& margin) { m_margin = margin; }
    // A window whose size is its own (the maximised picture tour): its
    // controls, fonts and style sheets follow the factor from its top-left
    // corner, and the window keeps the size the window manager gave it.
    void followScaleAtOwnSize();
    // After the factor or the content's place changed: what the window draws
    // itself (pictures, surfaces) is drawn again at the new size.
    virtual void Form_Rescaled() {}

    Timer& addTimer(int intervalMs, std::function<void()> onTick);
    void stopAllTimers();

    Ports& ports() { return m_ports; }

    // While set, the window's clicks and keys are dropped before any of its
    // controls sees them: the game's steps that take no input (the count of
    // a round's bonus, the gamble's result) say so here.
    void setInputIgnored(bool ignored) { m_inputIgnored = ignored; }

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // A click on this window while it is disabled for the one above it (see
    // stayAbove) hands the keyboard back to that one.
    void passActivationAbove();

private:
    void applyScale(const QWidget* source);
    // The player's size taken: the factor that fits it, for every window.
    void settleSize();
    void showSizePreview();

    Ports& m_ports;
    std::vector<std::unique_ptr<Timer>> m_timers;
    bool m_loaded = false;
    bool m_discardF10AndAlt = false;
    bool m_inputIgnored = false;
    bool m_closeOnEscape = false;
    bool m_loading = false;
    bool m_activatePending = false;
    bool m_unloading = false;
    int m_busy = 0;
    bool m_deleteWhenIdle = false;
    QSize m_unitSize;
    bool m_resizable = false;
    bool m_ownSize = false;
    bool m_applyingScale = false;
    double m_factor = 1.0;
    QPoint m_origin;
    QColor m_margin;
    std::unique_ptr<Timer> m_sizeSettles;
    std::unique_ptr<Timer> m_memoryTrim;
    QPointer<SizePreview> m_preview;
    QFont m_unitFont;
    QPointer<Form> m_above;

    class BusyScope;
};

// The game's window that was activated last (null when none is loaded):
// where the player is, when the window system names no active window.
QWidget* lastActiveForm();

// Fills a window's background with a plain colour.
void setBackgroundColour(QWidget* widget, const QColor& colour);

// For an application-wide filter of key presses: the widget the press is
// aimed at (the focused control of its window, or the window), or null when
// the filter sees the press again on its way up to the parents.
QWidget* keyTarget(QObject* watched);

// The game's code for a key, from Qt's key (0 when the game has none).
std::int16_t gameKeyCode(int qtKey);

} // namespace merlonia
