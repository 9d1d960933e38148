#pragma once
// SIGTERM (the desktop session ending, `kill`), SIGINT (Ctrl+C in a
// terminal) and SIGHUP (the terminal or ssh session closing) ask the
// program to end the way closing its windows does, so a high score being
// entered is saved first. A second signal while that is under way ends the
// program at once, as the signal's default would.
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace merlonia {

class QuitOnSignal : public QObject {
public:
    // onSignal runs in the event loop, never inside the signal handler. Only
    // one QuitOnSignal may exist at a time; its destructor puts the previous
    // handlers back.
    explicit QuitOnSignal(std::function<void()> onSignal);
    ~QuitOnSignal() override;

    QuitOnSignal(const QuitOnSignal&) = delete;
    QuitOnSignal& operator=(const QuitOnSignal&) = delete;

private:
    void readSignal();

    std::function<void()> m_onSignal;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace merlonia
