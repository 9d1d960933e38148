#include "core/solver/line_play.h"

#include <algorithm>
#include <limits>

#include "core/game/durations.h"
#include "core/game/game_flow.h"
#include "core/game/round_controller.h"
#include "core/game/round_screen.h"
#include "core/solver/round_position.h"
#include "ports/dialogs.h"
#include "ports/program_end.h"
#include "ports/sound.h"
#include "ports/time_port.h"

namespace merlonia {

namespace {

// Time that passes only when told to: the timers due meanwhile tick in
// order, each at its own moment.
class StepClock final : public TimePort {
public:
    double now() const override { return static_cast<double>(m_nowMs) / (kSecondsPerDay * 1000.0); }
    std::unique_ptr<Timer> makeTimer(int intervalMs, std::function<void()> onTick) override {
        auto timer = std::make_unique<StepTimer>(*this, intervalMs, std::move(onTick));
        m_timers.push_back(timer.get());
        return timer;
    }

    void advance(std::int64_t ms) {
        const std::int64_t until = m_nowMs + ms;
        for (;;) {
            StepTimer* next = nullptr;
            for (StepTimer* t : m_timers) {
                if (t->active && t->due <= until && (next == nullptr || t->due < next->due)) next = t;
            }
            if (next == nullptr) break;
            m_nowMs = next->due;
            next->due += std::max(1, next->interval);
            next->onTick();
        }
        m_nowMs = until;
    }

private:
    struct StepTimer final : Timer {
        StepTimer(StepClock& c, int ms, std::function<void()> tick) : clock(c), interval(ms), onTick(std::move(tick)) {}
        ~StepTimer() override { std::erase(clock.m_timers, this); }
        void start() override {
            if (active) return;
            active = true;
            due = clock.m_nowMs + std::max(1, interval);
        }
        void stop() override { active = false; }
        bool isActive() const override { return active; }
        int intervalMs() const override { return interval; }
        void setIntervalMs(int ms) override {
            if (!active) interval = ms;
        }
        StepClock& clock;
        int interval;
        std::function<void()> onTick;
        bool active = false;
        std::int64_t due = 0;
    };

    std::int64_t m_nowMs = 0;
    std::vector<StepTimer*> m_timers;
};

class NoSound final : public Sound {
public:
    void playAsync(const std::string&) override {}
    int playTimed(const std::string&) override { return 0; }
};

class NoDialogs final : public Dialogs {
public:
    int messageBox(const std::string&, Buttons, Icon, const std::string&) override { return kAnswerOk; }
    std::string inputBox(const std::string&, const std::string&, bool, int, int) override { return {}; }
    void beep() override {}
};

class NeverEnds final : public ProgramEnd {
public:
    void endNow() override {}
    bool ended() const override { return false; }
};

// No window: it hears what the rules did, and a round's end stops at the
// gamble, which belongs to the game's next step, not to the round.
class LineScreen final : public RoundScreen {
public:
    void redrawPanel(bool) override {}
    void paintNow() override {}
    void redrawTable() override {}
    void wipeStackCard() override {}
    void drawStackCard(bool) override {}
    void showRefusal(int) override { refused = true; }
    void showCheer(Cheer c) override { cheer = c; }
    void clearCheers() override {}
    void showCastleCleared(int) override {}
    void showCastleBonus(int, const std::string&) override {}
    void clearCastleBonus(int) override {}
    bool dealRound() override { return false; }
    void restoreTable() override {}
    void focusTakeScore() override {}
    void focusTable() override {}
    void ignoreInput(bool) override {}
    void openMessage(const std::string&, std::function<void()>) override { over = true; }
    void openGamble(std::function<void()>) override { over = true; }
    void openHighScores() override { over = true; }

    bool refused = false;
    bool over = false;
    Cheer cheer = Cheer::None;
};

// Long enough for every step a press sets going (its sound, a castle's
// bonus paid after the castle's sound), far too short for the round clock.
constexpr int kAfterPressMs = 10 * kSoundAfterEventsMs;
static_assert(kAfterPressMs * 60 < kRoundClockTickMs, "a whole line must pass before the round clock's first tick");

} // namespace

struct LinePlay::Round {
    StepClock clock;
    NoSound sound;
    NoDialogs dialogs;
    NeverEnds programEnd;
    GameModel model;
    GameFlow flow;
    LineScreen screen;
    RoundController controller{model, flow, screen, {clock, sound, dialogs, programEnd}, {}, {}};
    bool allCastles = false;
};

LinePlay::LinePlay(const RoundDeal& deal) : m_deal(deal), m_round(std::make_unique<Round>()) {
    GameModel& m = m_round->model;
    // The deal as the game lays it: the deck, every place where it belongs,
    // the bottom row face up, a full pile; the round's score at its start.
    loadPosition(dealtPosition(deal.deck, deal.speedBonus), m, m.table);
    m.round.intRound = deal.round;
    m.score.lngScore = deal.startScore;
    m.shown.setScore(m.score.lngScore);
    m.shown.setRun(m.score.intRun);
    m.shown.setSpeed(m.score.intSpeedBonus);
    // A high run of its own, out of reach: nothing of the player's is shown.
    m.hiScores.intHiRun = std::numeric_limits<std::int16_t>::max();
    // As every round is played: after its message screen.
    GameFlow& flow = m_round->flow;
    flow.loaded();
    flow.firstActivation();
    flow.messageShown();
    flow.messageClosed();
}

LinePlay::~LinePlay() = default;

const GameModel& LinePlay::model() const { return m_round->model; }

int LinePlay::castlesCleared() const {
    const auto& states = m_round->model.table.intCardState;
    return static_cast<int>(std::count(states.begin(), states.begin() + 5, kTaken));
}

bool LinePlay::roundOver() const { return m_round->screen.over; }
bool LinePlay::allCastles() const { return m_round->allCastles; }
std::int32_t LinePlay::gained() const { return m_round->model.score.lngScore - m_deal.startScore; }
Cheer LinePlay::lastCheer() const { return m_round->screen.cheer; }

PressResult LinePlay::press(int press) {
    Round& r = *m_round;
    if (r.screen.over) return PressResult::RoundOver;
    r.screen.refused = false;
    r.screen.cheer = Cheer::None;
    if (press == kPressTakeScore) {
        r.controller.cmdtakescore_Click();
        r.screen.refused = !r.screen.over;
    } else if (press == kPressStack || (press >= 0 && press < kTablePlaces)) {
        const TableState before = r.model.table;
        const PressPoint at = pressPoint(r.model.table, press);
        r.controller.play().subCardValue(at.x, at.y, at.source);
        // A press the hit test ignores (a covered card) changes nothing
        // either: the game shows nothing for it.
        if (!r.screen.refused && r.model.table.intCardState == before.intCardState &&
            r.model.table.intStackPos == before.intStackPos)
            r.screen.refused = true;
    } else {
        return PressResult::NotAPress;
    }
    r.clock.advance(kAfterPressMs);
    if (r.screen.refused) return PressResult::Refused;
    if (r.screen.over && press != kPressTakeScore) r.allCastles = castlesCleared() == 5;
    return PressResult::Made;
}

LineCheck checkLine(const RoundDeal& deal, const std::vector<int>& line) {
    LinePlay play(deal);
    LineCheck check;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (play.press(line[i]) != PressResult::Made) {
            check.legal = false;
            check.failedAt = static_cast<int>(i);
            break;
        }
    }
    check.roundOver = play.roundOver();
    check.allCastles = play.allCastles();
    check.gained = play.gained();
    return check;
}

} // namespace merlonia
