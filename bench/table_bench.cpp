// How long the table takes to deal and to repaint after a move.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <filesystem>

#include "flow/merlon_window.h"
#include "game/table.h"
#include "platform/card_faces_qt.h"
#include "platform/dialogs_qt.h"
#include "platform/program_end_real.h"
#include "platform/random_mt.h"
#include "platform/sound.h"
#include "platform/time_qt.h"

namespace {

class SilentSound final : public merlonia::Sound {
public:
    void playAsync(const std::string&) override {}
    void playSync(const std::string&) override {}
};

struct Fixture {
    merlonia::QtTime time;
    SilentSound sound;
    merlonia::QtDialogs dialogs;
    merlonia::ImmediateProgramEnd programEnd;
    merlonia::MersenneRandom random;
    merlonia::QtCardFaces cards;
    merlonia::Ports ports{time, sound, dialogs, programEnd, random, cards};
    merlonia::SharedState state;
    merlonia::Merlon game{state, ports, std::filesystem::temp_directory_path().string()};
};

void BM_Deal(benchmark::State& run) {
    merlonia::SharedState state;
    merlonia::TableState table;
    merlonia::MersenneRandom random;
    for (auto _ : run) {
        merlonia::dealTable(state, table, random);
        benchmark::DoNotOptimize(state.intDeck);
    }
}
BENCHMARK(BM_Deal);

void BM_RedrawTable(benchmark::State& run) {
    Fixture f;
    f.game.view().subNewCards();
    // A table in mid-play: some cards face up, some taken.
    for (int p = 0; p < merlonia::kTablePlaces; ++p) f.game.view().table().intCardState[static_cast<std::size_t>(p)] = p % 3;
    for (auto _ : run) f.game.view().subRedrawCards();
}
BENCHMARK(BM_RedrawTable);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
