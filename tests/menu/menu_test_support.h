#pragma once
// Scripted boxes for the menu's rules, which run without any window.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "fakes/temp_folder.h"
#include "platform/dialogs.h"
#include "platform/program_end.h"

namespace merlonia::testing {

// Every box and input box in one list, in the order they came up: a box as
// its title, an input box as "input: <title>".
class ScriptedDialogs final : public Dialogs {
public:
    int messageBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title) override {
        shown.push_back(title);
        texts.push_back(text);
        icons.push_back(icon);
        if (buttons == Buttons::Ok) return kAnswerOk;
        if (answers.empty()) {
            ADD_FAILURE() << "no answer scripted for \"" << text << "\"";
            return kAnswerNo;
        }
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::string inputBox(const std::string& prompt, const std::string& title, bool masked, int leftTwips,
                         int topTwips) override {
        shown.push_back("input: " + title);
        texts.push_back(prompt);
        icons.push_back(Icon::None);
        EXPECT_TRUE(masked);
        EXPECT_EQ(leftTwips, 2050);
        EXPECT_EQ(topTwips, 2400);
        if (inputs.empty()) {
            ADD_FAILURE() << "no input scripted for \"" << prompt << "\"";
            return {};
        }
        std::string text = inputs.front();
        inputs.pop_front();
        return text;
    }
    void beep() override {}

    std::deque<int> answers;
    std::deque<std::string> inputs;
    std::vector<std::string> shown;
    std::vector<std::string> texts;
    std::vector<Icon> icons;
};

class ScriptedEnd final : public ProgramEnd {
public:
    void endNow() override { ++calls; }
    bool ended() const override { return calls > 0; }
    int calls = 0;
};

} // namespace merlonia::testing
