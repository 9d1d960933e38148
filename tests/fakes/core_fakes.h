#pragma once
// The fakes of the ports that need no Qt: the boxes, the program's end and
// the random numbers. Core tests link these alone (merlonia_core_fakes);
// window tests get them through fake_ports.h.
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "ports/dialogs.h"
#include "ports/program_end.h"
#include "ports/random_port.h"

namespace merlonia::testing {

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

// Answers from a script; a box or input box with no answer scripted ends the
// test at once, since a window test would otherwise wait on it.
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
    // Both kinds in the order they came up: a box as its title, an input box
    // as "input: <title>"; beside each its text (or prompt) and icon (None
    // for an input box).
    std::vector<std::string> shown;
    std::vector<std::string> texts;
    std::vector<Icon> icons;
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

} // namespace merlonia::testing
