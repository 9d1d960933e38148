#pragma once
// What a window shows, read from its controls found by name, as a screen
// reader finds them: the windows keep their controls to themselves.
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>

#include "ui/kit/gauge.h"

namespace merlonia::testing {

// The control of that name inside the window; a test fails when it is not
// there, and the null it gets then stops it at its first use.
template <class Control = QWidget>
Control* namedControl(const QWidget& window, const char* name) {
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr) ADD_FAILURE() << "no control named " << name;
    return control;
}

// The text a label shows, or a marker that no such label is there.
inline std::string shownText(const QWidget& window, const char* name) {
    const auto* label = namedControl<QLabel>(window, name);
    return label != nullptr ? label->text().toStdString() : std::string("<no ") + name + ">";
}

// How far a gauge is filled, or -1 where there is none.
inline int shownGauge(const QWidget& window, const char* name) {
    const auto* gauge = namedControl<Gauge>(window, name);
    return gauge != nullptr ? gauge->value() : -1;
}

} // namespace merlonia::testing
