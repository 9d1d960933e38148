// Deck pictures kept on disk between runs: found again exactly as drawn, only
// for the same deck file, card and size; a damaged file is drawn anew; the
// folder never grows past its limit.
#include "adapters/qt/face_store.h"
#include "adapters/qt/svg_deck.h"
#include "fakes/svg_deck_file.h"
#include "fakes/temp_folder.h"

#include <QFile>
#include <QImage>
#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace merlonia::testing {
namespace {

// Half-covered pixels too: they are where a careless round trip through
// straight alpha would change a value.
QImage picture(QSize size, int seed) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Alpha runs through 0 to 255, and the colours stay at or below it, as premultiplied
            // pixels require. With seed 1, x 3 and y 1 give alpha 21 + 13 + 1 = 35, red 26, green
            // 11 and blue 17.
            const int alpha = (x * 7 + y * 13 + seed) % 256;
            line[x] = qRgba(alpha * (x % 4) / 4, alpha / 3, alpha / 2, alpha);
        }
    }
    return image;
}

// Gives the last entry listed, so it is the right one only while the folder holds a single file;
// an empty folder gives an empty path.
std::filesystem::path onlyFileIn(const std::filesystem::path& folder) {
    std::filesystem::path found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) found = entry.path();
    return found;
}

TEST(FaceStoreTest, APictureIsFoundAgainExactlyAndOnlyUnderItsNameAndSize) {
    TempFolder folder;
    const QImage kept = picture(QSize(142, 192), 1);
    {
        FaceStore store(folder.path() / "faces");
        EXPECT_FALSE(store.find("deck|3|face", kept.size())) << "nothing kept yet, and no folder";
        store.keep("deck|3|face", kept);
        store.flush();
    }
    // A second store on the same folder: the first is gone with its block, so the picture can only
    // come from disk.
    FaceStore store(folder.path() / "faces");
    const std::optional<QImage> found = store.find("deck|3|face", kept.size());
    ASSERT_TRUE(found);
    EXPECT_EQ(found->format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(*found, kept);
    EXPECT_FALSE(store.find("deck|4|face", kept.size()));
    EXPECT_FALSE(store.find("deck|3|face", QSize(143, 192)));
}

TEST(FaceStoreTest, ADamagedFileIsNotTrustedAndIsDrawnAnew) {
    struct Damage {
        const char* what;
        std::function<void(QByteArray&)> apply;
    };
    // Covers files that are empty, too short, too long or begin differently, and one of the right
    // length with a single byte altered. The XOR changes that byte whatever its value was.
    const std::vector<Damage> damages{
        {"empty", [](QByteArray& bytes) { bytes.clear(); }},
        {"cut short", [](QByteArray& bytes) { bytes.chop(bytes.size() / 3); }},
        {"a byte of the picture changed", [](QByteArray& bytes) { bytes[bytes.size() - 20] ^= 0x5a; }},
        {"another program's file", [](QByteArray& bytes) { bytes.replace(0, 8, "GIF89a\0\0"); }},
        {"more after the picture", [](QByteArray& bytes) { bytes.append("tail"); }},
    };
    for (const Damage& damage : damages) {
        TempFolder folder;
        FaceStore store(folder.path());
        const QImage kept = picture(QSize(40, 30), 2);
        store.keep("deck|0|face", kept);
        store.flush();
        QFile file(QString::fromStdString(onlyFileIn(folder.path()).string()));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        damage.apply(bytes);
        // Emptied before writing, since a shortened version would otherwise keep the tail of the
        // old bytes.
        file.resize(0);
        file.write(bytes);
        file.close();
        // Asked of the very store that kept the picture, so it must go by what the file holds now
        // and not by what it once wrote.
        EXPECT_FALSE(store.find("deck|0|face", kept.size())) << damage.what;
        // Drawn again and kept: found as new.
        store.keep("deck|0|face", kept);
        store.flush();
        EXPECT_EQ(store.find("deck|0|face", kept.size()), kept) << damage.what;
    }
}

TEST(FaceStoreTest, TheFolderStaysUnderItsLimitAndKeepsWhatWasUsedLast) {
    TempFolder folder;
    const QSize size(64, 64);
    // Pictures that do not compress: about 16 KiB a file.
    const auto noise = [size](int seed) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // The generator needs a state other than zero, as shifting and XORing zero gives zero for
        // ever. The seeds 0 to 39 only nudge the start, so it neither wraps nor reaches zero.
        std::uint32_t state = 2463534242u + static_cast<std::uint32_t>(seed);
        for (int y = 0; y < size.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                state ^= state << 13;
                state ^= state >> 17;
                state ^= state << 5;
                // With alpha forced to 255, premultiplying changes nothing and the colour bits
                // stay random.
                line[x] = qPremultiply(state | 0xff000000u);
            }
        }
        return image;
    };
    // Room for about twelve such pictures, so forty of them make the store drop old ones many
    // times over.
    constexpr std::int64_t kLimit = 200 * 1024;
    FaceStore store(folder.path(), kLimit);
    // Each picture written a second after the last, as far as the folder
    // tells: the file clock is too coarse to tell pictures written at once.
    const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // Files written or touched since the last call bear the present time, about an hour after
    // past, while those already dated lie within 39 seconds of it; the half-hour mark tells them
    // apart. A file whose time a lookup renewed is dated along with the new picture.
    const auto dateTheNewest = [&](int card) {
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.last_write_time() > past + std::chrono::minutes(30))
                std::filesystem::last_write_time(entry.path(), past + std::chrono::seconds(card));
    };
    for (int card = 0; card < 40; ++card) {
        if (card > 0) {
            // Looking card 0 up before each new picture is what keeps it: by order of writing it
            // would be the first to go.
            ASSERT_TRUE(store.find("card 0", size)) << "gone before card " << card;
        }
        store.keep("card " + QString::number(card), noise(card));
        store.flush();
        dateTheNewest(card);
        std::int64_t bytes = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            bytes += static_cast<std::int64_t>(entry.file_size());
        ASSERT_LE(bytes, kLimit) << "after card " << card;
    }
    EXPECT_TRUE(store.find("card 0", size)) << "used again and again";
    EXPECT_FALSE(store.find("card 1", size)) << "the oldest unused";
    EXPECT_TRUE(store.find("card 39", size));
}

TEST(SvgDeckStoreTest, ADeckDrawsFromItsStoreAsItWouldFromItsFileUntilTheFileChanges) {
    TempFolder data, cache;
    const std::string svgFile = data.write("aisleriot/cards/test.svg", deckSvg());
    const InstalledDeck installed{"aisleriot/test", "Test", svgFile, DeckLayout::AisleRiot};
    // Makes a new SvgDeck for each draw, so nothing but the store can carry a picture from one
    // draw to the next. Without a store the picture comes from the deck file alone and serves as
    // the reference.
    const auto draw = [&](const std::shared_ptr<FaceStore>& store, int card) {
        SvgDeck deck(installed);
        if (store) deck.keepIn(store);
        QImage image(142, 192, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        EXPECT_TRUE(deck.paint(image, card));
        if (store) store->flush();
        return image;
    };
    auto store = std::make_shared<FaceStore>(cache.path());
    const QImage drawn = draw(nullptr, 5);
    EXPECT_EQ(draw(store, 5), drawn);
    ASSERT_FALSE(std::filesystem::is_empty(cache.path()));
    EXPECT_EQ(draw(store, 5), drawn) << "from the store";

    // A new version of the deck: its own card, not the kept one.
    std::string greener = deckSvg();
    // The search goes on from the replaced spot, which is sure to move ahead because "lime" does
    // not contain "red".
    for (std::size_t at = greener.find("red"); at != std::string::npos; at = greener.find("red", at))
        greener.replace(at, 3, "lime");
    data.write("aisleriot/cards/test.svg", greener);
    // Moved on two seconds, so the new version bears a later time even if both were written within
    // one tick of the file clock.
    std::filesystem::last_write_time(svgFile, std::filesystem::last_write_time(svgFile) + std::chrono::seconds(2));
    const QImage redrawn = draw(store, 5);
    EXPECT_NE(redrawn, drawn);
    EXPECT_EQ(redrawn, draw(nullptr, 5));
}

} // namespace
} // namespace merlonia::testing
