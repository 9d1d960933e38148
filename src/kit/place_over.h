#pragma once
// Where a window that is no part of the game's layout (the help, the
// statistics) opens: centred over the program's active window, or the
// screen when there is none, and wholly on that screen.
class QWidget;

namespace merlonia {

void placeOverActiveWindow(QWidget* window);

} // namespace merlonia
