#pragma once
// Photavo.hlp, the game's help: a first line "MERLONIA HELP", then topics.
// A line "@topic <n> <title>" starts topic n, a line "@see <n>" inside it
// links to topic n, and blank lines separate its paragraphs.
#include <filesystem>
#include <string>
#include <vector>

namespace merlonia {

inline constexpr const char* kHelpFileName = "Photavo.hlp";

struct HelpTopic {
    int number = 0;
    std::string title;
    std::vector<std::string> paragraphs; // lines of one paragraph joined by a space
    std::vector<int> links;              // topics named by "@see", in order
};

enum class HelpStatus { Ok, Missing, Malformed };

struct HelpFile {
    HelpStatus status = HelpStatus::Missing;
    std::string problem;           // what is wrong, for a malformed file
    std::vector<HelpTopic> topics; // in file order; empty unless Ok

    // The topic of that number, or null.
    const HelpTopic* find(int number) const;
};

// Every topic number is unique and every link leads to a topic, or the text
// counts as malformed: a help that strands the reader is a broken file.
HelpFile parseHelpText(const std::string& text);
HelpFile readHelpFile(const std::filesystem::path& file);

} // namespace merlonia
