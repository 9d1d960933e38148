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
    m_menu.addSeparator();
    m_menu.addAction(m_choices.practiseAgain());
    m_menu.addAction(m_choices.practiseNumber());
    m_undo = m_menu.addAction(QStringLiteral("Undo the last press\tCtrl+Z"));
    m_undo->setObjectName(QStringLiteral("ActUndo"));
    QObject::connect(m_undo, &QAction::triggered, &m_menu, [this] {
        if (m_actions.canUndo()) m_actions.undo();
    });
    refresh();
}

void TableMenu::refresh() {
    m_title->setText(QString::fromStdString(gameTitle(m_game)));
    m_choices.refresh(m_actions.takesOtherGame());
    // Only a practice game takes presses back.
    m_undo->setVisible(m_game.kind == GameKind::Practice);
    m_undo->setEnabled(m_actions.canUndo());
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
