// Installed decks drawn through the card faces: every deck the check lets
// through draws each face and its back, fitted into the card's box at the
// game's factors; a deck that draws blank or not at all is left out.
#include "adapters/qt/card_faces_qt.h"
#include "adapters/qt/face_store.h"
#include "adapters/qt/svg_deck.h"
#include "fakes/svg_deck_file.h"
#include "fakes/temp_folder.h"
#include "kit/retained_surface.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <string>
#include <vector>

namespace merlonia::testing {
namespace {

const QColor kFelt(0, 100, 0);

InstalledDeck deckIn(const TempFolder& folder, const std::string& svg) {
    return {"aisleriot/test", "Test", folder.write("aisleriot/cards/test.svg", svg), DeckLayout::AisleRiot};
}

TEST(SvgDeckTest, TheCheckLetsAWholeDeckThroughAndNoOtherAndCardsKeepTheirProportions) {
    TempFolder folder;
    EXPECT_TRUE(SvgDeck(deckIn(folder, deckSvg())).check());
    EXPECT_FALSE(SvgDeck(deckIn(folder, deckSvg("heart_queen"))).check()) << "a blank face";
    EXPECT_FALSE(SvgDeck(deckIn(folder, deckSvg("back"))).check()) << "a blank back";
    std::string noKing = deckSvg();
    noKing.replace(noKing.find("id='spade_king'"), 15, "id='spade_kong'");
    EXPECT_FALSE(SvgDeck(deckIn(folder, noKing)).check()) << "a face missing";
    EXPECT_FALSE(SvgDeck(deckIn(folder, "not a picture")).check());
    EXPECT_FALSE(SvgDeck({"aisleriot/gone", "Gone", folder.path() / "gone.svgz", DeckLayout::AisleRiot}).check());

    // A card twice as tall as wide in a box of 71 x 96 at factor 2: as tall
    // as the box, centred across it, the table showing either side.
    SvgDeck tall(deckIn(folder, deckSvg("", 100, 200)));
    QImage box(142, 192, QImage::Format_ARGB32_Premultiplied);
    box.fill(Qt::transparent);
    ASSERT_TRUE(tall.paint(box, 0));
    EXPECT_EQ(qAlpha(box.pixel(71, 1)), 255);
    EXPECT_EQ(qAlpha(box.pixel(71, 190)), 255);
    EXPECT_EQ(qAlpha(box.pixel(20, 96)), 0);
    EXPECT_EQ(qAlpha(box.pixel(121, 96)), 0);
    EXPECT_EQ(qAlpha(box.pixel(30, 96)), 255);

    // What the table outlines round a card is where the card shows.
    QtCardFaces faces;
    EXPECT_EQ(faces.faceArea(0), CardArea{}) << "our own art fills the box";
    faces.setDeck(std::make_shared<SvgDeck>(deckIn(folder, deckSvg("", 100, 200))));
    const CardArea tallArea = faces.faceArea(0);
    EXPECT_NEAR(tallArea.x, (kCardWidth - kCardHeight / 2.0) / 2, 0.5);
    EXPECT_NEAR(tallArea.width, kCardHeight / 2.0, 0.5);
    EXPECT_NEAR(tallArea.y, 0, 0.5);
    EXPECT_NEAR(tallArea.height, kCardHeight, 0.5);
    faces.setDeck(std::make_shared<SvgDeck>(deckIn(folder, "not a picture")));
    EXPECT_EQ(faces.faceArea(0), CardArea{}) << "a face the deck cannot draw is our own";
}

TEST(SvgDeckTest, EveryInstalledDeckDrawsAtEveryFactorOrIsLeftOut) {
    const std::vector<InstalledDeck> decks = findDecks({"/usr/share"}, {});
    if (decks.empty())
        GTEST_SKIP() << "no card decks installed (kdegames-card-data-kf5 and gnome-cards-data bring them)";
    std::string offered, leftOut;
    QtCardFaces ownArt;
    const auto draw = [](QtCardFaces& faces, qreal factor, int card) {
        RetainedSurface surface(nullptr, QSize(kCardWidth, kCardHeight), kFelt);
        surface.setScale(factor);
        faces.cdtDraw(surface, 0, 0, card == 52 ? 54 : card, card == 52 ? kModeBack : kModeFace, kLightCyan);
        return surface.image().convertToFormat(QImage::Format_RGB32);
    };
    for (const InstalledDeck& installed : decks) {
        auto deck = std::make_shared<SvgDeck>(installed);
        if (!deck->check()) {
            leftOut += " " + installed.id;
            continue;
        }
        // Each factor a table of its own, where every card is drawn; the
        // first deck's table then goes on to smaller factors, where the
        // cards slow to draw are scaled from a large drawing (how they
        // are made does not depend on the deck, and making them for every
        // deck would double the test's time).
        const bool resized = offered.empty();
        offered += " " + installed.id;
        QtCardFaces faces;
        faces.setDeck(deck);
        const std::vector<qreal> factors =
            resized ? std::vector<qreal>{1.0, 1.5, 3.0, 1.5, 1.0} : std::vector<qreal>{1.0, 1.5, 3.0};
        for (const qreal factor : factors) {
            if (!resized) faces.setDeck(deck);
            for (int card = 0; card <= 52; ++card) {
                const QImage drawn = draw(faces, factor, card);
                ASSERT_EQ(drawn.size(), QSize(kCardWidth, kCardHeight) * factor);
                EXPECT_NE(drawn, draw(ownArt, factor, card)) << installed.id << " card " << card << " is our own";
                // Painted over the felt: the card covers most of its box.
                qsizetype felt = 0;
                for (int y = 0; y < drawn.height(); ++y) {
                    const auto* line = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
                    felt += std::count(line, line + drawn.width(), kFelt.rgb());
                }
                EXPECT_LT(felt * 2, qsizetype{drawn.width()} * drawn.height())
                    << installed.id << " card " << card << " at " << factor;
            }
        }
    }
    std::cout << "offered:" << offered << "\nleft out:" << leftOut << "\n";
}

TEST(SvgDeckTest, ACardGrownAgainIsAsItWasAtThatSizeBefore) {
    // After a resize a card slow to draw (most cards of most decks) is
    // sampled from a large drawing, and with a store only the sizes the last
    // factor needed are kept: grown again, it must come from the large
    // drawing again, not from a smaller one stretched.
    const std::vector<InstalledDeck> decks = findDecks({"/usr/share"}, {});
    const auto dondorf = std::find_if(decks.begin(), decks.end(),
                                      [](const InstalledDeck& d) { return d.id == "carddecks/svg-dondorf"; });
    if (dondorf == decks.end()) GTEST_SKIP() << "no Dondorf deck installed (kdegames-card-data-kf5 brings it)";
    TempFolder cache;
    SvgDeck deck(*dondorf);
    deck.keepIn(std::make_shared<FaceStore>(cache.path()));
    const auto draw = [&deck](qreal factor) {
        QImage image((QSizeF(kCardWidth, kCardHeight) * factor).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        EXPECT_TRUE(deck.paint(image, -1)) << "the back at " << factor;
        return image;
    };
    draw(1.0);
    const QImage first = draw(1.5);
    draw(1.0);
    draw(0.5);
    EXPECT_EQ(draw(1.5), first);
}

} // namespace
} // namespace merlonia::testing
