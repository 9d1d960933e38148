#include "ui/game/table_accessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>
#include <map>

#include "core/game/shared_state.h"
#include "core/table/keyboard_play.h"
#include "core/table/moves.h"
#include "core/text/translate.h"
#include "ui/game/merlon_window.h"

namespace merlonia {

std::string cardName(int card) {
    static const char* const ranks[] = {
        MERLONIA_TRANSLATE_NOOP("Cards", "Ace"),   MERLONIA_TRANSLATE_NOOP("Cards", "Two"),
        MERLONIA_TRANSLATE_NOOP("Cards", "Three"), MERLONIA_TRANSLATE_NOOP("Cards", "Four"),
        MERLONIA_TRANSLATE_NOOP("Cards", "Five"),  MERLONIA_TRANSLATE_NOOP("Cards", "Six"),
        MERLONIA_TRANSLATE_NOOP("Cards", "Seven"), MERLONIA_TRANSLATE_NOOP("Cards", "Eight"),
        MERLONIA_TRANSLATE_NOOP("Cards", "Nine"),  MERLONIA_TRANSLATE_NOOP("Cards", "Ten"),
        MERLONIA_TRANSLATE_NOOP("Cards", "Jack"),  MERLONIA_TRANSLATE_NOOP("Cards", "Queen"),
        MERLONIA_TRANSLATE_NOOP("Cards", "King")};
    static const char* const suits[] = {
        MERLONIA_TRANSLATE_NOOP("Cards", "Clubs"), MERLONIA_TRANSLATE_NOOP("Cards", "Diamonds"),
        MERLONIA_TRANSLATE_NOOP("Cards", "Hearts"), MERLONIA_TRANSLATE_NOOP("Cards", "Spades")};
    if (card < 0 || card >= kCards) return translate("Cards", "Card");
    // "%1 of %2": a language puts the suit first where it says so.
    return arg(translate("Cards", "%1 of %2"),
               {translate("Cards", ranks[rankOf(card)]), translate("Cards", suits[suitOf(card)])});
}

namespace {

// One place of the table; it reads the window afresh at every question.
class PlaceAccessible final : public QAccessibleInterface {
public:
    PlaceAccessible(Merlon* game, int place) : m_game(game), m_place(place) {}

    bool isValid() const override { return m_game && isPressable(m_game->view().table(), m_place); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_game ? m_game->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_game.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::Button; }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        TableState& table = m_game->view().table();
        const int card = m_place == kStackPlace ? table.intStackCard
                                                : m_game->sharedState().intDeck[static_cast<std::size_t>(m_place)];
        const QString name = QString::fromStdString(cardName(card));
        switch (t) {
        case QAccessible::Name:
            return m_place == kStackPlace ? QCoreApplication::translate("Merlon", "Stack card, %1").arg(name) : name;
        case QAccessible::Description:
            if (m_place == kStackPlace) return QString::fromStdString(pileTooltip(table.pileCount()));
            return legalOnStack(table.intStackCard, card) ? QCoreApplication::translate("Merlon", "playable")
                                                          : QCoreApplication::translate("Merlon", "does not fit");
        default: return {};
        }
    }

    QRect rect() const override {
        if (!isValid()) return {};
        return m_game->view().placeOnScreen(m_place);
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.focused = m_game && m_game->view().focusRing() == m_place;
        s.invisible = !isValid();
        return s;
    }

private:
    QPointer<Merlon> m_game;
    int m_place;
};

class TableAccessible final : public QAccessibleWidget {
public:
    explicit TableAccessible(Merlon* game) : QAccessibleWidget(game, QAccessible::Window), m_game(game) {}
    ~TableAccessible() override {
        for (const auto& [place, id] : m_places) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + static_cast<int>(places().size()); }

    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets) return QAccessibleWidget::child(index);
        const std::vector<int> shown = places();
        const auto i = static_cast<std::size_t>(index - widgets);
        return i < shown.size() ? placeInterface(shown[i]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<int> shown = places();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const auto found = m_places.find(shown[i]);
            if (found != m_places.end() && QAccessible::accessibleInterface(found->second) == child)
                return QAccessibleWidget::childCount() + static_cast<int>(i);
        }
        return QAccessibleWidget::indexOfChild(child);
    }

    QAccessibleInterface* focusChild() const override {
        if (const std::optional<int> ring = m_game->view().focusRing()) return placeInterface(*ring);
        return QAccessibleWidget::focusChild();
    }

private:
    std::vector<int> places() const {
        if (m_game->sharedState().intCardsDealt != 1) return {};
        return pressablePlaces(m_game->view().table());
    }
    QAccessibleInterface* placeInterface(int place) const {
        auto found = m_places.find(place);
        if (found == m_places.end())
            found =
                m_places.emplace(place, QAccessible::registerAccessibleInterface(new PlaceAccessible(m_game, place)))
                    .first;
        return QAccessible::accessibleInterface(found->second);
    }

    Merlon* m_game;
    mutable std::map<int, QAccessible::Id> m_places;
};

QAccessibleInterface* tableFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("merlonia::Merlon")) {
        if (auto* game = qobject_cast<Merlon*>(object)) return new TableAccessible(game);
    }
    return nullptr;
}

} // namespace

void announceFocusRing(Merlon& game) {
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&game);
    if (!table) return;
    QAccessibleInterface* focused = table->focusChild();
    if (!focused || focused == table) return;
    QAccessibleEvent event(focused, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void installTableAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(tableFactory);
}

} // namespace merlonia
