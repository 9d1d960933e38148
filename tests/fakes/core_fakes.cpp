/*
 * Scripted dialog answers and repeatable random numbers for tests. Each dialog call is recorded
 * before its answer is looked up, and answers leave the front of a queue, so a script must list
 * them in the order the program asks.
 */
#include "fakes/core_fakes.h"

#include <cstdio>
#include <cstdlib>

namespace merlonia::testing {

namespace {
[[noreturn]] void unscripted(const std::string& what) {
    std::fprintf(stderr, "FakeDialogs: no scripted answer for %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}
} // namespace

int FakeDialogs::messageBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title) {
    boxes.push_back({text, buttons, icon, title});
    shown.push_back(title);
    texts.push_back(text);
    icons.push_back(icon);
    // Returns before the queue is touched, so an entry scripted for an OK box would go to the next
    // Yes/No box instead.
    if (buttons == Buttons::Ok) return kAnswerOk;
    if (answers.empty()) unscripted("message box \"" + text + "\"");
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

std::string FakeDialogs::inputBox(const std::string& prompt, const std::string& title, bool masked, int leftTwips,
                                  int topTwips) {
    inputBoxes.push_back({prompt, title, masked, leftTwips, topTwips});
    shown.push_back("input: " + title);
    texts.push_back(prompt);
    icons.push_back(Icon::None);
    if (inputs.empty()) unscripted("input box \"" + prompt + "\"");
    std::string text = inputs.front();
    inputs.pop_front();
    return text;
}

double FakeRandom::fraction() {
    if (sequence.empty()) return std::generate_canonical<double, 53>(m_engine);
    // The list wraps round: with two fractions, calls at next 0, 1 and 2 give entries 0, 1 and 0.
    const double value = sequence[next % sequence.size()];
    ++next;
    return value;
}

} // namespace merlonia::testing
