#pragma once
// Counts a player's games from the game's events into Statistics.log. Each
// deal's best possible gain is searched for while the round is played; the
// answer fills in the round's record whenever it comes, and a search not
// proven counts as not measured. The file is written by a StatsWriter, away
// from the game's thread: a slow disk or another copy's lock never holds up
// a frame, a press or a sound.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/files/folder_turn.h"
#include "core/solver/line_play.h"
#include "core/stats/best_search.h"
#include "core/stats/game_events.h"
#include "core/stats/stats_file.h"
#include "core/stats/stats_writer.h"

namespace merlonia {

class TimePort;

// A round of the game in play, or of the last one, as it was dealt, with
// the line the round's search found and the player's own gain: all the
// best-line view needs, so that opening it searches nothing.
struct KeptRound {
    std::uint64_t game = 0; // the game's number
    RoundDeal deal;
    std::optional<SolveResult> best;  // once the search has answered
    std::optional<std::int32_t> gain; // once the round is over, its bonus paid
};

// The last round of those that has ended and whose line the search found:
// what the table offers to show after a round.
std::optional<std::size_t> lastEndedRound(const std::vector<KeptRound>& rounds);

// A round of a game counted in an earlier run, dealt again from the game's
// number; its line is not known and its start score not kept (a game's).
KeptRound roundOfRecord(const GameRecord& game, std::size_t round);

class StatsRecorder final : public GameEvents {
public:
    // Starts from what opened holds (openStatistics of the writer's file).
    StatsRecorder(TimePort& time, BestSearch& search, StatsWriter& writer, const StatsLoad& opened);
    ~StatsRecorder() override;
    StatsRecorder(const StatsRecorder&) = delete;
    StatsRecorder& operator=(const StatsRecorder&) = delete;

    void roundDealt(const GameModel& state) override;
    void cardTaken(std::int16_t run) override;
    void roundEnds(RoundEnd how, const GameModel& state, const TableState& table) override;
    void gambleOffered(std::int32_t score) override;
    void gambleDecided(std::int32_t score) override;
    void gameOver(std::int32_t finalScore) override;
    void hintAsked() override;

    // The rounds of the game in play, or of the last one played since the
    // program started, in their order.
    const std::vector<KeptRound>& keptRounds() const { return m_kept; }
    // The id of their game's record (0: none).
    std::uint64_t keptGame() const { return m_kept.empty() || !m_game ? 0 : m_game->id; }

    // Everything counted, saved or not.
    Statistics current() const;
    const std::filesystem::path& file() const { return m_writer.file(); }
    // Why the last save failed (the counting goes on in memory); empty after
    // one that worked.
    const std::string& saveProblem() const { return m_saveProblem; }
    // Counting starts again from nothing, the game in play included; a
    // file that cannot be emptied shows in saveProblem.
    void reset();
    // At the program's end: what is not saved yet is saved now, waiting for
    // the disk.
    void saveNow();

private:
    void startGame(const GameModel& state);
    // Where the game in play counts: practice apart from the rest.
    StatsTotals& counted() { return m_practice ? m_changes.practice : m_changes.totals; }
    void bestFound(std::uint64_t game, std::size_t round, const SolveResult& result);
    void save();
    void saved(const StatsWritten& written);
    void erase();
    void touchGame();

    TimePort& m_time;
    BestSearch& m_search;
    StatsWriter& m_writer;
    bool m_writable;
    Statistics m_saved;
    // Sent to the writer and not yet answered; counted since.
    std::optional<StatsChanges> m_sending;
    StatsChanges m_changes;
    bool m_saveAgain = false;
    bool m_eraseDue = false;
    // The reset's emptying of the file, which waits for another copy's lock
    // from a timer; writes wait for it.
    FolderTurn m_eraseTurn;
    bool m_erasing = false;
    std::string m_saveProblem;
    // Answers that come after this recorder has gone are dropped.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

    // The game in play, its round, and the bests found before their round
    // ended.
    std::optional<GameRecord> m_game;
    bool m_roundOpen = false;
    std::int32_t m_roundStartScore = 0;
    double m_dealtAt = 0;
    std::optional<std::int32_t> m_earlyBest;
    std::optional<std::int32_t> m_gambleScore;
    bool m_practice = false;
    std::int32_t m_roundHints = 0;
    std::vector<KeptRound> m_kept;
};

} // namespace merlonia
