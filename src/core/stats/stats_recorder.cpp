/*
 * Turns the events of play into counted changes and hands them to the writer in batches. A deal
 * opens a round and starts its search, the round's end records the gain, and the search's answer
 * joins the record before or after that end. Counts move from m_changes to m_sending while a write
 * runs, and into m_saved once the disk has them; a failed write moves them back. At most one write
 * or erase is under way, and a save asked for meanwhile is remembered in m_saveAgain.
 */
#include "core/stats/stats_recorder.h"

#include <algorithm>
#include <random>

#include "core/game/rounds.h"
#include "core/game/scoring.h"
#include "core/solver/game_lines.h"
#include "ports/time_port.h"

namespace merlonia {

namespace {

// Two random draws fill the high and the low half, so copies of the game can pick ids without
// asking each other.
std::uint64_t newGameId() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
}

std::size_t endIndex(RoundEnd how) { return static_cast<std::size_t>(how); }

class NoEvents final : public GameEvents {
public:
    void roundDealt(const GameModel&) override {}
    void cardTaken(std::int16_t) override {}
    void roundEnds(RoundEnd, const GameModel&, const TableState&) override {}
    void gambleOffered(std::int32_t) override {}
    void gambleDecided(std::int32_t) override {}
    void gameOver(std::int32_t) override {}
};

} // namespace

// Only the latest ended round is looked at: when its line is not there yet the answer is none, not
// an earlier round.
std::optional<std::size_t> lastEndedRound(const std::vector<KeptRound>& rounds) {
    for (std::size_t i = rounds.size(); i-- > 0;) {
        if (rounds[i].gain) return rounds[i].best ? std::optional<std::size_t>(i) : std::nullopt;
    }
    return std::nullopt;
}

KeptRound roundOfRecord(const GameRecord& game, std::size_t round) {
    KeptRound kept;
    kept.game = game.number;
    kept.deal = dealOfRound(game.number, static_cast<int>(round));
    if (round < game.rounds.size()) kept.gain = game.rounds[round].gain;
    return kept;
}

GameEvents& GameEvents::none() {
    static NoEvents none;
    return none;
}

StatsRecorder::StatsRecorder(TimePort& time, BestSearch& search, StatsWriter& writer, const StatsLoad& opened)
    : m_time(time), m_search(search), m_writer(writer), m_writable(opened.writable), m_saved(opened.stats),
      m_eraseTurn(time, writer.file().parent_path(), LongWait::GoAhead) {}

// Callbacks hold their own share of the flag, so they can still read it after the recorder is gone
// and then leave its members alone.
StatsRecorder::~StatsRecorder() { *m_alive = false; }

// Saved, sent and new counts are added in the order they were counted, so the newest state of a
// game wins. With 10 games started on disk, 1 being written and 1 since, it gives 12.
Statistics StatsRecorder::current() const {
    Statistics stats = m_saved;
    // With an erase due, what is being sent was counted before the reset and must not show again.
    if (m_sending && !m_eraseDue) stats = applied(std::move(stats), *m_sending);
    return applied(std::move(stats), m_changes);
}

// Has to follow each change to m_game that should be kept: current() and the file see the copy in
// m_changes, not m_game itself.
void StatsRecorder::touchGame() {
    if (m_game) putGame(m_changes.games, *m_game);
}

void StatsRecorder::startGame(const GameModel& state) {
    m_game = GameRecord{};
    m_game->id = newGameId();
    m_game->number = state.game.number;
    m_game->kind = state.game.kind;
    // The day's result is its first finished game: a later try of the
    // same game counts as practice.
    if (m_game->kind == GameKind::Daily) {
        // current() and not m_saved, so that a daily game finished a moment ago and not yet on
        // disk is found too.
        const Statistics stats = current();
        const bool done = std::any_of(stats.games.begin(), stats.games.end(), [&](const GameRecord& g) {
            return g.finished && g.kind == GameKind::Daily && g.number == state.game.number;
        });
        if (done) m_game->kind = GameKind::Practice;
    }
    // Must be settled before counted() is called, which picks the totals by it.
    m_practice = m_game->kind == GameKind::Practice;
    ++counted().gamesStarted;
    touchGame();
}

void StatsRecorder::roundDealt(const GameModel& state) {
    // A Round 1 deal is a new game's, and so is the deal after a game over
    // (New Game) or the first of a game chosen in the middle of another,
    // whatever round the state shows meanwhile. A round left unfinished (the
    // game window closed, another game chosen) is not counted.
    const bool newGame = !m_game || m_game->finished || state.round.intRound == kRoundOne || state.game.dealsMade == 1;
    if (newGame) {
        startGame(state);
        m_roundStartScore = kStartScore;
    } else {
        m_roundStartScore = state.score.lngScore;
        if (state.round.intRound == kBonusRound) ++counted().bonusRounds;
    }
    // A game's record takes kMostRounds rounds; a deal past them stays closed, and its cards,
    // hints and end are not counted.
    m_roundOpen = m_game->rounds.size() < kMostRounds;
    m_dealtAt = m_time.now();
    m_earlyBest.reset();
    m_gambleScore.reset();
    m_roundHints = 0;
    if (!m_roundOpen) return;
    const std::uint64_t game = m_game->id;
    const std::size_t round = m_game->rounds.size();
    if (round == 0) m_kept.clear();
    KeptRound kept;
    kept.game = state.game.number;
    kept.deal.deck = state.intDeck;
    kept.deal.speedBonus = state.score.intSpeedBonus;
    kept.deal.startScore = m_roundStartScore;
    // By its place in the game: New Game deals while the model still shows
    // the last game's round.
    kept.deal.round = round == 0 ? kRoundOne : round == 1 ? kRoundTwo : kBonusRound;
    // The place in m_kept equals the place in the game's record. A round left unfinished added
    // nothing to the record, so the next deal gets the same index and its kept entry replaces the
    // old one.
    m_kept.resize(round);
    m_kept.push_back(kept);
    // The game's id and the round's index travel with the search, since by the time it answers
    // another round or game may be in play.
    m_search.start(dealtPosition(state.intDeck, state.score.intSpeedBonus),
                   [this, alive = m_alive, game, round](const SolveResult& result) {
                       if (*alive) bestFound(game, round, result);
                   });
}

void StatsRecorder::cardTaken(std::int16_t run) {
    if (m_roundOpen) counted().longestRun = std::max<std::int64_t>(counted().longestRun, run);
}

void StatsRecorder::hintAsked() {
    if (m_roundOpen) ++m_roundHints;
}

// Closing the round first makes a second end of the same round count nothing. The bonus is paid on
// a copy, so the game's own score is untouched: a round started at 500 that stands at 740 with its
// bonus has a gain of 240.
void StatsRecorder::roundEnds(RoundEnd how, const GameModel& state, const TableState& table) {
    if (!m_roundOpen || !m_game) return;
    m_roundOpen = false;
    // The gain counts the end-of-round bonus the game is about to pay.
    GameModel paid = state;
    payRoundBonus(paid, table);
    RoundRecord round;
    round.how = how;
    round.castles =
        std::clamp<std::int16_t>(state.round.varCastlesCleared, 0, static_cast<std::int16_t>(kCastleCounts - 1));
    round.gain = paid.score.lngScore - m_roundStartScore;
    round.best = m_earlyBest;
    round.hints = m_roundHints;
    // Done before the push below, while the record's size is still the index of the round that
    // ends.
    if (m_game->rounds.size() < m_kept.size()) m_kept[m_game->rounds.size()].gain = round.gain;
    m_game->rounds.push_back(round);

    StatsTotals& t = counted();
    ++t.hintRounds;
    if (round.hints > 0) ++t.hintedRounds;
    t.hintsUsed += round.hints;
    ++t.roundsBy[endIndex(how)];
    ++t.castles[static_cast<std::size_t>(round.castles)];
    if (!t.gainBest || round.gain > *t.gainBest) t.gainBest = round.gain;
    t.gainSum += round.gain;
    // The clock counts in days, so the difference is turned into milliseconds; a clock set back
    // during the round counts as 0.
    t.tableMs += std::max<std::int64_t>(0, std::llround((m_time.now() - m_dealtAt) * kSecondsPerDay * 1000.0));
    // Counted here only when the best came before the round's end. Otherwise bestFound adds the
    // same three figures later, so a round is measured once.
    if (round.best) {
        ++t.measuredRounds;
        t.measuredGain += round.gain;
        t.measuredBest += *round.best;
    }
    touchGame();
    save();
}

void StatsRecorder::bestFound(std::uint64_t game, std::size_t round, const SolveResult& result) {
    // The line is kept proven or not: the view says which.
    if (m_game && m_game->id == game && round < m_kept.size()) m_kept[round].best = result;
    if (!result.proven) return;
    // The round is still being played and has no record yet; roundEnds picks the value up.
    if (m_game && m_game->id == game && m_roundOpen && round == m_game->rounds.size()) {
        m_earlyBest = result.best;
        return;
    }
    // The round has ended: its record, wherever it is now, gets its best.
    std::optional<GameRecord> record;
    if (m_game && m_game->id == game) record = m_game;
    else {
        const Statistics stats = current();
        const auto found =
            std::find_if(stats.games.begin(), stats.games.end(), [&](const GameRecord& g) { return g.id == game; });
        if (found != stats.games.end()) record = *found;
    }
    // Nothing to fill in when the game is no longer kept, as after a reset, or the round did not
    // end. A best already there means the round is in the measured totals, and adding it again
    // would count it twice.
    if (!record || round >= record->rounds.size() || record->rounds[round].best) return;
    RoundRecord& measured = record->rounds[round];
    measured.best = result.best;
    // Chosen by the record's own kind, because counted() speaks for the game in play, which may be
    // another one.
    StatsTotals& t = record->kind == GameKind::Practice ? m_changes.practice : m_changes.totals;
    ++t.measuredRounds;
    t.measuredGain += measured.gain;
    t.measuredBest += result.best;
    // Without this the next touchGame would put back a record that lacks the best.
    if (m_game && m_game->id == game) m_game = record;
    putGame(m_changes.games, *record);
    save();
}

void StatsRecorder::gambleOffered(std::int32_t score) {
    if (!m_game) return;
    ++counted().gamblesOffered;
    m_gambleScore = score;
}

// Compared with the score at the offer: from 300, 450 counts as won and 150 as lost. The offer is
// used up here, so a second decision without a new offer is ignored.
void StatsRecorder::gambleDecided(std::int32_t score) {
    if (!m_game || !m_gambleScore) return;
    // A win adds half, a loss halves; only a score of 0 stays as it was
    // either way, and it counts as a win.
    StatsTotals& t = counted();
    ++t.gamblesTaken;
    if (score >= *m_gambleScore) ++t.gamblesWon;
    else ++t.gamblesLost;
    m_gambleScore.reset();
    save();
}

// The finished flag stops a second call from counting the game twice, and it tells the next deal
// to start a new record.
void StatsRecorder::gameOver(std::int32_t finalScore) {
    if (!m_game || m_game->finished) return;
    m_roundOpen = false;
    m_game->finished = true;
    m_game->finalScore = finalScore;
    StatsTotals& t = counted();
    ++t.gamesFinished;
    if (!t.scoreBest || finalScore > *t.scoreBest) t.scoreBest = finalScore;
    t.scoreSum += finalScore;
    touchGame();
    save();
}

void StatsRecorder::save() {
    if (!m_writable || m_changes.empty()) return;
    if (m_sending || m_erasing) {
        m_saveAgain = true;
        return;
    }
    // Moved out whole, so that what is counted during the write gathers apart and can be told from
    // what was sent.
    m_sending = std::move(m_changes);
    m_changes = {};
    m_writer.write(*m_sending, [this, alive = m_alive](const StatsWritten& written) {
        if (*alive) saved(written);
    });
}

void StatsRecorder::saved(const StatsWritten& written) {
    // Emptied before anything else, since save() only sets m_saveAgain while m_sending holds
    // something.
    StatsChanges sent = std::move(*m_sending);
    m_sending.reset();
    if (m_eraseDue) {
        // Reset while this write ran: what it wrote goes too.
        m_eraseDue = false;
        erase();
    } else if (written.onDisk) {
        // Replaces the old copy instead of adding to it, as it already contains what was sent.
        m_saved = *written.onDisk;
        m_saveProblem.clear();
    } else {
        // Kept for the next save, ahead of what came since.
        addChanges(sent, m_changes);
        m_changes = std::move(sent);
        m_saveProblem = written.problem;
        // No new try at once, which would loop on a disk that keeps failing; the next event that
        // saves sends it all.
        return;
    }
    // If an erase is still waiting for its turn, save() just sets the flag again and the erase's
    // end sees to it.
    if (m_saveAgain) {
        m_saveAgain = false;
        save();
    }
}

void StatsRecorder::erase() {
    m_erasing = true;
    m_eraseTurn.run([this] {
        // Cleared first, or the save() below would only put itself off again.
        m_erasing = false;
        try {
            eraseStatistics(m_writer.file());
            m_saveProblem.clear();
        } catch (const std::system_error& error) {
            m_saveProblem = error.what();
        }
        if (m_saveAgain) {
            m_saveAgain = false;
            save();
        }
    });
}

// Dropping m_game means the rest of the round in play counts nothing; the next deal starts a new
// record.
void StatsRecorder::reset() {
    m_saved = {};
    m_changes = {};
    m_saveAgain = false;
    m_game.reset();
    m_kept.clear();
    m_roundOpen = false;
    m_earlyBest.reset();
    m_gambleScore.reset();
    if (!m_writable) return;
    // A write under way would put the old counts back after an erase, so the erase waits for its
    // answer.
    if (m_sending) m_eraseDue = true;
    else erase();
}

void StatsRecorder::saveNow() {
    m_writer.finish();
    if (m_erasing) {
        // What was counted since the reset is written below, once the file
        // is empty.
        m_saveAgain = false;
        // With m_saveAgain cleared, the erase's end does not pass m_changes to the writer, and
        // they are still here for writeNow.
        m_eraseTurn.runNow();
    }
    if (!m_writable || m_changes.empty() || m_sending) return;
    const StatsWritten written = writeNow(m_writer.file(), m_changes);
    // The changes are let go only once the disk has them.
    if (written.onDisk) {
        m_saved = *written.onDisk;
        m_changes = {};
    }
}

} // namespace merlonia
