#pragma once
// What a window shows, read from its controls found by name: the windows
// keep their controls to themselves.
#include <QLabel>
#include <string>

#include "fakes/find_control.h"
#include "kit/gauge.h"

namespace merlonia::testing {

// The text a label shows, or a marker that no such label is there.
inline std::string shownText(const QWidget* window, const char* name) {
    const auto* label = control<QLabel>(window, name);
    return label != nullptr ? label->text().toStdString() : std::string("<no ") + name + ">";
}

// How far a gauge is filled, or -1 where there is none.
inline int shownGauge(const QWidget* window, const char* name) {
    const auto* gauge = control<Gauge>(window, name);
    return gauge != nullptr ? gauge->value() : -1;
}

} // namespace merlonia::testing
