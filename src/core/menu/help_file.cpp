/*
 * Turns the help text into a list of topics in one pass over its lines, and refuses the whole text
 * at the first fault it meets. readHelpFile fetches the text and hands it to parseHelpText, which
 * carries the current topic, whether a paragraph is open, and each link with its line from one
 * line to the next. Links are checked only after the last line, since a link may name a topic
 * further down. Faults in the text leave through malformed, whose result holds no topics.
 */
#include "core/menu/help_file.h"

#include "core/files/file_io.h"
#include "core/text/translate.h"

#include <charconv>
#include <set>
#include <sstream>

namespace merlonia {

namespace {

constexpr char kHeader[] = "MERLONIA HELP";
constexpr char kTopicTag[] = "@topic";
constexpr char kSeeTag[] = "@see";

// The tag must be followed by a space or the line's end, so a line starting "@topics" counts as
// ordinary text.
bool startsWithTag(const std::string& line, const std::string& tag) {
    return line.compare(0, tag.size(), tag) == 0 && (line.size() == tag.size() || line[tag.size()] == ' ');
}

// A positive decimal number at the start of text; the rest after one space
// goes to rest.
bool leadingNumber(const std::string& text, int& number, std::string& rest) {
    const auto begin = text.find_first_not_of(' ');
    if (begin == std::string::npos) return false;
    const char* first = text.data() + begin;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || number <= 0) return false;
    // A number that runs into other characters is refused: "3 Rules" passes, "3Rules" does not. A
    // number too large for int has already failed above.
    if (end != last && *end != ' ') return false;
    rest = end == last ? std::string() : std::string(end + 1, last);
    return true;
}

// problem: a source of the catalogue, "line %1: ..."; %2 what it names.
HelpFile malformed(const char* problem, int lineNumber, const std::string& named = {}) {
    HelpFile file;
    file.status = HelpStatus::Malformed;
    file.problem = arg(translate("HelpWindow", problem), {std::to_string(lineNumber), named});
    return file;
}

} // namespace

const HelpTopic* HelpFile::find(int number) const {
    for (const auto& topic : topics) {
        if (topic.number == number) return &topic;
    }
    return nullptr;
}

HelpFile parseHelpText(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    std::vector<HelpTopic> topics;
    std::set<int> numbers;
    std::vector<std::pair<int, int>> links; // topic, line that names it
    bool inParagraph = false;

    while (std::getline(in, line)) {
        ++lineNumber;
        // getline leaves the '\r' of a Windows line end in place; without this the header would
        // not match and blank lines would not count as blank.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (lineNumber == 1) {
            if (line != kHeader)
                return malformed(
                    MERLONIA_TRANSLATE_NOOP("HelpWindow", "line %1: the file does not start with \"MERLONIA HELP\""),
                    lineNumber);
            continue;
        }
        if (startsWithTag(line, kTopicTag)) {
            HelpTopic topic;
            // sizeof counts the literal's closing zero, so one less is the tag's length and the
            // cut starts right behind "@topic".
            if (!leadingNumber(line.substr(sizeof kTopicTag - 1), topic.number, topic.title)) {
                return malformed(MERLONIA_TRANSLATE_NOOP("HelpWindow", "line %1: a topic without a number"),
                                 lineNumber);
            }
            if (!numbers.insert(topic.number).second)
                return malformed(MERLONIA_TRANSLATE_NOOP("HelpWindow", "line %1: a second topic of one number"),
                                 lineNumber);
            topics.push_back(std::move(topic));
            inParagraph = false;
            continue;
        }
        const bool blank = line.find_first_not_of(' ') == std::string::npos;
        if (topics.empty()) {
            if (blank) continue;
            return malformed(MERLONIA_TRANSLATE_NOOP("HelpWindow", "line %1: text before the first topic"), lineNumber);
        }
        // Fetched anew for each line, because a push_back on topics may move its elements and
        // leave an older reference dangling.
        HelpTopic& topic = topics.back();
        if (startsWithTag(line, kSeeTag)) {
            int target = 0;
            std::string rest;
            if (!leadingNumber(line.substr(sizeof kSeeTag - 1), target, rest)) {
                return malformed(MERLONIA_TRANSLATE_NOOP("HelpWindow", "line %1: a link without a topic number"),
                                 lineNumber);
            }
            topic.links.push_back(target);
            links.emplace_back(target, lineNumber);
            // A link ends the open paragraph, so text after it starts a new one even without a
            // blank line between.
            inParagraph = false;
            continue;
        }
        if (blank) {
            inParagraph = false;
        } else if (inParagraph) {
            topic.paragraphs.back() += ' ' + line;
        } else {
            topic.paragraphs.push_back(line);
            inParagraph = true;
        }
    }
    if (lineNumber == 0) return malformed(MERLONIA_TRANSLATE_NOOP("HelpWindow", "line %1: the file is empty"), 1);
    if (topics.empty())
        return malformed(MERLONIA_TRANSLATE_NOOP("HelpWindow", "line %1: the file has no topic"), lineNumber);
    // Links are kept in text order, so the first broken one is reported, with the line it stands
    // on.
    for (const auto& [target, at] : links) {
        if (!numbers.count(target))
            return malformed(MERLONIA_TRANSLATE_NOOP("HelpWindow", "line %1: a link to topic %2, which is not there"),
                             at, std::to_string(target));
    }
    HelpFile file;
    file.status = HelpStatus::Ok;
    file.topics = std::move(topics);
    return file;
}

HelpFile readHelpFile(const std::filesystem::path& path) {
    try {
        const auto text = readFileBounded(path, kHelpMaxBytes);
        // No text at all returns the default result, whose status is Missing.
        if (!text) return {};
        return parseHelpText(*text);
    } catch (const std::system_error& error) {
        HelpFile file;
        file.status = HelpStatus::Unreadable;
        file.problem = error.what();
        return file;
    }
}

} // namespace merlonia
