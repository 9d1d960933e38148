// An installed deck as the player first meets it: the first table drawn
// with a deck just chosen, at factor 2.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>

#include "adapters/qt/face_store.h"
#include "bench_ports.h"
#include "kit/window_scale.h"
#include "ui/game/merlon_window.h"

namespace {

using namespace merlonia;

enum class Read { Ahead, OnTheWay };
enum class Store { Empty, DrawnBefore };

// Read: whether its document is read ahead (by the chooser's preview) or on
// the way (a remembered deck at the start, read on a worker). Store: whether
// the deck's cards were drawn at this size in an earlier run and kept on
// disk, as they are at the start after a first game with the deck.
void firstTable(benchmark::State& run, Read read, Store kept) {
    WindowScale::instance().setFactor(2.0);
    {
        bench::RealPorts real;
        SharedState state;
        Merlon game{state, real.ports, std::string(MERLONIA_BENCH_PROGRAM_DIR)};
        bench::showAndSettle(game);
        QTemporaryDir folder;
        auto store = std::make_shared<FaceStore>(folder.path().toStdString());
        const auto drawTable = [&](std::shared_ptr<SvgDeck> deck) {
            deck->keepIn(store);
            real.cards.setDeck(std::move(deck));
            game.view().subNewCards();
            QApplication::processEvents();
        };
        if (kept == Store::DrawnBefore) {
            if (std::shared_ptr<SvgDeck> deck = bench::benchDeck()) drawTable(std::move(deck));
            store->flush();
        }
        int fresh = 0;
        for (auto _ : run) {
            run.PauseTiming();
            std::shared_ptr<SvgDeck> deck = bench::benchDeck();
            if (!deck) {
                run.SkipWithError("the deck is not installed (kdegames-card-data-kf5)");
                break;
            }
            if (read == Read::Ahead) deck->readAhead();
            if (kept == Store::Empty) {
                store->flush();
                store = std::make_shared<FaceStore>(folder.path().toStdString() + "/" + std::to_string(++fresh));
            }
            run.ResumeTiming();
            drawTable(std::move(deck));
        }
        store->flush();
    }
    WindowScale::instance().setFactor(1.0);
}

void BM_FirstTableWithANewDeck(benchmark::State& run) { firstTable(run, Read::Ahead, Store::Empty); }
BENCHMARK(BM_FirstTableWithANewDeck)->Unit(benchmark::kMillisecond);

void BM_FirstTableReadingTheDeck(benchmark::State& run) { firstTable(run, Read::OnTheWay, Store::Empty); }
BENCHMARK(BM_FirstTableReadingTheDeck)->Unit(benchmark::kMillisecond);

void BM_FirstTableReadingTheDeckDrawnBefore(benchmark::State& run) {
    firstTable(run, Read::OnTheWay, Store::DrawnBefore);
}
BENCHMARK(BM_FirstTableReadingTheDeckDrawnBefore)->Unit(benchmark::kMillisecond);

// A drag that has come to rest at a new size: every card drawn anew at a
// factor the cache has not seen, with our own art and with the deck, which
// keeps its drawings in a store as the program's does.
void settledSizes(benchmark::State& run, bool withDeck) {
    bench::RealPorts real;
    SharedState state;
    Merlon game{state, real.ports, std::string(MERLONIA_BENCH_PROGRAM_DIR)};
    QTemporaryDir folder;
    if (withDeck) {
        std::shared_ptr<SvgDeck> deck = bench::benchDeck();
        if (!deck) {
            run.SkipWithError("the deck is not installed (kdegames-card-data-kf5)");
            return;
        }
        deck->readAhead();
        deck->keepIn(std::make_shared<FaceStore>(folder.path().toStdString()));
        real.cards.setDeck(std::move(deck));
    }
    bench::showAndSettle(game);
    game.view().subNewCards();
    int step = 0;
    for (auto _ : run) {
        // 40 factors between 2 and 3, each a few device pixels apart.
        WindowScale::instance().setFactor(2.0 + (step++ % 40) / 40.0);
        QApplication::processEvents();
    }
    WindowScale::instance().setFactor(1.0);
}

void BM_SettledSizeOwnArt(benchmark::State& run) { settledSizes(run, false); }
BENCHMARK(BM_SettledSizeOwnArt)->Unit(benchmark::kMillisecond);

void BM_SettledSizeWithDeck(benchmark::State& run) { settledSizes(run, true); }
BENCHMARK(BM_SettledSizeWithDeck)->Unit(benchmark::kMillisecond);

// The first resize after a deck's first table: the slow cards' large
// drawings are made then, or found kept from an earlier run.
void firstSettle(benchmark::State& run, Store kept) {
    bench::RealPorts real;
    SharedState state;
    Merlon game{state, real.ports, std::string(MERLONIA_BENCH_PROGRAM_DIR)};
    bench::showAndSettle(game);
    QTemporaryDir folder;
    int fresh = 0;
    for (auto _ : run) {
        run.PauseTiming();
        std::shared_ptr<SvgDeck> deck = bench::benchDeck();
        if (!deck) {
            run.SkipWithError("the deck is not installed (kdegames-card-data-kf5)");
            break;
        }
        deck->readAhead();
        const std::string where =
            folder.path().toStdString() + "/" + std::to_string(kept == Store::Empty ? ++fresh : 0);
        auto store = std::make_shared<FaceStore>(where);
        deck->keepIn(store);
        real.cards.setDeck(std::move(deck));
        WindowScale::instance().setFactor(2.0);
        game.view().subNewCards();
        QApplication::processEvents();
        store->flush();
        run.ResumeTiming();
        WindowScale::instance().setFactor(2.5);
        QApplication::processEvents();
        run.PauseTiming();
        store->flush();
        run.ResumeTiming();
    }
    WindowScale::instance().setFactor(1.0);
}

void BM_FirstSettledSizeWithDeck(benchmark::State& run) { firstSettle(run, Store::Empty); }
BENCHMARK(BM_FirstSettledSizeWithDeck)->Unit(benchmark::kMillisecond);

void BM_FirstSettledSizeWithDeckDrawnBefore(benchmark::State& run) { firstSettle(run, Store::DrawnBefore); }
BENCHMARK(BM_FirstSettledSizeWithDeckDrawnBefore)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return merlonia::bench::runWindowBenchmarks(argc, argv); }
