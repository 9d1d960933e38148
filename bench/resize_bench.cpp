// The game window resized by the player on a 2560 x 1440 screen, against
// the bare Qt window of bench/bare_window.cpp resized alike: the time and
// the paints per size of a drag (the steps come faster than the size
// settles, so the game shows its scaled picture), and the memory left once
// the size has settled again. bench/x11_floor measures the same on a real
// X server.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>
#include <vector>

#include "bench_ports.h"
#include "kit/form.h"
#include "kit/freed_memory.h"
#include "ui/game/merlon_window.h"
#include "ui/game/table_view.h"

namespace {

using namespace merlonia;

// Counts a window's own paints and their pixels.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    double paints = 0;
    double pixels = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                pixels += static_cast<double>(rect.width()) * rect.height();
        }
        return false;
    }
};

// The sizes a player's drag passes through near the screen's size: each a
// few pixels larger than the last, so that every one is a new factor.
std::vector<QSize> dragSizes(int count) {
    std::vector<QSize> sizes;
    sizes.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) sizes.emplace_back(2560 - 8 * count + 8 * i, 1440 - 4 * count + 4 * i);
    return sizes;
}

struct BareWindow {
    QWidget window;
    BareWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("A bare Qt 6 widget window"), &window));
        layout->addWidget(new QPushButton(QStringLiteral("Start"), &window));
        layout->addWidget(new QPushButton(QStringLiteral("Exit"), &window));
        window.resize(400, 300);
    }
};

struct ShownGame {
    bench::RealPorts real;
    SharedState state;
    Merlon game{state, real.ports, std::string(MERLONIA_BENCH_PROGRAM_DIR)};
    ShownGame() {
        bench::showAndSettle(game);
        game.view().subNewCards();
        QApplication::processEvents();
    }
};

void resizeRun(benchmark::State& run, QWidget& window) {
    const std::vector<QSize> sizes = dragSizes(40);
    PaintCount count(window);
    std::size_t next = 0;
    for (auto _ : run) {
        window.resize(sizes[next]);
        QApplication::processEvents();
        next = (next + 1) % sizes.size();
    }
    run.counters["paints_per_size"] = benchmark::Counter(count.paints, benchmark::Counter::kAvgIterations);
    run.counters["pixels_per_size"] = benchmark::Counter(count.pixels, benchmark::Counter::kAvgIterations);
}

void BM_ResizeBareWindow(benchmark::State& run) {
    BareWindow bare;
    bench::showAndSettle(bare.window);
    resizeRun(run, bare.window);
}
BENCHMARK(BM_ResizeBareWindow);

void BM_ResizeGameWindow(benchmark::State& run) {
    ShownGame shown;
    resizeRun(run, shown.game);
}
BENCHMARK(BM_ResizeGameWindow);

// The same with an installed deck, drawn from its SVG.
void BM_ResizeGameWindowWithDeck(benchmark::State& run) {
    ShownGame shown;
    const std::shared_ptr<SvgDeck> deck = bench::benchDeck();
    if (!deck) {
        run.SkipWithError("the deck is not installed (kdegames-card-data-kf5)");
        return;
    }
    shown.real.cards.setDeck(deck);
    shown.game.view().subNewCards();
    QApplication::processEvents();
    resizeRun(run, shown.game);
}
BENCHMARK(BM_ResizeGameWindowWithDeck);

// Until the window has taken its last size and handed back what it freed.
void settle() {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < qint64{3} * kSizeSettlesMs)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    double size = 0;
    double resident = 0;
    statm >> size >> resident;
    return resident * 4096.0 / (1024.0 * 1024.0);
}

// 80 sizes and back to the first: what the resident set keeps.
void BM_ResizeMemory(benchmark::State& run) {
    ShownGame shown;
    const std::vector<QSize> sizes = dragSizes(80);
    shown.game.resize(sizes.front());
    settle();
    double first = 0;
    double peak = 0;
    double back = 0;
    for (auto _ : run) {
        first = residentMiB();
        for (const QSize& size : sizes) {
            shown.game.resize(size);
            QApplication::processEvents();
            peak = std::max(peak, residentMiB());
        }
        shown.game.resize(sizes.front());
        settle();
        back = residentMiB();
    }
    run.counters["rss_first_MiB"] = first;
    run.counters["rss_peak_MiB"] = peak;
    run.counters["rss_back_MiB"] = back;
    run.counters["back_to_first"] = back / first;
}
BENCHMARK(BM_ResizeMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // As the program does before its first window.
    merlonia::keepLargeBlocksApart();
    return merlonia::bench::runWindowBenchmarks(argc, argv);
}
