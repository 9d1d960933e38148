#pragma once
// Fakes of the ports that record what the program did and answer from a
// script the test sets up.
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "fakes/fake_time.h"
#include "platform/card_faces.h"
#include "platform/dialogs.h"
#include "platform/ports.h"
#include "platform/program_end.h"
#include "platform/random_port.h"
#include "platform/sound.h"

namespace merlonia::testing {

struct PlayedSound {
    std::string file; // file name without folder
    bool sync;
    long long atMs;   // virtual time it started
};

class FakeSound final : public Sound {
public:
    explicit FakeSound(FakeTime& time) : m_time(time) {}
    void playAsync(const std::string& path) override;
    void playSync(const std::string& path) override;
    // Only files that exist make a sound, as with the real player.
    std::vector<PlayedSound> played;
    std::vector<std::string> files() const;
    // A synchronous sound lasts this long in virtual time.
    long long syncLengthMs = 100;

private:
    void record(const std::string& path, bool sync);
    FakeTime& m_time;
};

struct ShownBox {
    std::string text;
    Buttons buttons;
    Icon icon;
    std::string title;
};
struct ShownInput {
    std::string prompt;
    std::string title;
    bool masked;
    int leftTwips;
    int topTwips;
};

class FakeDialogs final : public Dialogs {
public:
    int messageBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title, bool masked, int leftTwips,
                         int topTwips) override;
    void beep() override { ++beeps; }

    // Answers for Yes/No boxes, in order; OK boxes need none.
    std::deque<int> answers;
    std::deque<std::string> inputs;
    std::vector<ShownBox> boxes;
    std::vector<ShownInput> inputBoxes;
    int beeps = 0;
};

class FakeProgramEnd final : public ProgramEnd {
public:
    void endNow() override { ++calls; }
    bool ended() const override { return calls > 0; }
    int calls = 0;
};

// Fractions from a list, repeated; with no list, a fixed pseudo-random
// sequence. Seeding changes nothing, so a test sees exactly what it set.
class FakeRandom final : public RandomPort {
public:
    void seedFromClock() override { ++seeds; }
    double fraction() override;
    std::vector<double> sequence;
    std::size_t next = 0;
    int seeds = 0;

private:
    std::mt19937 m_engine{20261218u};
};

struct CardDraw {
    std::int32_t x, y, card, mode;
    std::uint32_t colour;
    const RetainedSurface* surface;
};

// Records every draw and paints a plain rectangle, so what lands on a surface
// can be checked too.
class FakeCardFaces final : public CardFaces {
public:
    std::int32_t cdtInit(std::int32_t& width, std::int32_t& height) override;
    void cdtDraw(RetainedSurface& surface, std::int32_t x, std::int32_t y, std::int32_t card, std::int32_t mode,
                 std::uint32_t colour) override;
    void cdtTerm() override { ++terms; }
    std::vector<CardDraw> draws;
    int inits = 0;
    int terms = 0;
    std::int32_t initResult = 1;
};

struct FakePorts {
    FakeTime time;
    FakeSound sound{time};
    FakeDialogs dialogs;
    FakeProgramEnd programEnd;
    FakeRandom random;
    FakeCardFaces cards;
    Ports ports{time, sound, dialogs, programEnd, random, cards};
};

} // namespace merlonia::testing
