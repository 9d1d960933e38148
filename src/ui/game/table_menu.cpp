#include "ui/game/table_menu.h"

#include "core/game/game_number.h"

namespace merlonia {

TableMenu::TableMenu(QWidget& window, const GamePart& game, Dialogs& dialogs, Actions actions)
    : m_game(game), m_actions(std::move(actions)), m_menu(&window), m_title(m_menu.addAction(QString())),
      m_choices(window, game, dialogs, [this](const GameChoice& choice) {
          if (m_actions.takesOtherGame()) m_actions.play(choice);
      }) {
    m_menu.setObjectName(QStringLiteral("TableMenu"));
    // A label, not a command: the number to note down or to share.
    m_title->setObjectName(QStringLiteral("ActGameNumber"));
    m_title->setEnabled(false);
    m_menu.addSeparator();
    m_menu.addAction(m_choices.playAgain());
    m_menu.addAction(m_choices.playNumber());
    m_menu.addAction(m_choices.gameOfTheDay());
    refresh();
}

void TableMenu::refresh() {
    m_title->setText(QString::fromStdString(gameTitle(m_game)));
    m_choices.refresh(m_actions.takesOtherGame());
}

void TableMenu::popup(const QPoint& at) {
    refresh();
    m_menu.popup(at);
}

void TableMenu::addRoundAction(QAction* action) {
    if (!m_roundGroup) m_roundGroup = m_menu.addSeparator();
    m_menu.addAction(action);
}

} // namespace merlonia
