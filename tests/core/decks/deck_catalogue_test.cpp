// Which installed decks are found, under which name, and how their cards
// are called.
#include <gtest/gtest.h>

#include "core/decks/deck_catalogue.h"
#include "fakes/temp_folder.h"

namespace merlonia::testing {
namespace {

// Builds small deck folders on disk and checks which of them are offered, under which name and
// with which picture file. The helper here writes the index of a KDE deck with a plain, a German
// and a Brazilian name, and its argument is the picture the index points to. The tests then go
// from the folder search to the reading of one index and on to the element names of single cards.
std::string kdeIndex(const std::string& svg) {
    return "[KDE Backdeck]\nName=Oak Leaves\nName[de]=Eichenlaub\nName[pt_BR]=Folhas\nComment=x\nSVG=" + svg + "\n";
}

TEST(DeckCatalogueTest, BothKindsOfDeckAreFoundTheOwnFolderFirstAndBadOnesLeftOut) {
    TempFolder own, system;
    own.write("carddecks/svg-oak/index.desktop", kdeIndex("oak.svgz"));
    own.write("carddecks/svg-oak/oak.svgz", "z");
    // Both folders hold the id carddecks/svg-oak; the result has it once, with the picture from
    // the folder listed first.
    system.write("carddecks/svg-oak/index.desktop", kdeIndex("other.svgz")); // shadowed by the own one
    system.write("carddecks/svg-oak/other.svgz", "z");
    system.write("carddecks/svg-gone/index.desktop", kdeIndex("gone.svgz")); // its picture is missing
    // The picture exists, but its path leads out of the deck's own folder, so the deck is left
    // out.
    system.write("carddecks/svg-out/index.desktop", kdeIndex("../out.svgz"));
    system.write("carddecks/out.svgz", "z");
    system.write("carddecks/svg-bitmap/index.desktop", "[KDE Backdeck]\nName=Bitmap\n"); // no SVG
    system.write("carddecks/bitmaps/index.desktop", kdeIndex("b.svgz"));                 // not svg-*
    system.write("carddecks/bitmaps/b.svgz", "z");
    system.write("aisleriot/cards/anglo_poker.svgz", "z");
    system.write("aisleriot/cards/swiss-xvii.svgz", "z");
    // Two decks called Eichenlaub would look alike in a list, so each gets its kind in brackets.
    system.write("aisleriot/cards/eichenlaub.svgz", "z"); // the KDE deck's name
    system.write("aisleriot/cards/bonded.png", "z");
    // A folder with a picture's extension is not taken for a deck.
    std::filesystem::create_directories(system.path() / "aisleriot/cards/folder.svgz");

    const std::vector<InstalledDeck> decks = findDecks({own.path(), system.path(), "/no/such/folder"}, {"de_DE", "de"});
    // The list is ordered by shown name across both kinds and folders; the missing folder adds
    // nothing and raises no error.
    EXPECT_EQ(decks,
              (std::vector<InstalledDeck>{
                  {"aisleriot/anglo_poker", "Anglo Poker", system.path() / "aisleriot/cards/anglo_poker.svgz",
                   DeckLayout::AisleRiot},
                  {"aisleriot/eichenlaub", "Eichenlaub (GNOME)", system.path() / "aisleriot/cards/eichenlaub.svgz",
                   DeckLayout::AisleRiot},
                  {"carddecks/svg-oak", "Eichenlaub (KDE)", own.path() / "carddecks/svg-oak/oak.svgz", DeckLayout::Kde},
                  {"aisleriot/swiss-xvii", "Swiss-Xvii", system.path() / "aisleriot/cards/swiss-xvii.svgz",
                   DeckLayout::AisleRiot},
              }));
}

// Languages are tried in the order given. For pt_PT and pt the index has no entry, and pt_BR is
// not used in their place, so the plain name wins. Keys of a later section do not override those
// of the first.
TEST(DeckCatalogueTest, AKdeIndexGivesTheNameOfTheFirstLanguageItHas) {
    const std::string index = kdeIndex("oak.svgz") + "[Other]\nName=Not this\nSVG=no.svgz\n";
    const struct {
        std::vector<std::string> languages;
        std::string name;
    } cases[] = {
        {{"pt_BR", "pt"}, "Folhas"}, {{"pt_PT", "pt"}, "Oak Leaves"}, {{"fr", "de"}, "Eichenlaub"}, {{}, "Oak Leaves"}};
    for (const auto& c : cases) {
        const KdeIndex read = readKdeIndex(index, c.languages);
        EXPECT_EQ(read.name, c.name);
        EXPECT_EQ(read.svg, "oak.svgz");
    }
}

TEST(DeckCatalogueTest, CardsAreNamedAsEachKindOfDeckNamesThem) {
    EXPECT_EQ(deckElement(DeckLayout::Kde, 0), "1_club");
    // A card's number is 4 * rank + suit, with the ace as rank 0 and the suits club, diamond,
    // heart, spade: 4 * 9 + 2 = 38 is the ten of hearts.
    EXPECT_EQ(deckElement(DeckLayout::Kde, 4 * 9 + 2), "10_heart");
    EXPECT_EQ(deckElement(DeckLayout::Kde, 51), "king_spade");
    EXPECT_EQ(deckElement(DeckLayout::AisleRiot, 4 * 10 + 1), "diamond_jack");
    EXPECT_EQ(deckElement(DeckLayout::AisleRiot, 4 * 11 + 3), "spade_queen");
    EXPECT_EQ(deckElement(DeckLayout::AisleRiot, 54), "back");
}

} // namespace
} // namespace merlonia::testing
