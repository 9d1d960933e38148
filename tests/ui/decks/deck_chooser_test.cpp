// Choosing a deck: our own cards first, the installed decks that pass their
// check after them, each previewed; the choice is remembered and a deck gone
// since is quietly our own cards again.
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>

#include "adapters/qt/card_faces_qt.h"
#include "adapters/qt/deck_library.h"
#include "adapters/qt/preferences.h"
#include "adapters/qt/svg_deck.h"
#include "fakes/find_control.h"
#include "fakes/svg_deck_file.h"
#include "fakes/temp_folder.h"
#include "ui/decks/deck_chooser.h"

namespace merlonia::testing {
namespace {

void waitUntilListed(const DeckChooser& chooser) {
    // The check runs on workers and answers in the event loop.
    while (!chooser.listed()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

TEST(DeckChooserTest, TheCheckedDecksAreOfferedAfterOurOwnAndTheChoiceIsRemembered) {
    TempFolder data, config;
    data.write("aisleriot/cards/good.svg", deckSvg());
    data.write("aisleriot/cards/blank.svg", deckSvg("club_7"));
    const QString settings = QString::fromStdString(config.str() + "/merlonia.conf");
    {
        Preferences preferences(settings);
        QtCardFaces faces;
        DeckLibrary library(faces, preferences, {data.path()}, {"en"});
        DeckChooser chooser(library);
        waitUntilListed(chooser);
        auto* list = control<QListWidget>(&chooser, "LstDecks");
        ASSERT_EQ(list->count(), 2) << "the blank deck is left out";
        EXPECT_EQ(list->item(0)->text().toStdString(), "Merlonia's own cards");
        EXPECT_EQ(list->item(1)->text().toStdString(), "Good");
        const QImage ownPreview = control<QLabel>(&chooser, "PicPreview")->pixmap().toImage();
        list->setCurrentRow(1);
        EXPECT_NE(control<QLabel>(&chooser, "PicPreview")->pixmap().toImage(), ownPreview);
        EXPECT_EQ(faces.deck(), nullptr) << "the game's cards change only when chosen";
        chooser.accept();
        ASSERT_NE(faces.deck(), nullptr);
        EXPECT_EQ(faces.deck()->info().id, "aisleriot/good");
    }
    {
        // The next run draws from it, and the chooser shows it chosen.
        Preferences preferences(settings);
        QtCardFaces faces;
        DeckLibrary library(faces, preferences, {data.path()}, {"en"});
        library.applyRemembered();
        ASSERT_NE(faces.deck(), nullptr);
        DeckChooser chooser(library);
        waitUntilListed(chooser);
        EXPECT_EQ(control<QListWidget>(&chooser, "LstDecks")->currentRow(), 1);
        // Back to our own.
        control<QListWidget>(&chooser, "LstDecks")->setCurrentRow(0);
        chooser.accept();
        EXPECT_EQ(faces.deck(), nullptr);
        EXPECT_EQ(preferences.deck(), QString());
    }
}

TEST(DeckChooserTest, ARememberedDeckGoneSinceIsOurOwnCardsWithoutAWord) {
    TempFolder data, config;
    Preferences preferences(QString::fromStdString(config.str() + "/merlonia.conf"));
    preferences.setDeck(QStringLiteral("aisleriot/gone"));
    QtCardFaces faces;
    DeckLibrary library(faces, preferences, {data.path()}, {"en"});
    library.applyRemembered();
    EXPECT_EQ(faces.deck(), nullptr);
}

} // namespace
} // namespace merlonia::testing
