#pragma once
// A window's control as a player or a screen reader finds it: by its name,
// not through the window's members.
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace merlonia::testing {

template <typename Control = QWidget>
Control* control(const QWidget* window, const char* name) {
    Control* found = window ? window->findChild<Control*>(QString::fromLatin1(name)) : nullptr;
    if (!found) ADD_FAILURE() << "no control " << name;
    return found;
}

// A left click in the middle of the named button, as the mouse gives it.
inline void clickControl(const QWidget* window, const char* name) {
    if (auto* button = control<QPushButton>(window, name)) QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace merlonia::testing
