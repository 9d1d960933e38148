/*
 * Runs modal message and input boxes through Qt and turns the outcome into the answer constants or
 * a plain string. Each call blocks in exec() until the user has answered. Body text passes through
 * one line-break clean-up first, while titles go in as they are.
 */
#include "platform/dialogs_qt.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace merlonia {

namespace {
QString shown(const std::string& text) {
    QString s = QString::fromStdString(text);
    // The pair goes first: replacing lone carriage returns before it would turn one "\r\n" into
    // two line breaks.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar('\r'), QChar('\n'));
    return s;
}
constexpr int kTwipsPerPixel = 15;
} // namespace

int QtDialogs::messageBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title) {
    QMessageBox box(icon == Icon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
                    QString::fromStdString(title), shown(text), QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int answer = box.exec();
    // Anything other than Yes, including a box that was dismissed, counts as No.
    if (buttons == Buttons::YesNo) return answer == QMessageBox::Yes ? kAnswerYes : kAnswerNo;
    return kAnswerOk;
}

std::string QtDialogs::inputBox(const std::string& prompt, const std::string& title, bool masked, int leftTwips,
                                int topTwips) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setLabelText(shown(prompt));
    dialog.setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setInputMode(QInputDialog::TextInput);
    // One negative coordinate is enough to leave the placement to Qt; 1500 twips become 100
    // pixels.
    if (leftTwips >= 0 && topTwips >= 0) dialog.move(leftTwips / kTwipsPerPixel, topTwips / kTwipsPerPixel);
    // Cancelling gives the same empty string as accepting an empty field.
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.textValue().toStdString();
}

void QtDialogs::beep() { QApplication::beep(); }

} // namespace merlonia
