// What the player waits for at the table: a redraw of the shown window, a
// deal, and a stack turn, each with its repaint.
#include <QApplication>
#include <QPaintEvent>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "bench_ports.h"
#include "core/table/moves.h"
#include "core/table/table.h"
#include "kit/gauge.h"
#include "kit/window_scale.h"
#include "ports/card_faces.h"
#include "ui/game/merlon_window.h"
#include "ui/game/score_panel.h"

namespace {

using namespace merlonia;

struct ShownTable {
    bench::RealPorts real;
    SharedState state;
    Merlon game{state, real.ports, std::string(MERLONIA_BENCH_PROGRAM_DIR)};

    ShownTable() {
        bench::showAndSettle(game);
        game.view().subNewCards();
        QApplication::processEvents();
    }
};

// Context switches of every thread of the program but this one: a paint
// that hands work to Qt's pool wakes its threads.
long otherThreadSwitches() {
    long total = 0;
    const std::string self = std::to_string(gettid());
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        if (task.path().filename() == self) continue;
        std::ifstream status(task.path() / "status");
        std::string line;
        while (std::getline(status, line)) {
            for (const char* key : {"voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:"}) {
                if (line.rfind(key, 0) == 0) total += std::stol(line.substr(std::string(key).size()));
            }
        }
    }
    return total;
}

void BM_Deal(benchmark::State& run) {
    SharedState state;
    TableState table;
    MersenneRandom random;
    for (auto _ : run) {
        dealTable(state, table, random);
        benchmark::DoNotOptimize(state.intDeck);
    }
}
BENCHMARK(BM_Deal);

// The whole table drawn again and shown, every card painted: what every
// move used to cost.
void BM_RedrawShownTableWhole(benchmark::State& run) {
    ShownTable t;
    for (auto _ : run) {
        t.game.view().tableSurface().image(); // the surface forgets what it shows
        t.game.view().subRedrawCards();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RedrawShownTableWhole);

// The same at a larger factor (the argument in hundredths): four times the
// pixels at 2.
void BM_RedrawShownTableWholeScaled(benchmark::State& run) {
    WindowScale::instance().setFactor(static_cast<double>(run.range(0)) / 100.0);
    {
        ShownTable t;
        for (auto _ : run) {
            t.game.view().tableSurface().image();
            t.game.view().subRedrawCards();
            QApplication::processEvents();
        }
    }
    WindowScale::instance().setFactor(1.0);
}
BENCHMARK(BM_RedrawShownTableWholeScaled)->Arg(125)->Arg(200)->Arg(250);

// What a tick of the round clock shows: the gauge one step on and the speed
// bonus lower, both repainted. other_thread_wakes counts the context
// switches of the program's other threads per tick.
void BM_ClockTickRepaint(benchmark::State& run) {
    ShownTable t;
    ScorePanel& panel = t.game.panel();
    std::int16_t speed = 2400;
    PanelValues values;
    const long before = otherThreadSwitches();
    for (auto _ : run) {
        values.clockSteps = (values.clockSteps + 1) % 24;
        speed = static_cast<std::int16_t>(speed > 100 ? speed - 100 : 2400);
        values.setSpeed(speed);
        panel.show(values);
        QApplication::processEvents();
    }
    run.counters["other_thread_wakes"] =
        benchmark::Counter(static_cast<double>(otherThreadSwitches() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ClockTickRepaint);

// Adds up the pixels of every paint of a widget.
class PaintedPixels : public QObject {
public:
    explicit PaintedPixels(QWidget& widget) { widget.installEventFilter(this); }
    double pixels = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                pixels += static_cast<double>(rect.width()) * rect.height();
        }
        return false;
    }
};

// The hint on a card of the bottom row, shown and taken away, at a factor
// in hundredths. repainted_px counts the pixels painted for both, per
// iteration; outline_px the pixels the outline itself changes.
void BM_HintDrawAndRemove(benchmark::State& run) {
    WindowScale::instance().setFactor(static_cast<double>(run.range(0)) / 100.0);
    {
        ShownTable t;
        const HintOutline hint{HintKind::BestLine, {22}};
        const QImage without = t.game.grab().toImage();
        t.game.view().setHint(hint);
        QApplication::processEvents();
        const QImage with = t.game.grab().toImage();
        double outline = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x) outline += with.pixel(x, y) != without.pixel(x, y) ? 1 : 0;
        t.game.view().setHint({});
        QApplication::processEvents();
        PaintedPixels painted(t.game);
        for (auto _ : run) {
            t.game.view().setHint(hint);
            QApplication::processEvents();
            t.game.view().setHint({});
            QApplication::processEvents();
        }
        run.counters["repainted_px"] = benchmark::Counter(painted.pixels, benchmark::Counter::kAvgIterations);
        run.counters["outline_px"] = outline;
    }
    WindowScale::instance().setFactor(1.0);
}
BENCHMARK(BM_HintDrawAndRemove)->Arg(125)->Arg(200);

// One card painted anew at a size not seen before, as a resize asks for
// (factor 3.1, a 2560 x 1440 screen): a back (54), a pip card (32) and a
// court card (47).
void BM_PaintCardAtANewSize(benchmark::State& run) {
    QtCardFaces faces;
    RetainedSurface surface(nullptr, QSize(kCardWidth, kCardHeight), Qt::darkGreen);
    int step = 0;
    for (auto _ : run) {
        surface.setScale(3.0 + 0.01 * (step++ % 20));
        faces.cdtDraw(surface, 0, 0, static_cast<std::int32_t>(run.range(0)),
                      run.range(0) >= 53 ? kModeBack : kModeFace, kLightCyan);
        benchmark::DoNotOptimize(surface.pendingRepaint());
    }
}
BENCHMARK(BM_PaintCardAtANewSize)->Arg(54)->Arg(32)->Arg(47);

// The same redraw when nothing changed: what is left of it.
void BM_RedrawShownTableUnchanged(benchmark::State& run) {
    ShownTable t;
    for (auto _ : run) {
        t.game.view().subRedrawCards();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RedrawShownTableUnchanged);

// A new deal on the shown table, castle pictures and stack picture included.
void BM_DealWithRepaint(benchmark::State& run) {
    ShownTable t;
    for (auto _ : run) {
        t.game.view().subNewCards();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_DealWithRepaint);

// One press on the stack card: the new stack card, the table, the score and
// run labels, all on screen. The first press starts the round clock, as in
// play; a benchmark this short ends long before its 96 seconds.
void BM_StackTurnWithRepaint(benchmark::State& run) {
    ShownTable t;
    for (auto _ : run) {
        if (t.game.view().table().intStackPos < kFirstPilePlace) {
            run.PauseTiming();
            t.game.view().subNewCards();
            QApplication::processEvents();
            run.ResumeTiming();
        }
        const auto& table = t.game.view().table();
        t.game.subCardValue(table.lngPosX[kStackPlace] + 30, 40, kSourceStack);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StackTurnWithRepaint);

} // namespace

int main(int argc, char** argv) { return merlonia::bench::runWindowBenchmarks(argc, argv); }
