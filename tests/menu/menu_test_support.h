#pragma once
// A scratch program folder and scripted boxes for the menu's rules, which
// run without any window.
#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/dialogs.h"
#include "platform/program_end.h"

namespace merlonia::testing {

class ScratchFolder {
public:
    ScratchFolder() {
        static std::atomic<int> counter{0};
        m_path = std::filesystem::temp_directory_path() /
                 ("merlonia-menu-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(m_path / name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(m_path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(m_path / name); }

private:
    std::filesystem::path m_path;
};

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
