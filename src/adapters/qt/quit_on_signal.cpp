#include "adapters/qt/quit_on_signal.h"

#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace merlonia {

namespace {

// The handler may only do what is async-signal-safe: it writes one byte to
// a socket that the event loop watches.
int g_pipe[2] = {-1, -1};
volatile std::sig_atomic_t g_asked = 0;
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kSignalCount = sizeof(kSignals) / sizeof(kSignals[0]);
struct sigaction g_previous[kSignalCount];
bool g_installed[kSignalCount] = {};

void onSignal(int signal) {
    if (g_asked) {
        // Asked twice: whatever holds up the orderly end, the player (or the
        // session) means it.
        ::signal(signal, SIG_DFL);
        ::raise(signal);
        return;
    }
    g_asked = 1;
    const char byte = static_cast<char>(signal);
    const ssize_t written = ::write(g_pipe[1], &byte, 1);
    (void)written;
}

} // namespace

QuitOnSignal::QuitOnSignal(std::function<void()> onSignalRun) : m_onSignal(std::move(onSignalRun)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0) return;
    g_asked = 0;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { readSignal(); });
    for (int i = 0; i < kSignalCount; ++i) {
        struct sigaction current {};
        ::sigaction(kSignals[i], nullptr, &current);
        // A program started in the background by a shell ignores SIGINT on
        // purpose, one started by nohup SIGHUP; it keeps ignoring them.
        if (kSignals[i] != SIGTERM && current.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        g_installed[i] = ::sigaction(kSignals[i], &action, &g_previous[i]) == 0;
    }
}

QuitOnSignal::~QuitOnSignal() {
    for (int i = 0; i < kSignalCount; ++i) {
        if (g_installed[i]) ::sigaction(kSignals[i], &g_previous[i], nullptr);
        g_installed[i] = false;
    }
    delete m_notifier;
    m_notifier = nullptr;
    for (int& fd : g_pipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

void QuitOnSignal::readSignal() {
    char byte = 0;
    while (::read(g_pipe[0], &byte, 1) > 0) {}
    if (m_onSignal) m_onSignal();
}

} // namespace merlonia
