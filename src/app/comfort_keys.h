#pragma once
// The keys that work the same in every one of the game's windows and are no
// part of the game: M switches the sound off and on; Ctrl++, Ctrl+- and
// Ctrl+0 make the windows larger, smaller, and as large as the screen suits.
// The player's choices are kept per user.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace merlonia {

class Preferences;
class SoundSwitch;

class ComfortKeys final : public QObject {
public:
    // Sets the sound and the windows' factor as the player left them, or
    // the factor the primary screen suits.
    ComfortKeys(SoundSwitch& sound, Preferences& preferences);
    ~ComfortKeys() override;

    // The factor the primary screen suits, and the largest the keys go to.
    static double screenScale();
    static double largestScale();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepScale(QWidget* source);
    void saveScale();

    SoundSwitch& m_sound;
    Preferences& m_preferences;
    // A resize gives a new factor at every step of the drag: the last one is
    // kept, once the drag rests.
    QTimer m_saveScale;
    QPointer<QWidget> m_resized;
    bool m_forgetting = false;
};

} // namespace merlonia
