#pragma once
// The card decks the desktop has installed for card games: KDE's
// (carddecks/svg-*/index.desktop naming an .svgz) and AisleRiot's
// (aisleriot/cards/*.svgz), in every data folder. Only what the folders say:
// whether a deck draws is for the card art to find out.
#include <filesystem>
#include <string>
#include <vector>

namespace merlonia {

// How a deck names its cards: KDE "1_club" ... "king_spade", AisleRiot
// "club_1" ... "spade_king"; both "back".
enum class DeckLayout { Kde, AisleRiot };

struct InstalledDeck {
    // Stable across the data folders and the player's language, kept in the
    // settings: "carddecks/svg-standard", "aisleriot/anglo".
    std::string id;
    std::string name; // in the player's language where the deck has it
    std::filesystem::path svg;
    DeckLayout layout = DeckLayout::Kde;
    friend bool operator==(const InstalledDeck&, const InstalledDeck&) = default;
};

// The decks of the data folders, the first folder first (the player's own
// before the system's: a deck of the same id in a later folder is the same
// deck shadowed), sorted by name. languages are the player's, most wanted
// first, as "de_DE" and "de". A name both kinds of deck use is followed by
// its desktop's: "Dondorf (KDE)", "Dondorf (GNOME)".
std::vector<InstalledDeck> findDecks(const std::vector<std::filesystem::path>& dataFolders,
                                     const std::vector<std::string>& languages);

// The element of the deck's picture that holds card 0-51 (rank card / 4,
// Ace first; suit card % 4: clubs, diamonds, hearts, spades), or its back
// for any other number.
std::string deckElement(DeckLayout layout, int card);

// A KDE deck's index.desktop: the name in the first of the languages the
// file has, and the picture file it names ("" when it names none).
struct KdeIndex {
    std::string name;
    std::string svg;
};
KdeIndex readKdeIndex(const std::string& text, const std::vector<std::string>& languages);

} // namespace merlonia
