// The best-line view: opening it on a round whose line is known (the
// round's search kept it), and one step forward or back, each with its
// repaint. Targets: opening 50 ms, a step 5 ms.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

#include "bench_ports.h"
#include "core/solver/game_lines.h"
#include "core/solver/round_position.h"
#include "core/solver/round_solver.h"
#include "ui/bestline/best_line_window.h"

namespace {

using namespace merlonia;

const KeptRound& knownRound() {
    static const KeptRound round = [] {
        KeptRound kept;
        kept.deal = dealOfRound(42, 0);
        RoundSolver solver;
        kept.best = solver.solve(dealtPosition(kept.deal.deck, kept.deal.speedBonus));
        kept.gain = 12'300;
        return kept;
    }();
    return round;
}

// A new window each time, opened at the deal and painted.
void BM_OpenBestLine(benchmark::State& run) {
    bench::RealPorts real;
    const KeptRound& round = knownRound();
    for (auto _ : run) {
        auto view = std::make_unique<BestLineWindow>(real.ports);
        view->open(round, 0);
        QApplication::processEvents();
        run.PauseTiming();
        view.reset();
        QApplication::processEvents();
        run.ResumeTiming();
    }
}
BENCHMARK(BM_OpenBestLine)->Unit(benchmark::kMillisecond);

// A press made through the rules, the table drawn again and painted.
void BM_StepForward(benchmark::State& run) {
    bench::RealPorts real;
    BestLineWindow view(real.ports);
    view.open(knownRound(), 0);
    QApplication::processEvents();
    for (auto _ : run) {
        if (view.at() == view.presses()) {
            run.PauseTiming();
            view.toStart();
            QApplication::processEvents();
            run.ResumeTiming();
        }
        view.stepForward();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StepForward)->Unit(benchmark::kMillisecond);

// The longest step back: from the end, the deal played again but for the
// last press.
void BM_StepBackFromTheEnd(benchmark::State& run) {
    bench::RealPorts real;
    BestLineWindow view(real.ports);
    view.open(knownRound(), 0);
    QApplication::processEvents();
    for (auto _ : run) {
        run.PauseTiming();
        view.toEnd();
        QApplication::processEvents();
        run.ResumeTiming();
        view.stepBack();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StepBackFromTheEnd)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform says at every opening that it cannot raise a
    // window; the figures are what is wanted.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.startsWith(QLatin1String("This plugin does not support")))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    return merlonia::bench::runWindowBenchmarks(argc, argv);
}
