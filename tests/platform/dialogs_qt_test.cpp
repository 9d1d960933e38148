// The real message and input boxes: what the player reads in them.
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "platform/dialogs_qt.h"

namespace merlonia {
namespace {

// Runs check on the first modal box of type T once it is up, then closes it.
template <typename T>
void whenBoxShows(const std::function<void(T&)>& check) {
    // Must be called before the box is opened: a modal box keeps its caller waiting in an event
    // loop of its own, and the zero timer fires inside that loop. The lambda holds a copy of check
    // because it runs after this function has returned.
    QTimer::singleShot(0, [check] {
        for (auto* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<T*>(widget); box && box->isVisible()) {
                check(*box);
                // Ends the box's event loop, so that the call that opened it returns to the test.
                box->reject();
                return;
            }
        }
        ADD_FAILURE() << "no box is showing";
    });
}

// Finds the label inside a box by its exact text, or returns null when none shows it.
QLabel* textLabel(QWidget& box, const QString& text) {
    for (auto* label : box.findChildren<QLabel*>()) {
        if (label->text() == text) return label;
    }
    return nullptr;
}

TEST(QtDialogsTest, AMessageBoxShowsEachCarriageReturnAsALineBreakAndMarkupAsTyped) {
    QString shownText;
    // Starts as the opposite of the expected value, so that only a format read from the label can
    // satisfy the last check.
    Qt::TextFormat format = Qt::RichText;
    bool labelFound = false;
    whenBoxShows<QMessageBox>([&](QMessageBox& box) {
        shownText = box.text();
        if (QLabel* label = textLabel(box, box.text())) {
            labelFound = true;
            format = label->textFormat();
        }
    });
    QtDialogs dialogs;
    // The lone carriage return and the pair "\r\n" must each give a single line break.
    dialogs.messageBox("could not\rbe found.\r\n<b>Reinstall</b>", Buttons::Ok, Icon::Information, "Missing File");
    EXPECT_EQ(shownText.toStdString(), "could not\nbe found.\n<b>Reinstall</b>");
    ASSERT_TRUE(labelFound);
    EXPECT_EQ(format, Qt::PlainText);
}

TEST(QtDialogsTest, AnInputBoxPromptShowsCarriageReturnsAsLineBreaks) {
    QString prompt;
    whenBoxShows<QInputDialog>([&](QInputDialog& dialog) { prompt = dialog.labelText(); });
    QtDialogs dialogs;
    // The helper rejects the dialog, and a rejected dialog gives an empty string.
    EXPECT_EQ(dialogs.inputBox("Enter your\rpassword", "Password", true, -1, -1), "");
    EXPECT_EQ(prompt.toStdString(), "Enter your\npassword");
}

} // namespace
} // namespace merlonia
