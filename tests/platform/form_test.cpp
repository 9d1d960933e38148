// The life of a window: when its activation work runs.
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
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

} // namespace
} // namespace merlonia::testing
