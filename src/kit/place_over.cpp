#include "kit/place_over.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "kit/form.h"

namespace merlonia {

void placeOverActiveWindow(QWidget* window) {
    QWidget* anchor = QApplication::activeWindow();
    if (!anchor || anchor == window) anchor = lastActiveForm();
    if (anchor && (anchor == window || !anchor->isVisible())) anchor = nullptr;
    // Where a window cannot place itself (Wayland), the compositor places it
    // over the window it belongs to.
    window->winId();
    if (QWindow* handle = window->windowHandle()) handle->setTransientParent(anchor ? anchor->windowHandle() : nullptr);
    const QScreen* screen = anchor ? anchor->screen() : window->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QPoint centre = anchor ? anchor->frameGeometry().center() : area.center();
    const QSize size = window->frameGeometry().size();
    // Wholly on the screen, its top-left corner first.
    const int left = std::max(area.left(), std::min(centre.x() - size.width() / 2, area.right() + 1 - size.width()));
    const int top = std::max(area.top(), std::min(centre.y() - size.height() / 2, area.bottom() + 1 - size.height()));
    window->move(left, top);
}

} // namespace merlonia
