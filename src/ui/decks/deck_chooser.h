#pragma once
// The choice of a deck, from the start menu's context menu: our own cards
// first, then every installed deck that passed its check, each with a
// preview (an Ace, a King and the back) drawn at the screen's pixels.
#include <QDialog>
#include <memory>
#include <optional>
#include <vector>

#include "core/decks/deck_catalogue.h"

class QLabel;
class QListWidget;

namespace merlonia {

class DeckLibrary;
class SvgDeck;

class DeckChooser final : public QDialog {
    Q_OBJECT
public:
    explicit DeckChooser(DeckLibrary& library, QWidget* parent = nullptr);

    // Whether the installed decks have been checked and listed.
    bool listed() const { return m_listed; }
    // The decks offered, our own cards left out.
    const std::vector<InstalledDeck>& offered() const { return m_offered; }

    void accept() override;

private:
    void list(std::vector<InstalledDeck> decks);
    void showPreview();
    std::optional<InstalledDeck> selected() const;

    DeckLibrary& m_library;
    QListWidget* m_list;
    QLabel* m_preview;
    std::vector<InstalledDeck> m_offered;
    // The deck the preview shows, already read: the one the game gets when
    // it is chosen.
    std::shared_ptr<SvgDeck> m_previewed;
    bool m_listed = false;
};

// A right click on window offers "Card Deck…".
void addDeckMenuEntry(QWidget* window, DeckLibrary& library);

} // namespace merlonia
