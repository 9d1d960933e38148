// The life of a window: when its activation work runs.
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "fakes/fake_ports.h"
#include "fakes/scale_guard.h"
#include "kit/form.h"
#include "kit/window_scale.h"

namespace merlonia::testing {
namespace {

class CountingForm : public Form {
public:
    using Form::Form;
    int activations = 0;

protected:
    void Form_Activate() override { ++activations; }
};

// A window of the game window's size in the game's pixels, resizable as it.
class ResizableForm : public Form {
public:
    explicit ResizableForm(Ports& ports) : Form(ports) { setUnitSize(QSize(642, 462), true); }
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

TEST(FormTest, ReturnAndTheKeypadsEnterPressTheFocusedButton) {
    FakePorts f;
    CountingForm form(f.ports);
    auto* button = new QPushButton(QStringLiteral("Go"), &form);
    auto* text = new QLineEdit(&form);
    text->move(0, 40);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    form.showForm();
    QApplication::setActiveWindow(&form);
    button->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicks, 3);
    // Not with Alt (the game swallows those keys); a text box keeps its Return.
    QTest::keyClick(button, Qt::Key_Return, Qt::AltModifier);
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(clicks, 3);
}

TEST(FormTest, AResizableWindowMadeAtAFactorBetweenStepsKeepsItWhenShown) {
    ScaleGuard scale;
    FakePorts f;
    // As at a start with the factor a resize left: 1.13 makes the window
    // 725 x 522, a hair under 1.13 times its size. Read back from that size,
    // the factor must not come out a hundredth smaller at every start.
    WindowScale::instance().setFactor(1.13);
    ResizableForm form(f.ports);
    form.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.size(), QSize(725, 522));
    EXPECT_EQ(form.scaleFactor(), 1.13);
    EXPECT_EQ(form.contentOrigin(), QPoint(0, 0));
    EXPECT_EQ(WindowScale::instance().factor(), 1.13);
}

} // namespace
} // namespace merlonia::testing
