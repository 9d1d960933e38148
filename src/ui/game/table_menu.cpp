/*
 * Builds the right-click menu once, then brings its title and entries up to date on each popup.
 * Little state is kept here: m_game is held by reference and the callbacks in m_actions are asked
 * each time, so a refresh follows the game in play. Undo, copying and starting another game check
 * again when chosen, because popup() does not block and the game may have moved on while the menu
 * was open.
 */
#include "ui/game/table_menu.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

#include "core/game/game_number.h"
#include "core/stats/stats_report.h"
#include "core/text/translate.h"
#include "ports/dialogs.h"

namespace merlonia {

TableMenu::TableMenu(QWidget& window, const GamePart& game, Dialogs& dialogs, Actions actions)
    : m_game(game), m_actions(std::move(actions)), m_menu(&window), m_title(m_menu.addAction(QString())),
      m_choices(window, game, dialogs,
                [this](const GameChoice& choice) {
                    if (m_actions.takesOtherGame()) m_actions.play(choice);
                }),
      m_dialogs(dialogs) {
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
    m_undo = m_menu.addAction(QCoreApplication::translate("TableMenu", "Undo the last press\tCtrl+Z"));
    m_undo->setObjectName(QStringLiteral("ActUndo"));
    QObject::connect(m_undo, &QAction::triggered, &m_menu, [this] {
        if (m_actions.canUndo()) m_actions.undo();
    });
    m_copyResult = m_menu.addAction(QCoreApplication::translate("TableMenu", "Copy the result of the game of the day"));
    m_copyResult->setObjectName(QStringLiteral("ActCopyDayResult"));
    QObject::connect(m_copyResult, &QAction::triggered, &m_menu, [this] { copyDayResult(); });
    // Both m_undo and m_copyResult must be set by now, since refresh() uses them. It also calls
    // takesOtherGame and canUndo, so the caller must pass these ready to run.
    refresh();
}

std::optional<GameRecord> TableMenu::dayResult() const {
    // The order matters: m_finished stays empty until setFinishedGame(), and calling an empty
    // std::function throws.
    if (m_game.kind != GameKind::Daily || !m_finished || !m_actions.gameOver()) return std::nullopt;
    return m_finished(m_game.number);
}

void TableMenu::copyDayResult() {
    const auto record = dayResult();
    if (!record) return;
    const std::string line = dayResultLine(m_game.day, *record);
    QGuiApplication::clipboard()->setText(QString::fromStdString(line));
    m_dialogs.messageBox(
        boxLines(arg(translate("TableMenu", "This line is now on the clipboard, ready to share:\n%1"), {line})),
        Buttons::Ok, Icon::None, translate("GameChoices", "Game of the day"));
}

void TableMenu::refresh() {
    m_title->setText(QString::fromStdString(gameTitle(m_game)));
    m_choices.refresh(m_actions.takesOtherGame());
    // Only a practice game takes presses back.
    m_undo->setVisible(m_game.kind == GameKind::Practice);
    m_undo->setEnabled(m_actions.canUndo());
    // Once the game of the day is over, its result can be shared.
    m_copyResult->setVisible(m_game.kind == GameKind::Daily);
    // Greyed during a running game of the day, and afterwards too if no record is found for its
    // number.
    m_copyResult->setEnabled(dayResult().has_value());
}

void TableMenu::popup(const QPoint& at) {
    refresh();
    m_menu.popup(at);
}

void TableMenu::addRoundAction(QAction* action) {
    // Made with the first round action, so later ones join the same group. QMenu does not take
    // ownership of an action added this way.
    if (!m_roundGroup) m_roundGroup = m_menu.addSeparator();
    m_menu.addAction(action);
}

} // namespace merlonia
