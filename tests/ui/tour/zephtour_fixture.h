#pragma once
// The picture tour on a program folder of its own, with fake ports and a fake
// printer.
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

#include "core/game/shared_state.h"
#include "fakes/fake_ports.h"
#include "fakes/fake_printer.h"
#include "fakes/find_control.h"
#include "fakes/program_folder.h"
#include "ui/tour/zephtour.h"

namespace merlonia::testing {

class ZephtourTest : public ::testing::Test {
protected:
    ZephtourTest() : folder(0) {
        folder.writePicture(folder.images() / "a.jpg", 600, 400);
        folder.writePicture(folder.images() / "b.gif", 200, 500);
        folder.writePicture(folder.images() / "c.bmp", 100, 80);
        state.menu.strShowTitle = "Pictures of Ada";
    }

    // Opens the window as the start menu does: load, show, activation.
    Zephtour& open() {
        tour = std::make_unique<Zephtour>(state, f.ports, printer, folder.str());
        tour->onUnloaded = [this] { ++unloads; };
        tour->showForm();
        QCoreApplication::processEvents();
        tour->notifyActivated();
        return *tour;
    }
    std::string shown() const { return tour->pictureName(); }
    QPushButton* tourButton(const char* name) const { return control<QPushButton>(tour.get(), name); }
    QLabel* tourLabel(const char* name) const { return control<QLabel>(tour.get(), name); }

    FakePorts f;
    FakePrinter printer;
    TempProgramFolder folder;
    SharedState state;
    std::unique_ptr<Zephtour> tour;
    int unloads = 0;
};

} // namespace merlonia::testing
