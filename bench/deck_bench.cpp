// An installed deck as the player first meets it: the first table drawn
// with a deck just chosen, at factor 2.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <string>

#include "bench_ports.h"
#include "kit/window_scale.h"
#include "ui/game/merlon_window.h"

namespace {

using namespace merlonia;

// read: whether its document is read ahead (by the chooser's preview, or
// on a worker at the start for a remembered deck) or on the way.
void firstTable(benchmark::State& run, bool readAhead) {
    WindowScale::instance().setFactor(2.0);
    {
        bench::RealPorts real;
        SharedState state;
        Merlon game{state, real.ports, std::string(MERLONIA_BENCH_PROGRAM_DIR)};
        bench::showAndSettle(game);
        for (auto _ : run) {
            run.PauseTiming();
            std::shared_ptr<SvgDeck> deck = bench::benchDeck();
            if (!deck) {
                run.SkipWithError("the deck is not installed (kdegames-card-data-kf5)");
                break;
            }
            if (readAhead) deck->readAhead();
            run.ResumeTiming();
            real.cards.setDeck(std::move(deck));
            game.view().subNewCards();
            QApplication::processEvents();
        }
    }
    WindowScale::instance().setFactor(1.0);
}

void BM_FirstTableWithANewDeck(benchmark::State& run) { firstTable(run, true); }
BENCHMARK(BM_FirstTableWithANewDeck)->Unit(benchmark::kMillisecond);

void BM_FirstTableReadingTheDeck(benchmark::State& run) { firstTable(run, false); }
BENCHMARK(BM_FirstTableReadingTheDeck)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return merlonia::bench::runWindowBenchmarks(argc, argv); }
