/*
 * Turns the player's wish for a particular game into a GameChoice and hands it to the play
 * callback. Five actions cover repeating the present game, a typed number and the day's game, with
 * practice forms of the first two. A game number of 0 means there is nothing to repeat, which both
 * the handlers and refresh check.
 */
#include "ui/game/game_choices.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QWidget>

#include "core/game/game_model.h"
#include "core/text/translate.h"
#include "ports/dialogs.h"

namespace merlonia {

// The day turns at midnight on the system's local clock.
CalendarDay localToday() {
    const QDate today = QDate::currentDate();
    return {.year = today.year(), .month = today.month(), .day = today.day()};
}

// Empty for a cancelled or blank answer and for a refused one alike, so callers test only the
// result. A refused number is explained once and not asked for again.
std::optional<std::uint64_t> askGameNumber(Dialogs& dialogs, const std::string& title) {
    const std::string typed =
        dialogs.inputBox(arg(translate("GameChoices", "Type the number of the game to play (1 to %1):"),
                             {std::to_string(kLargestGameNumber)}),
                         title, false, -1, -1);
    if (typed.empty()) return std::nullopt;
    const ParsedGameNumber parsed = parseGameNumber(typed);
    if (!parsed.number) dialogs.messageBox(parsed.problem, Buttons::Ok, Icon::None, title);
    return parsed.number;
}

// A daily game stays daily and keeps its day; any other kind, practice included, becomes Replayed
// with an empty day.
GameChoice replayOf(const GamePart& game) {
    if (game.kind == GameKind::Daily) return {.number = game.number, .kind = GameKind::Daily, .day = game.day};
    return {.number = game.number, .kind = GameKind::Replayed, .day = {}};
}

// The actions and this object are children of owner, so Qt deletes them with it. The two texts are
// looked up in the "GameChoices" context and must be passed untranslated.
GameChoices::GameChoices(QWidget& owner, const GamePart& game, Dialogs& dialogs,
                         std::function<void(const GameChoice&)> play, GameChoiceTexts texts)
    : QObject(&owner), m_game(game), m_dialogs(dialogs), m_play(std::move(play)),
      m_again(new QAction(QCoreApplication::translate("GameChoices", texts.again), &owner)),
      m_number(new QAction(QCoreApplication::translate("GameChoices", "Play game number\u2026"), &owner)),
      m_daily(new QAction(QCoreApplication::translate("GameChoices", "Game of the day"), &owner)),
      m_practise(new QAction(QCoreApplication::translate("GameChoices", texts.practise), &owner)),
      m_practiseNumber(new QAction(QCoreApplication::translate("GameChoices", "Practise game number\u2026"), &owner)) {
    m_again->setObjectName(QStringLiteral("ActPlayAgain"));
    m_number->setObjectName(QStringLiteral("ActPlayNumber"));
    m_daily->setObjectName(QStringLiteral("ActGameOfTheDay"));
    m_practise->setObjectName(QStringLiteral("ActPractiseAgain"));
    m_practiseNumber->setObjectName(QStringLiteral("ActPractiseNumber"));
    connect(m_again, &QAction::triggered, this, [this] {
        if (m_game.number != 0) m_play(replayOf(m_game));
    });
    connect(m_number, &QAction::triggered, this, [this] {
        if (const auto number = askGameNumber(m_dialogs, translate("GameChoices", "Play game number")))
            m_play({.number = *number, .kind = GameKind::Chosen, .day = {}});
    });
    // The date is read at the click, so a window left open past midnight offers the new day's
    // game.
    connect(m_daily, &QAction::triggered, this, [this] { m_play(dailyGame(localToday())); });
    connect(m_practise, &QAction::triggered, this, [this] {
        // Practising a daily game drops its day.
        if (m_game.number != 0) m_play({.number = m_game.number, .kind = GameKind::Practice, .day = {}});
    });
    connect(m_practiseNumber, &QAction::triggered, this, [this] {
        if (const auto number = askGameNumber(m_dialogs, translate("GameChoices", "Practise game number")))
            m_play({.number = *number, .kind = GameKind::Practice, .day = {}});
    });
}

// QWidget::addAction takes no ownership, so several widgets can share these actions.
void GameChoices::addTo(QWidget& widget) const {
    for (QAction* action : {m_again, m_number, m_daily, m_practise, m_practiseNumber}) widget.addAction(action);
}

// Enabled states change only here: call it again whenever canStart or the game's number changes.
void GameChoices::refresh(bool canStart) {
    m_again->setEnabled(canStart && m_game.number != 0);
    m_number->setEnabled(canStart);
    m_daily->setEnabled(canStart);
    m_practise->setEnabled(canStart && m_game.number != 0);
    m_practiseNumber->setEnabled(canStart);
}

} // namespace merlonia
