// What counting costs the player: a round's events with and without the
// statistics listening, on the game's thread (the search and the write run
// on workers and are left out: their start is all the game's thread does),
// and the Statistics window opening over a thousand games recorded.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "adapters/qt/time_qt.h"
#include "bench_ports.h"
#include "core/game/rounds.h"
#include "core/game/shared_state.h"
#include "core/solver/numbered_deal.h"
#include "core/stats/stats_recorder.h"
#include "ports/dialogs.h"
#include "ui/stats/stats_window.h"

namespace merlonia::bench {
namespace {

// The worker's part is not the game's: a search that is only handed over,
// a write answered at once.
class HandedOverSearch final : public BestSearch {
public:
    void start(const RoundPosition&, Done done) override { m_done = std::move(done); }

private:
    Done m_done;
};

class AnsweredWriter final : public StatsWriter {
public:
    const std::filesystem::path& file() const override { return m_file; }
    void write(const StatsChanges& changes, Done done) override { done({applied({}, changes), {}}); }
    void finish() override {}

private:
    std::filesystem::path m_file = "Statistics.log";
};

class NoDialogs final : public Dialogs {
public:
    int messageBox(const std::string&, Buttons, Icon, const std::string&) override { return kAnswerNo; }
    std::string inputBox(const std::string&, const std::string&, bool, int, int) override { return {}; }
    void beep() override {}
};

// Round 1 and Round 2 of a game: a deal, 40 cards taken in runs, Take
// Score, the gamble; then the game's end.
void playGame(GameEvents& events, SharedState& state, const TableState& table) {
    for (const std::int16_t round : {kRoundOne, kRoundTwo}) {
        state.round.intRound = round;
        events.roundDealt(state);
        for (std::int16_t card = 1; card <= 40; ++card) events.cardTaken(static_cast<std::int16_t>(card % 9 + 1));
        state.round.varCastlesCleared = 4;
        state.score.lngScore += 30000;
        events.roundEnds(RoundEnd::TakeScore, state, table);
        events.gambleOffered(state.score.lngScore);
        events.gambleDecided(state.score.lngScore / 2);
    }
    events.gameOver(state.score.lngScore);
}

void BM_GameEvents(benchmark::State& run, bool counted) {
    QtTime time;
    HandedOverSearch search;
    AnsweredWriter writer;
    StatsRecorder recorder(time, search, writer, StatsLoad{});
    GameEvents& events = counted ? static_cast<GameEvents&>(recorder) : GameEvents::none();
    SharedState state;
    state.intDeck = dealNumbered(7);
    TableState table;
    for (auto _ : run) {
        state.score.lngScore = kStartScore;
        playGame(events, state, table);
        benchmark::DoNotOptimize(state.score.lngScore);
    }
}
BENCHMARK_CAPTURE(BM_GameEvents, without_statistics, false);
BENCHMARK_CAPTURE(BM_GameEvents, with_statistics, true);

StatsLoad thousandGames() {
    StatsLoad load;
    for (std::uint64_t id = 1; id <= kKeptGames; ++id) {
        GameRecord game{id, true, static_cast<std::int32_t>(20000 + id * 37 % 70000), {}};
        for (std::int16_t round = 0; round < 3; ++round) {
            game.rounds.push_back({RoundEnd::FifthCastle, 5, 30000 + round * 1000, 36000 + round * 1000});
        }
        load.stats.games.push_back(game);
    }
    load.stats.totals.gamesStarted = load.stats.totals.gamesFinished = static_cast<std::int64_t>(kKeptGames);
    return load;
}

// From the key to the window drawn: built, filled, shown and painted.
void BM_StatsWindowOpens(benchmark::State& run) {
    QtTime time;
    HandedOverSearch search;
    AnsweredWriter writer;
    StatsRecorder recorder(time, search, writer, thousandGames());
    SharedState state;
    NoDialogs dialogs;
    for (auto _ : run) {
        StatsWindow window(recorder, state, dialogs);
        window.open();
        window.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StatsWindowOpens)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace merlonia::bench

int main(int argc, char** argv) { return merlonia::bench::runWindowBenchmarks(argc, argv); }
