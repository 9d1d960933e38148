// The hands and eyes of bench/x11_floor on an X display: resizes a program's
// window as a window manager does during a drag and watches what the
// program draws (X DAMAGE), presses keys through XTest, and watches the
// file SDL's disk driver writes to hear when a sound starts.
//
//   x11_probe WINDOW_ID [PID]
//
// WINDOW_ID "root" watches the whole screen: what a window not yet shown
// will draw.
// With the program's PID, a drawing is over only once its main thread has
// been idle too: a window that grows is damaged by the server at once, and
// the program's own drawing may come well after that.
//
// then one command a line on standard input, one answer a line on standard
// output:
//   size W H QUIET_MS   resize to W x H; the time from the request to the
//                       last drawing before QUIET_MS without any:
//                       "last_ms=... damages=..."
//   wait QUIET_MS       the same without a resize (what a program draws once
//                       a drag has stopped)
//   press KEYSYM FILE TIMEOUT_MS
//                       presses and releases a key; the time until FILE
//                       first holds a sample that is not silence, counted
//                       from its size at the press: "sound_ms=..." (-1 when
//                       none came in time)
//   key KEYSYM QUIET_MS presses and releases a key; the time until the last
//                       drawing before QUIET_MS without any, as for size
//   shown KEYSYM TITLE N QUIET_MS
//                       (on "root") presses a key, then waits (up to 20 s)
//                       for the N-th showing of a window named TITLE; the
//                       time from then to its last drawing, as for size:
//                       "shown_ms=... last_ms=... damages=..."
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The main thread's time on a CPU, in ns; 0 without a pid.
long long mainThreadNs(long pid) {
    if (pid <= 0) return 0;
    std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/schedstat");
    long long ns = 0;
    in >> ns;
    return ns;
}

constexpr double kIdleMs = 10;

struct Probe {
    Display* display = nullptr;
    Window window = 0;
    int damageEvent = 0;
    long pid = 0;

    // Takes every event waiting, or waits up to timeoutMs for one; the
    // time of the last drawing seen, and how many.
    void drain(int timeoutMs, Clock::time_point& lastDamage, int& damages) {
        if (XPending(display) == 0) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, timeoutMs);
        }
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageEvent + XDamageNotify) {
                lastDamage = Clock::now();
                ++damages;
            }
        }
    }

    // Until quietMs pass without a drawing (at most 5 s).
    std::string settle(Clock::time_point start, int quietMs) {
        Clock::time_point lastDamage = start;
        Clock::time_point lastBusy = start;
        long long cpu = mainThreadNs(pid);
        int damages = 0;
        for (;;) {
            const Clock::time_point now = Clock::now();
            if (const long long used = mainThreadNs(pid); used != cpu) {
                cpu = used;
                lastBusy = now;
            }
            const Clock::time_point since = damages > 0 ? lastDamage : start;
            const double quiet = msBetween(since, now);
            const bool idle = pid <= 0 || msBetween(lastBusy, now) >= kIdleMs;
            if ((quiet >= quietMs && idle) || msBetween(start, now) > 5000) break;
            drain(std::clamp(static_cast<int>(quietMs - quiet), 1, 2), lastDamage, damages);
        }
        std::ostringstream out;
        out << "last_ms=" << (damages > 0 ? msBetween(start, lastDamage) : 0.0) << " damages=" << damages;
        return out.str();
    }

    std::string resize(unsigned width, unsigned height, int quietMs) {
        // What came before the request is not this size's.
        Clock::time_point before;
        int earlier = 0;
        drain(0, before, earlier);
        const Clock::time_point start = Clock::now();
        XResizeWindow(display, window, width, height);
        XFlush(display);
        return settle(start, quietMs);
    }

    void strike(const std::string& keysym) {
        const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(keysym.c_str()));
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
        XFlush(display);
    }

    std::string key(const std::string& keysym, int quietMs) {
        Clock::time_point before;
        int earlier = 0;
        drain(0, before, earlier);
        const Clock::time_point start = Clock::now();
        strike(keysym);
        return settle(start, quietMs);
    }

    // Whether this window or one inside it (a window manager's frame holds
    // the program's window) is named title.
    bool named(Window candidate, const std::string& title, int depth = 0) {
        char* name = nullptr;
        bool found = false;
        if (XFetchName(display, candidate, &name) != 0 && name != nullptr) {
            found = title == name;
            XFree(name);
        }
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!found && depth < 2 && XQueryTree(display, candidate, &root, &parent, &children, &count) != 0) {
            for (unsigned i = 0; i < count && !found; ++i) found = named(children[i], title, depth + 1);
        }
        if (children != nullptr) XFree(children);
        return found;
    }

    std::string shown(const std::string& keysym, const std::string& title, int nth, int quietMs) {
        XSelectInput(display, window, SubstructureNotifyMask);
        XSync(display, False);
        Clock::time_point before;
        int earlier = 0;
        drain(0, before, earlier);
        const Clock::time_point start = Clock::now();
        strike(keysym);
        int seen = 0;
        while (msBetween(start, Clock::now()) < 20000) {
            if (XPending(display) == 0) {
                pollfd fd{ConnectionNumber(display), POLLIN, 0};
                poll(&fd, 1, 5);
                continue;
            }
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || !named(event.xmap.window, title) || ++seen < nth) continue;
            const Clock::time_point mapped = Clock::now();
            std::ostringstream out;
            out << "shown_ms=" << msBetween(start, mapped) << " " << settle(mapped, quietMs);
            return out.str();
        }
        return "shown_ms=-1 last_ms=-1 damages=0";
    }

    std::string press(const std::string& keysym, const std::string& file, int timeoutMs) {
        struct stat info {};
        off_t seen = stat(file.c_str(), &info) == 0 ? info.st_size : 0;
        const Clock::time_point start = Clock::now();
        strike(keysym);
        std::vector<char> buffer;
        while (msBetween(start, Clock::now()) < timeoutMs) {
            if (stat(file.c_str(), &info) == 0) {
                // The driver starts the file anew when the device opens again.
                if (info.st_size < seen) seen = 0;
                if (info.st_size > seen) {
                    std::ifstream in(file, std::ios::binary);
                    in.seekg(seen);
                    buffer.resize(static_cast<std::size_t>(info.st_size - seen));
                    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
                    buffer.resize(static_cast<std::size_t>(in.gcount()));
                    for (const char byte : buffer) {
                        if (byte != 0) {
                            std::ostringstream out;
                            out << "sound_ms=" << msBetween(start, Clock::now());
                            return out.str();
                        }
                    }
                    seen += static_cast<off_t>(buffer.size());
                }
            }
            poll(nullptr, 0, 1);
        }
        return "sound_ms=-1";
    }
};

// The window may go (the program ended) while a command runs.
int ignoreError(Display*, XErrorEvent*) { return 0; }

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s WINDOW_ID [PID]\n", argv[0]);
        return 2;
    }
    Probe probe;
    probe.display = XOpenDisplay(nullptr);
    if (probe.display == nullptr) {
        std::fprintf(stderr, "x11_probe: no X display\n");
        return 2;
    }
    int damageError = 0;
    int xtest[4];
    if (!XDamageQueryExtension(probe.display, &probe.damageEvent, &damageError) ||
        !XTestQueryExtension(probe.display, &xtest[0], &xtest[1], &xtest[2], &xtest[3])) {
        std::fprintf(stderr, "x11_probe: the X server lacks DAMAGE or XTEST\n");
        return 2;
    }
    XSetErrorHandler(ignoreError);
    probe.window = std::string(argv[1]) == "root" ? DefaultRootWindow(probe.display)
                                                  : static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
    if (argc == 3) probe.pid = std::strtol(argv[2], nullptr, 10);
    XDamageCreate(probe.display, probe.window, XDamageReportRawRectangles);
    XSync(probe.display, False);

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string command;
        in >> command;
        std::string answer;
        if (command == "size") {
            unsigned width = 0, height = 0;
            int quiet = 0;
            in >> width >> height >> quiet;
            answer = probe.resize(width, height, quiet);
        } else if (command == "wait") {
            int quiet = 0;
            in >> quiet;
            answer = probe.settle(Clock::now(), quiet);
        } else if (command == "press") {
            std::string keysym, file;
            int timeout = 0;
            in >> keysym >> file >> timeout;
            answer = probe.press(keysym, file, timeout);
        } else if (command == "shown") {
            std::string keysym, title;
            int nth = 0, quiet = 0;
            in >> keysym >> title >> nth >> quiet;
            answer = probe.shown(keysym, title, nth, quiet);
        } else if (command == "key") {
            std::string keysym;
            int quiet = 0;
            in >> keysym >> quiet;
            answer = probe.key(keysym, quiet);
        } else {
            answer = "error=unknown-command";
        }
        std::cout << answer << std::endl;
    }
    XCloseDisplay(probe.display);
    return 0;
}
