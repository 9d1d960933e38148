/*
 * Holds Qt's messages back while the application starts, then replays them in order. The watch's
 * constructor installs whileStarting, which queues into g_held; started() restores the earlier
 * handler and empties the queue, and the destructor calls it in case nobody did. A message handler
 * is a plain function, so the state is global and serves one watch at a time.
 */
#include "app/no_display.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace merlonia {

namespace {

struct Held {
    QtMsgType type;
    // A copy, since the context's pointer need not outlive the handler call.
    std::string category;
    QString text;
};

QtMessageHandler g_before = nullptr;
bool g_watching = false;
std::vector<Held> g_held;

void whileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt's only fatal message before its application exists is the
        // window system's.
        std::fputs("merlonia: no display: Merlonia opens its windows on an X11 or Wayland desktop, and none "
                   "answered.\nStart it from a desktop session (DISPLAY or WAYLAND_DISPLAY names it).\n",
                   stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    g_held.push_back({type, context.category != nullptr ? context.category : "", text});
}

} // namespace

NoDisplayWatch::NoDisplayWatch() {
    g_watching = true;
    g_before = qInstallMessageHandler(whileStarting);
}

NoDisplayWatch::~NoDisplayWatch() { started(); }

void NoDisplayWatch::started() {
    if (!g_watching) return;
    g_watching = false;
    // Restored before the replay, or the messages would land in the queue again.
    qInstallMessageHandler(g_before);
    std::vector<Held> held;
    held.swap(g_held);
    for (const Held& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        if (g_before != nullptr) g_before(message.type, context, message.text);
        else qt_message_output(message.type, context, message.text);
    }
}

} // namespace merlonia
