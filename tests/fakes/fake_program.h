/*
 * Bundles the fakes so that one object, which must outlive the windows using it, supplies both
 * port sets, and finds the score window among Qt's open ones.
 */
#pragma once
// The program as main() puts it together, with a fake for every port.
#include <QApplication>

#include "app/app_windows.h"
#include "fakes/fake_about_ports.h"
#include "fakes/fake_menu_ports.h"
#include "fakes/fake_ports.h"
#include "fakes/fake_printer.h"
#include "ui/scores/hiscore_window.h"

namespace merlonia::testing {

struct FakeProgramPorts {
    FakePorts f;
    FakeDisplay display;
    FakeHelpViewer help;
    FakePrinter printer;
    FakeRegistry registry;
    FakeProgramStarter starter;
    WindowPorts windowPorts() { return WindowPorts{display, help, printer, registry, starter}; }
};

// Hidden windows are skipped, so null means none is showing, even if one still exists.
inline Zephhisc* hiScoreScreen() {
    for (auto* widget : QApplication::topLevelWidgets()) {
        if (auto* screen = qobject_cast<Zephhisc*>(widget); screen && screen->isVisible()) return screen;
    }
    return nullptr;
}

} // namespace merlonia::testing
