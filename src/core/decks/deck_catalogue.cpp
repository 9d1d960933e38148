/*
 * Lists the card decks installed under the given data folders and names the picture elements of
 * their cards. findDecks walks the folders in order, takes KDE decks through their index file and
 * AisleRiot decks straight from their SVG files, then tells equal names apart and sorts. Whatever
 * can't be read is skipped without a report. deckElement turns a card number into the element name
 * that the deck's layout uses.
 */
#include "core/decks/deck_catalogue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <system_error>

namespace merlonia {

namespace fs = std::filesystem;

namespace {

// No index file of a deck comes near this; anything larger is not one.
constexpr std::uintmax_t kLargestIndex = std::uintmax_t{256} * 1024;

// Strips the carriage return too, so an index with Windows line ends reads the same.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// On false, text is left as it was. The size is checked before the file is opened, so a huge file
// is never loaded.
bool readSmallFile(const fs::path& path, std::string& text) {
    std::error_code error;
    if (!fs::is_regular_file(path, error) || fs::file_size(path, error) > kLargestIndex || error) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream out;
    out << in.rdbuf();
    text = out.str();
    return true;
}

// "anglo_poker" -> "Anglo Poker": AisleRiot's decks carry no name of their
// own but their file's.
std::string nameFromFile(const std::string& stem) {
    std::string name = stem;
    bool wordStart = true;
    for (char& c : name) {
        if (c == '_') c = ' ';
        if (wordStart && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        // A hyphen starts a word as well but stays in the name: "a-b_c" becomes "A-B C".
        wordStart = c == ' ' || c == '-';
    }
    return name;
}

bool isSvg(const fs::path& path) {
    const std::string extension = path.extension().string();
    return extension == ".svgz" || extension == ".svg";
}

std::vector<fs::directory_entry> entriesOf(const fs::path& folder) {
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    // The error code keeps the walk from throwing: a missing folder gives an empty list, and a
    // failure midway keeps the entries read so far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(*it);
    return entries;
}

} // namespace

// The languages are tried in the order given, then the plain Name. The name stays empty when the
// index has none, and findDecks drops such a deck.
KdeIndex readKdeIndex(const std::string& text, const std::vector<std::string>& languages) {
    std::map<std::string, std::string> names;
    KdeIndex index;
    bool inDeck = false;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        line = trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            inDeck = line == "[KDE Backdeck]";
            continue;
        }
        const auto equals = line.find('=');
        if (!inDeck || equals == std::string::npos) continue;
        const std::string key = trimmed(line.substr(0, equals));
        const std::string value = trimmed(line.substr(equals + 1));
        // The language is what stands between the brackets: "Name[de]" has 8 characters, so 2 are
        // taken from position 5, giving "de". The plain name is kept under the empty key.
        if (key == "SVG") index.svg = value;
        else if (key == "Name") names[""] = value;
        else if (key.rfind("Name[", 0) == 0 && key.back() == ']') names[key.substr(5, key.size() - 6)] = value;
    }
    for (const std::string& language : languages) {
        // An empty translation counts as none, so the next language gets its turn.
        if (const auto found = names.find(language); found != names.end() && !found->second.empty()) {
            index.name = found->second;
            return index;
        }
    }
    index.name = names[""];
    return index;
}

std::vector<InstalledDeck> findDecks(const std::vector<fs::path>& dataFolders,
                                     const std::vector<std::string>& languages) {
    std::vector<InstalledDeck> decks;
    std::set<std::string> ids;
    // The first deck with an id wins, so earlier data folders take precedence. The name is tested
    // first: a nameless deck does not use up its id, and a later folder can still supply it.
    const auto add = [&](InstalledDeck deck) {
        if (deck.name.empty() || !ids.insert(deck.id).second) return;
        decks.push_back(std::move(deck));
    };
    for (const fs::path& folder : dataFolders) {
        for (const fs::directory_entry& entry : entriesOf(folder / "carddecks")) {
            const std::string dir = entry.path().filename().string();
            std::string text;
            if (dir.rfind("svg-", 0) != 0 || !readSmallFile(entry.path() / "index.desktop", text)) continue;
            const KdeIndex index = readKdeIndex(text, languages);
            // The picture file lies beside the index; a name that leaves
            // the deck's folder is no deck's.
            if (index.svg.empty() || index.svg.find('/') != std::string::npos) continue;
            std::error_code error;
            if (!fs::is_regular_file(entry.path() / index.svg, error)) continue;
            add({"carddecks/" + dir, index.name, entry.path() / index.svg, DeckLayout::Kde});
        }
        for (const fs::directory_entry& entry : entriesOf(folder / "aisleriot" / "cards")) {
            std::error_code error;
            if (!isSvg(entry.path()) || !fs::is_regular_file(entry.path(), error)) continue;
            const std::string stem = entry.path().stem().string();
            add({"aisleriot/" + stem, nameFromFile(stem), entry.path(), DeckLayout::AisleRiot});
        }
    }
    // Both desktops ship a Dondorf, a Paris, a Tigullio: a name twice says
    // whose each is.
    std::map<std::string, int> uses;
    // Counted in full before any name changes, so every deck sharing a name gets its suffix, the
    // first one included.
    for (const InstalledDeck& deck : decks) ++uses[deck.name];
    for (InstalledDeck& deck : decks) {
        if (uses[deck.name] > 1) deck.name += deck.layout == DeckLayout::Kde ? " (KDE)" : " (GNOME)";
    }
    // Sorted after the suffixes are added, by the names as they finally read; decks whose names
    // are still equal keep the order they were found in.
    std::stable_sort(decks.begin(), decks.end(),
                     [](const InstalledDeck& a, const InstalledDeck& b) { return a.name < b.name; });
    return decks;
}

// Any number outside 0 to 51 gives the back of the cards.
std::string deckElement(DeckLayout layout, int card) {
    if (card < 0 || card >= 52) return "back";
    static const std::array<const char*, 13> ranks{"1", "2", "3",  "4",    "5",     "6",   "7",
                                                   "8", "9", "10", "jack", "queen", "king"};
    static const std::array<const char*, 4> suits{"club", "diamond", "heart", "spade"};
    // Cards run rank by rank, four suits to each: card 50 has rank 50 / 4 = 12, the king, and suit
    // 50 % 4 = 2, the heart. That is "king_heart" for KDE and "heart_king" for AisleRiot.
    const std::string rank = ranks[static_cast<std::size_t>(card / 4)];
    const std::string suit = suits[static_cast<std::size_t>(card % 4)];
    return layout == DeckLayout::Kde ? rank + "_" + suit : suit + "_" + rank;
}

} // namespace merlonia
