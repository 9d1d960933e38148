#include "app/test_player.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/app_windows.h"
#include "core/game/shared_state.h"
#include "ui/game/merlon_window.h"
#include "ui/menu/menu_window.h"
#include "ui/scores/hiscore_window.h"

namespace merlonia {

namespace {

// A hidden screen is still among the top-level widgets, so being found is not enough: it must be
// visible.
Zephhisc* openHiScoreScreen() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* screen = qobject_cast<Zephhisc*>(widget); screen && screen->isVisible()) return screen;
    }
    return nullptr;
}

// A menu button the player can press now, found as a screen reader finds it.
QPushButton* pressableMenuButton(const Zephmenu* menu, const char* name) {
    auto* button = menu ? menu->findChild<QPushButton*>(QString::fromLatin1(name)) : nullptr;
    return button && button->isVisible() && button->isEnabled() ? button : nullptr;
}

QLineEdit* enteredName() {
    Zephhisc* screen = openHiScoreScreen();
    return screen ? screen->findChild<QLineEdit*>(QStringLiteral("TxbHighScore")) : nullptr;
}

// Runs a handler that may open a modal box; ticks that come meanwhile only
// answer boxes.
template <typename F>
void busyWith(bool& busy, F&& work) {
    busy = true;
    work();
    busy = false;
}

} // namespace

TestPlayer::TestPlayer(AppWindows& windows, SharedState& state)
    : m_windows(windows), m_state(state), m_password(qEnvironmentVariable("MERLONIA_TEST_PLAYER")),
      m_untilTable(qEnvironmentVariable("MERLONIA_TEST_PLAYER_UNTIL") == QStringLiteral("table")) {
    if (m_password.isEmpty()) return;
    m_timer = new QTimer(this);
    m_timer->setInterval(50);
    connect(m_timer, &QTimer::timeout, this, [this] { tick(); });
    m_timer->start();
}

bool TestPlayer::answerBox() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return false;
    if (auto* box = qobject_cast<QMessageBox*>(modal);
        box && box->windowTitle() == QCoreApplication::translate("Password", "Password")) {
        box->button(QMessageBox::Yes)->click();
        return true;
    }
    if (auto* input = qobject_cast<QInputDialog*>(modal);
        input && input->windowTitle() == QCoreApplication::translate("Password", "Password Entry")) {
        input->setTextValue(m_password);
        input->accept();
        return true;
    }
    const QString text = qobject_cast<QMessageBox*>(modal) ? qobject_cast<QMessageBox*>(modal)->text() : QString();
    std::fprintf(stderr, "test player: unexpected box \"%s\": %s\n", qPrintable(modal->windowTitle()),
                 qPrintable(text));
    std::fflush(stderr);
    std::_Exit(3);
}

void TestPlayer::tick() {
    if (answerBox() || m_busy) return;
    Zephmenu* menu = m_windows.menu();
    Merlon* game = m_windows.game();
    switch (m_step) {
    case 0: // the menu, once its buttons show
        if (QPushButton* start = pressableMenuButton(menu, "CmdStart")) {
            m_step = 1;
            busyWith(m_busy, [&] { start->click(); });
        }
        break;
    case 1: // take the score as soon as a deal lies on the table, twice
        // Enabled once the message screen has gone; not "active", which a
        // Wayland compositor may never make it.
        if (game && game->isEnabled() && game->isVisible() && m_state.intCardsDealt == 1 &&
            m_state.round.intGameOver == 0) {
            if (m_untilTable) {
                std::fprintf(stderr, "test player: the cards are dealt (%s)\n",
                             qPrintable(QGuiApplication::platformName()));
                std::fflush(stderr);
                m_step = 3;
                break;
            }
            busyWith(m_busy, [&] { game->cmdtakescore_Click(); });
            if (++m_rounds == 2) m_step = 2;
        }
        break;
    case 2: // the high-score screen takes a name
        // The name box is found as a screen reader finds it, by its name.
        if (QLineEdit* nameBox = enteredName(); nameBox && nameBox->isVisible()) {
            m_step = 3;
            nameBox->setText(QStringLiteral("tester"));
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            busyWith(m_busy, [&] { QApplication::sendEvent(nameBox, &press); });
        }
        break;
    case 3: // back at the table once the screen has closed: leave the game
        if (game && game->isEnabled() && !openHiScoreScreen()) {
            m_step = 4;
            busyWith(m_busy, [&] { game->close(); });
        }
        break;
    case 4: // and the program
        if (QPushButton* exit = menu && menu->isLoaded() ? pressableMenuButton(menu, "CmdExit") : nullptr) {
            m_step = 5;
            busyWith(m_busy, [&] { exit->click(); });
        }
        break;
    default: break;
    }
}

} // namespace merlonia
