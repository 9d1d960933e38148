// Starts a program on the X display and reports how long it took until its
// first top-level window was mapped and first drawn, and how much memory the
// program held at that moment. bench/startup runs it; it needs no window
// manager (and is more exact without one: the program maps its own window).
//
//   startup_probe TIMEOUT_MS PROGRAM [ARGS...]
//
// Prints one line: map_ms=... paint_ms=... rss_kib=... pss_kib=... and the
// memory one second after the first drawing, rss1_kib=... pss1_kib=...
// Exit status 0 when a window was drawn in time, 1 otherwise. With
// STARTUP_PROBE_SMAPS=PREFIX set, the program's /proc smaps at both moments
// go to PREFIX.0 and PREFIX.1, to see what the memory is.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A "Key:   1234 kB" line of a /proc file, in KiB; -1 when absent.
long procKib(pid_t pid, const char* file, const std::string& key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, key.size(), key) == 0) return std::strtol(line.c_str() + key.size(), nullptr, 10);
    }
    return -1;
}

// A window may be gone before it is watched, or be input-only (the helper
// windows Qt makes): DAMAGE refuses those, which must not end the probe.
int ignoreError(Display*, XErrorEvent*) { return 0; }

void keepSmaps(pid_t pid, const char* moment) {
    const char* prefix = std::getenv("STARTUP_PROBE_SMAPS");
    if (prefix == nullptr) return;
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps");
    std::ofstream(std::string(prefix) + moment) << in.rdbuf();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TIMEOUT_MS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const long timeoutMs = std::strtol(argv[1], nullptr, 10);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_probe: no X display\n");
        return 2;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "startup_probe: the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(ignoreError);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    std::set<Window> watched;
    double mapMs = -1, paintMs = -1;
    while (paintMs < 0 && msSince(start) < static_cast<double>(timeoutMs)) {
        if (XPending(display) == 0) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 20);
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) break; // ended without a window
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root &&
            !event.xcreatewindow.override_redirect) {
            // Watched from its creation on, so no first drawing can slip by.
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            watched.insert(event.xcreatewindow.window);
        } else if (event.type == MapNotify && watched.count(event.xmap.window) && mapMs < 0) {
            mapMs = msSince(start);
        } else if (event.type == damageEvent + XDamageNotify && mapMs >= 0) {
            paintMs = msSince(start);
        }
    }

    int result = 1;
    if (paintMs >= 0) {
        const long rss = procKib(child, "status", "VmRSS:");
        const long pss = procKib(child, "smaps_rollup", "Pss:");
        keepSmaps(child, ".0");
        // What a program loads after its first window (sound, say) shows a
        // moment later.
        poll(nullptr, 0, 1000);
        keepSmaps(child, ".1");
        std::printf("map_ms=%.2f paint_ms=%.2f rss_kib=%ld pss_kib=%ld rss1_kib=%ld pss1_kib=%ld\n", mapMs, paintMs,
                    rss, pss, procKib(child, "status", "VmRSS:"), procKib(child, "smaps_rollup", "Pss:"));
        result = 0;
    } else {
        std::fprintf(stderr, "startup_probe: no window drawn within %ld ms\n", timeoutMs);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return result;
}
