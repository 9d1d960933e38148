#pragma once
// A scripted first run for the tests of the installed program, built only
// with MERLONIA_TEST_HOOKS and active only when MERLONIA_TEST_PLAYER holds a
// password: it answers the first-password questions with it, plays one game
// by taking the score in both rounds, enters the name "TESTER", closes the
// game window and leaves by Exit. Any other box ends the program with exit
// code 3 and its text on standard error, so a test never hangs on one.
// With MERLONIA_TEST_PLAYER_UNTIL=table it leaves as soon as the first deal
// lies on the table, after saying so (and on which platform) on standard
// error.
#include <QObject>
#include <QString>

class QTimer;

namespace merlonia {

class AppWindows;
struct SharedState;

class TestPlayer : public QObject {
public:
    TestPlayer(AppWindows& windows, SharedState& state);

private:
    void tick();
    bool answerBox();

    AppWindows& m_windows;
    SharedState& m_state;
    QString m_password;
    bool m_untilTable = false;
    QTimer* m_timer = nullptr;
    int m_step = 0;
    int m_rounds = 0;
    bool m_busy = false;
};

} // namespace merlonia
