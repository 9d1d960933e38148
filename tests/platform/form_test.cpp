// The life of a window: when its activation work runs.
#include <QApplication>
#include <QEvent>
#include <gtest/gtest.h>

#include "fakes/fake_ports.h"
#include "platform/form.h"

namespace merlonia::testing {
namespace {

class CountingForm : public Form {
public:
    using Form::Form;
    int activations = 0;

protected:
    void Form_Activate() override { ++activations; }
};

TEST(FormTest, TheActivationRunsAfterTheWindowSystemsEventHasReturned) {
    FakePorts f;
    CountingForm form(f.ports);
    form.load();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&form, &activate);
    // A wait inside the window system's own dispatch would run under
    // widgets that a close during the wait deletes.
    EXPECT_EQ(form.activations, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.activations, 1);
}

TEST(FormTest, AnActivationQueuedForAWindowThatIsGoneIsDropped) {
    FakePorts f;
    auto* form = new CountingForm(f.ports);
    form->load();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(form, &activate);
    delete form;
    QCoreApplication::processEvents(); // nothing runs on the deleted window
    SUCCEED();
}

} // namespace
} // namespace merlonia::testing
