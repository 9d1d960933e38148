#pragma once
// Photavo.hlp, the game's help: a first line "MERLONIA HELP", then topics.
// A line "@topic <n> <title>" starts topic n, a line "@see <n>" inside it
// links to topic n, and blank lines separate its paragraphs.
#include <filesystem>
#include <string>
#include <vector>

namespace merlonia {

inline constexpr const char* kHelpFileName = "Photavo.hlp";

// The topics the windows open the help at (F1), as the game's help file
// numbers them.
inline constexpr int kHelpContents = 1;
inline constexpr int kHelpHowToPlay = 2;
inline constexpr int kHelpGamble = 5;
inline constexpr int kHelpHighScores = 6;
inline constexpr int kHelpTour = 8;
inline constexpr int kHelpStatistics = 10;
inline constexpr int kHelpDecks = 11;

struct HelpTopic {
    int number = 0;
    std::string title;
    std::vector<std::string> paragraphs; // lines of one paragraph joined by a space
    std::vector<int> links;              // topics named by "@see", in order
};

// The help is text of a few pages; a file over this is not a help file and
// would hold the window up for seconds while it is read.
inline constexpr std::size_t kHelpMaxBytes = std::size_t{1024} * 1024;

// Unreadable: there is a file but it cannot be used (a folder or a device in
// its place, over kHelpMaxBytes, no permission); problem says which.
enum class HelpStatus { Ok, Missing, Malformed, Unreadable };

struct HelpFile {
    HelpStatus status = HelpStatus::Missing;
    std::string problem;           // what is wrong, for a malformed or unreadable file
    std::vector<HelpTopic> topics; // in file order; empty unless Ok

    // The topic of that number, or null.
    const HelpTopic* find(int number) const;
};

// Every topic number is unique and every link leads to a topic, or the text
// counts as malformed: a help that strands the reader is a broken file.
HelpFile parseHelpText(const std::string& text);
HelpFile readHelpFile(const std::filesystem::path& path);

} // namespace merlonia
