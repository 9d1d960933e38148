#pragma once
// The look of the game's coloured push buttons: the plain colour they were
// designed with, a raised edge of the same colour that sinks while pressed,
// and a white edge on the focused one. More rules for the button itself (a
// font) can be added.
#include <QString>

namespace merlonia {

inline QString colouredButtonStyle(const QString& colour, const QString& moreRules = {}) {
    return QStringLiteral("QPushButton { background: %1; color: black; border: 2px outset %1; %2 }"
                          "QPushButton:pressed { border-style: inset; }"
                          "QPushButton:focus { border-color: white; }"
                          "QPushButton:disabled { color: #707070; }")
        .arg(colour, moreRules);
}

} // namespace merlonia
