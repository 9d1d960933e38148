#include "adapters/qt/dialogs_qt.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QWindow>

#include "core/layout/twips.h"
#include "kit/window_scale.h"

namespace merlonia {

namespace {
QString shown(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar('\r'), QChar('\n'));
    return s;
}

// A box parented to a window takes on that window's style sheet: gold text
// on grey over the high-score screen. So a box has no parent widget; it is
// only told which window it belongs to, so that the desktop keeps it above
// that window, and it opens over the middle of it.
void belongToActiveWindow(QDialog& dialog, bool centre) {
    // Its text as large as the game's windows show theirs.
    dialog.setFont(scaledFont(QApplication::font(), WindowScale::instance().factor()));
    QWidget* owner = QApplication::activeWindow();
    if (!owner) return;
    dialog.winId();
    if (QWindow* handle = dialog.windowHandle()) handle->setTransientParent(owner->windowHandle());
    if (!centre) return;
    dialog.ensurePolished();
    dialog.adjustSize();
    const QRect area = owner->frameGeometry();
    dialog.move(area.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
}
} // namespace

int QtDialogs::messageBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title) {
    QMessageBox box(icon == Icon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
                    QString::fromStdString(title), shown(text), QMessageBox::NoButton);
    box.setTextFormat(Qt::PlainText);
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    belongToActiveWindow(box, true);
    const int answer = box.exec();
    if (buttons == Buttons::YesNo) return answer == QMessageBox::Yes ? kAnswerYes : kAnswerNo;
    return kAnswerOk;
}

std::string QtDialogs::inputBox(const std::string& prompt, const std::string& title, bool masked, int leftTwips,
                                int topTwips) {
    QInputDialog dialog;
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setLabelText(shown(prompt));
    dialog.setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setInputMode(QInputDialog::TextInput);
    const bool placed = leftTwips >= 0 && topTwips >= 0;
    belongToActiveWindow(dialog, !placed);
    if (placed) dialog.move(leftTwips / kTwipsPerPixel, topTwips / kTwipsPerPixel);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.textValue().toStdString();
}

void QtDialogs::beep() { QApplication::beep(); }

} // namespace merlonia
