// An installed deck as the player first meets it: the first table drawn
// with a deck just chosen, its picture read on the way, at factor 2.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <string>

#include "bench_ports.h"
#include "kit/window_scale.h"
#include "ui/game/merlon_window.h"

namespace {

using namespace merlonia;

void BM_FirstTableWithANewDeck(benchmark::State& run) {
    WindowScale::instance().setFactor(2.0);
    {
        bench::RealPorts real;
        SharedState state;
        Merlon game{state, real.ports, std::string(MERLONIA_BENCH_PROGRAM_DIR)};
        bench::showAndSettle(game);
        for (auto _ : run) {
            std::shared_ptr<SvgDeck> deck = bench::benchDeck();
            if (!deck) {
                run.SkipWithError("the deck is not installed (kdegames-card-data-kf5)");
                break;
            }
            real.cards.setDeck(std::move(deck));
            game.view().subNewCards();
            QApplication::processEvents();
        }
    }
    WindowScale::instance().setFactor(1.0);
}
BENCHMARK(BM_FirstTableWithANewDeck)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return merlonia::bench::runWindowBenchmarks(argc, argv); }
