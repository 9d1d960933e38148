#include "adapters/qt/display_qt.h"

#include <QGuiApplication>
#include <QScreen>

namespace merlonia {

int QtDisplay::bitsPerPixel() const {
    // No screen at all (a display server gone away) is no colour at all: the
    // menu then refuses to run, as it does on a screen too poor to show the
    // pictures.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 0;
}

} // namespace merlonia
