// The real message and input boxes stay readable over a styled window: they
// belong to it without taking on its style sheet.
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>

#include "adapters/qt/dialogs_qt.h"

namespace merlonia::testing {
namespace {

// The same colour as #ffd700 in SetUp's style sheet. The two must change together, or
// expectReadable would look for a colour the labels could not have taken on.
const QColor kGold(0xff, 0xd7, 0x00);

// Shows an active window with a style sheet and inspects the modal box a QtDialogs call opens over
// it. The call blocks until the box is answered, so a test queues its check with whenUp first and
// makes the call afterwards; the check has to close the box or the call does not return.
class DialogsQtTest : public ::testing::Test {
protected:
    void SetUp() override {
        // As the high-score screen looks: gold text on light grey.
        styled.setStyleSheet(QStringLiteral("* { color: #ffd700; background: #c0c0c0; }"));
        styled.resize(300, 200);
        styled.show();
        QApplication::setActiveWindow(&styled);
        // A fatal failure in SetUp keeps the test body from running, so no box opens unless the
        // styled window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&styled));
    }

    // Runs check on the box once it is up, then closes it the given way.
    template <typename Check>
    void whenUp(Check check) {
        // The timer fires from the event loop of the modal box, when whenUp has long returned;
        // hence check is captured by copy.
        QTimer::singleShot(0, [this, check] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            // Tests expect this after the call, so a check that never ran is noticed.
            seen = true;
            check(box);
        });
    }

    static void expectReadable(QWidget* box, QWidget* owner) {
        // A child widget would inherit its parent's style sheet, so the box has no parent widget
        // and is tied to the owner only through its native window.
        EXPECT_EQ(box->parentWidget(), nullptr);
        ASSERT_NE(box->windowHandle(), nullptr);
        EXPECT_EQ(box->windowHandle()->transientParent(), owner->windowHandle());
        for (QLabel* label : box->findChildren<QLabel*>()) {
            EXPECT_NE(label->palette().color(label->foregroundRole()), kGold) << label->text().toStdString();
        }
    }

    QWidget styled;
    QtDialogs dialogs;
    bool seen = false;
};

TEST_F(DialogsQtTest, AMessageBoxOverAStyledWindowKeepsTheDesktopsLook) {
    whenUp([this](QWidget* box) {
        expectReadable(box, &styled);
        auto* message = qobject_cast<QMessageBox*>(box);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->text().toStdString(), "Merlonia cannot save\nthe high scores");
        message->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(dialogs.messageBox("Merlonia cannot save\rthe high scores", Buttons::YesNo, Icon::None, "Merlonia"),
              kAnswerNo);
    EXPECT_TRUE(seen);
}

TEST_F(DialogsQtTest, AnInputBoxOverAStyledWindowKeepsTheDesktopsLook) {
    whenUp([this](QWidget* box) {
        expectReadable(box, &styled);
        auto* input = qobject_cast<QInputDialog*>(box);
        ASSERT_NE(input, nullptr);
        input->setTextValue(QStringLiteral("Secret"));
        input->accept();
    });
    EXPECT_EQ(dialogs.inputBox("Enter your password", "Password Entry", true, 2050, 2400), "Secret");
    EXPECT_TRUE(seen);
}

TEST_F(DialogsQtTest, AMessageBoxShowsCrLfAsOneLineBreakAndMarkupAsItsCharacters) {
    whenUp([](QWidget* box) {
        auto* message = qobject_cast<QMessageBox*>(box);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->text().toStdString(), "could not\nbe found.\n<b>Reinstall</b>");
        const auto labels = message->findChildren<QLabel*>();
        // The box may hold other labels, so the one showing the message is found by its text.
        const auto shown = std::find_if(labels.begin(), labels.end(),
                                        [message](QLabel* label) { return label->text() == message->text(); });
        ASSERT_NE(shown, labels.end());
        EXPECT_EQ((*shown)->textFormat(), Qt::PlainText) << "markup would show a bold word";
        message->button(QMessageBox::Ok)->click();
    });
    // A lone \r and the pair \r\n each become one \n; converting the pair character by character
    // would leave an empty line.
    dialogs.messageBox("could not\rbe found.\r\n<b>Reinstall</b>", Buttons::Ok, Icon::Information, "Missing File");
    EXPECT_TRUE(seen);
}

TEST_F(DialogsQtTest, AnInputBoxPromptShowsEachCarriageReturnAsALineBreak) {
    whenUp([](QWidget* box) {
        auto* input = qobject_cast<QInputDialog*>(box);
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->labelText().toStdString(), "Enter your\npassword");
        input->reject();
    });
    // The box was rejected, which gives an empty answer.
    EXPECT_EQ(dialogs.inputBox("Enter your\rpassword", "Password Entry", true, -1, -1), "");
    EXPECT_TRUE(seen);
}

} // namespace
} // namespace merlonia::testing
