/*
 * Gives Qt's accessibility its own picture of the game window, which paints its cards and has no
 * widgets for them. tableFactory wraps the window in an interface that lists its real child
 * widgets first, then one interface for each card on show, then a notification child. The card
 * interfaces hold just a place number and ask the window for everything else, so they follow the
 * game without being updated. Actions go back to the window as clicks, and the announce functions
 * send events for changes that no widget reports. The factory has to be installed before Qt first
 * asks for an interface, because Qt keeps the one it gets.
 */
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
#include "ui/game/score_panel.h"

namespace merlonia {

// Rank and suit are looked up and translated separately, then put into the translated pattern. A
// number outside 0 to kCards - 1 gives the plain word "Card" and so never reaches the two arrays.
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

// An action from a screen reader is input like a click: a window that takes
// no clicks now (disabled, or waiting out a sound) takes none this way.
bool takesInput(const QWidget* widget) {
    // Asks the top-level window, not the widget itself. A null widget, or one whose window is not
    // a Form, takes no input.
    const auto* form = qobject_cast<const Form*>(widget ? widget->window() : nullptr);
    return form && form->isEnabled() && !form->inputIgnored();
}

// An interface of the game window's own, not of a widget; it reads the
// window afresh at every question.
class GameChild : public QAccessibleInterface {
public:
    explicit GameChild(Merlon* game) : m_game(game) {}
    // There is no QObject behind a card or the notification, so Qt cannot find or delete these
    // interfaces through one. They are registered by id, and TableAccessible deletes them.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_game ? m_game->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_game.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    // Becomes null when the window is destroyed, which a screen reader's late question to an
    // interface may still run into; hence the tests of m_game.
    QPointer<Merlon> m_game;
};

// One card on the table, or the stack card.
class PlaceAccessible final : public GameChild, public QAccessibleActionInterface {
public:
    PlaceAccessible(Merlon* game, int place) : GameChild(game), m_place(place) {}

    // A place counts while the cards are dealt and it is either face down or can be pressed. An
    // interface outlives its card: once the card is taken it answers as invalid, and a later deal
    // can make it valid again.
    bool isValid() const override {
        if (!m_game || m_game->sharedState().intCardsDealt != 1) return false;
        return faceDown() || isPressable(m_game->view().table(), m_place);
    }
    QAccessible::Role role() const override { return faceDown() ? QAccessible::Graphic : QAccessible::Button; }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        if (faceDown()) return t == QAccessible::Name ? QCoreApplication::translate("Merlon", "face down") : QString();
        TableState& table = m_game->view().table();
        // The stack card is kept apart from the deck; a table place is itself the index into
        // intDeck.
        const int card = m_place == kStackPlace ? table.intStackCard
                                                : m_game->sharedState().intDeck[static_cast<std::size_t>(m_place)];
        const QString name = QString::fromStdString(cardName(card));
        switch (t) {
        case QAccessible::Name:
            return m_place == kStackPlace ? QCoreApplication::translate("Merlon", "Stack card, %1").arg(name) : name;
        case QAccessible::Description:
            // The stack card is described by its pile; whether a card fits is asked of the table
            // cards alone.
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
        s.invisible = !isValid();
        // A face-down card is shown but cannot be focused, just as it offers no action.
        if (faceDown()) return s;
        s.focusable = true;
        s.focused = m_game && m_game->view().focusRing() == m_place;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Qt reaches the action methods through this cast. The static_cast is needed because the
        // action interface is a second base at its own address, which a bare pointer to this
        // object would miss.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override {
        if (!isValid() || faceDown()) return {};
        return {pressAction()};
    }
    void doAction(const QString& action) override {
        // Everything is tested again here, since the card may have been taken or the window have
        // stopped taking input after the screen reader read the action's name.
        if (action != pressAction() || !isValid() || faceDown() || !takesInput(m_game)) return;
        m_game->clickPlace(m_place);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    bool faceDown() const {
        // The test against kTablePlaces comes before the array is read, so a place beyond the
        // table is never used as an index.
        return m_game && m_place < kTablePlaces &&
               m_game->view().table().intCardState[static_cast<std::size_t>(m_place)] == kFaceDown;
    }

    int m_place;
};

// What the table says without a word: the hint, a refused press.
class NotificationAccessible final : public GameChild {
public:
    using GameChild::GameChild;
    bool isValid() const override { return m_game; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_said : QString(); }
    QRect rect() const override { return {}; }
    QAccessible::State state() const override { return {}; }
    // Only keeps the text; announce() sends the events that make it heard.
    void say(const QString& text) { m_said = text; }

private:
    QString m_said;
};

class TableAccessible final : public QAccessibleWidget {
public:
    explicit TableAccessible(Merlon* game) : QAccessibleWidget(game, QAccessible::Window), m_game(game) {
        auto* notification = new NotificationAccessible(game);
        // Registering hands the interface to Qt's cache and returns the id it is found by from
        // then on. The destructor gives that id back, as it does for the cards.
        m_notification = QAccessible::registerAccessibleInterface(notification);
    }
    ~TableAccessible() override {
        for (const auto& [place, id] : m_places) QAccessible::deleteAccessibleInterface(id);
        QAccessible::deleteAccessibleInterface(m_notification);
    }

    // The last one is the notification, which is there even before a deal. With 3 child widgets,
    // 18 cards left and the stack card there are 23 children: widgets at 0 to 2, cards at 3 to 20,
    // the stack card at 21 and the notification at 22. child() and indexOfChild() must keep to
    // this order.
    int childCount() const override { return QAccessibleWidget::childCount() + static_cast<int>(places().size()) + 1; }

    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets) return QAccessibleWidget::child(index);
        const std::vector<int> shown = places();
        const auto i = static_cast<std::size_t>(index - widgets);
        if (i < shown.size()) return placeInterface(shown[i]);
        return i == shown.size() ? notification() : nullptr;
    }

    // A card's index is its rank among the places on show, so it drops when a card before it is
    // taken. Only interfaces already made are compared: one that was never made cannot be the
    // child asked about.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<int> shown = places();
        const int widgets = QAccessibleWidget::childCount();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const auto found = m_places.find(shown[i]);
            if (found != m_places.end() && QAccessible::accessibleInterface(found->second) == child)
                return widgets + static_cast<int>(i);
        }
        if (child == notification()) return widgets + static_cast<int>(shown.size());
        return QAccessibleWidget::indexOfChild(child);
    }

    QAccessibleInterface* focusChild() const override {
        // The keyboard's ring is drawn by the window and is no Qt focus, so it is asked first;
        // without a ring the focused widget counts.
        if (const std::optional<int> ring = m_game->view().focusRing()) return placeInterface(*ring);
        return QAccessibleWidget::focusChild();
    }

    NotificationAccessible* notification() const {
        return static_cast<NotificationAccessible*>(QAccessible::accessibleInterface(m_notification));
    }

private:
    // The cards still on the table in the order of their places, face up or
    // down, then the stack card.
    std::vector<int> places() const {
        // Outside a deal there are no card children at all, not even the stack card.
        if (m_game->sharedState().intCardsDealt != 1) return {};
        const TableState& table = m_game->view().table();
        std::vector<int> shown;
        for (int p = 0; p < kTablePlaces; ++p) {
            if (table.intCardState[static_cast<std::size_t>(p)] != kTaken) shown.push_back(p);
        }
        shown.push_back(kStackPlace);
        return shown;
    }
    // Makes a place's interface on the first request and returns the same one afterwards. A screen
    // reader then meets one object per place, and indexOfChild() can compare pointers. Entries
    // stay when their cards are taken.
    QAccessibleInterface* placeInterface(int place) const {
        auto found = m_places.find(place);
        if (found == m_places.end())
            found =
                m_places.emplace(place, QAccessible::registerAccessibleInterface(new PlaceAccessible(m_game, place)))
                    .first;
        return QAccessible::accessibleInterface(found->second);
    }

    Merlon* m_game;
    // Mutable because child() and focusChild() are const in Qt's interface but may have to add a
    // place.
    mutable std::map<int, QAccessible::Id> m_places;
    QAccessible::Id m_notification;
};

// Take Score is drawn as a raised panel with a picture over its upper part;
// to a screen reader it is the push button it works as.
class TakeScoreAccessible final : public QAccessibleWidget {
public:
    explicit TakeScoreAccessible(TakeScorePanel* panel) : QAccessibleWidget(panel, QAccessible::Button) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return panel()->caption();
        return QAccessibleWidget::text(t);
    }
    // The caption and the picture are the button's own drawing.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        // The keyboard focus sits on the picture, which is not listed as a child, so the button
        // has to report that focus as its own.
        s.focused = s.focused || panel()->pictureHasFocus();
        s.pressed = panel()->pressedLook();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        // takesInput() speaks for the window, isEnabled() for the control itself; both must agree
        // before the click is run.
        if (action == pressAction() && takesInput(panel()) && panel()->isEnabled()) panel()->pressByAction();
    }

private:
    TakeScorePanel* panel() const { return static_cast<TakeScorePanel*>(widget()); }
};

// Qt calls this with an object's class name and then those of its base classes. The names are
// compared with their namespace, as the meta-object gives them, so renaming a class means changing
// its string here too. A null result leaves the object to Qt's other factories.
QAccessibleInterface* tableFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("merlonia::Merlon")) {
        if (auto* game = qobject_cast<Merlon*>(object)) return new TableAccessible(game);
    }
    if (className == QLatin1String("merlonia::TakeScorePanel")) {
        if (auto* panel = qobject_cast<TakeScorePanel*>(object)) return new TakeScoreAccessible(panel);
    }
    return nullptr;
}

// Null when Qt has no interface for the window or has one of another kind; the callers test for
// it.
TableAccessible* tableOf(Merlon& game) {
    return dynamic_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(&game));
}

} // namespace

void announceFocusRing(Merlon& game) {
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&game);
    if (!table) return;
    QAccessibleInterface* focused = table->focusChild();
    // Without a child in focus there is nothing to announce. Otherwise the event is sent for the
    // child, so that the card is read and not the window.
    if (!focused || focused == table) return;
    QAccessibleEvent event(focused, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

// Does not ask whether accessibility is active: the text is kept in any case, and
// lastAnnouncement() can return it with no screen reader running. The text is stored before the
// events go out because a screen reader may read the name while it handles them.
void announce(Merlon& game, const QString& text) {
    TableAccessible* table = tableOf(game);
    if (!table) return;
    NotificationAccessible* notification = table->notification();
    notification->say(text);
    // A screen reader speaks a notification when it shows; the new name is
    // for one that reads the object again.
    for (const QAccessible::Event type : {QAccessible::NameChanged, QAccessible::ObjectShow}) {
        QAccessibleEvent event(notification, type);
        QAccessible::updateAccessibility(&event);
    }
}

// Empty both when nothing has been said yet and when the window has no table interface.
QString lastAnnouncement(Merlon& game) {
    TableAccessible* table = tableOf(game);
    return table ? table->notification()->text(QAccessible::Name) : QString();
}

void installTableAccessibility() {
    // Every TakeScorePanel calls this from its constructor; the flag keeps the factory from being
    // installed more than once.
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(tableFactory);
}

} // namespace merlonia
