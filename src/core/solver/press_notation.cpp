/*
 * Turns presses into words for a player and words back into presses. Writing looks the pressed
 * place up in the deal and names the card there by rank and suit; reading splits a word into a
 * card and searches the table for it, so both directions need the same deal. Nothing here knows
 * whether a press is legal.
 */
#include "core/solver/press_notation.h"

#include <algorithm>
#include <cctype>

#include "core/solver/round_position.h"

namespace merlonia {

namespace {

constexpr std::array<std::string_view, 13> kRanks{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
constexpr std::array<std::string_view, 4> kSuits{"\u2663", "\u2666", "\u2665", "\u2660"};
constexpr std::string_view kSuitLetters = "cdhs";

std::string lowered(std::string_view word) {
    std::string out(word);
    // The bytes pass as unsigned char because std::tolower is undefined for negative values, which
    // the bytes of a suit symbol can be where char is signed.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::optional<int> rankOfWord(std::string_view word) {
    const std::string rank = lowered(word);
    if (rank == "t") return 9;
    for (std::size_t r = 0; r < kRanks.size(); ++r) {
        if (rank == lowered(kRanks[r])) return static_cast<int>(r);
    }
    return std::nullopt;
}

std::optional<int> suitOfWord(std::string_view word) {
    for (std::size_t s = 0; s < kSuits.size(); ++s) {
        if (word == kSuits[s]) return static_cast<int>(s);
    }
    if (word.size() != 1) return std::nullopt;
    const std::size_t letter = kSuitLetters.find(static_cast<char>(std::tolower(static_cast<unsigned char>(word[0]))));
    if (letter == std::string_view::npos) return std::nullopt;
    return static_cast<int>(letter);
}

// Both splits are tried: "10h" fails as "1" + "0h" and succeeds as "10" + "h".
std::optional<int> cardOfWord(std::string_view word) {
    // The rank is one or two characters, the suit the rest: a letter or a
    // symbol of three bytes.
    for (std::size_t rankLength = 1; rankLength <= 2 && rankLength < word.size(); ++rankLength) {
        const auto rank = rankOfWord(word.substr(0, rankLength));
        const auto suit = suitOfWord(word.substr(rankLength));
        // "7h" has rank index 6 and suit index 2, so it is card 4 * 6 + 2 = 26.
        if (rank && suit) return 4 * *rank + *suit;
    }
    return std::nullopt;
}

} // namespace

std::string cardSymbol(int card) {
    if (card < 0 || card >= kCards) return "?";
    return std::string(kRanks[static_cast<std::size_t>(rankOf(card))]) +
           std::string(kSuits[static_cast<std::size_t>(suitOf(card))]);
}

std::string pressName(int press, const Deck& deck) {
    if (press == kPressStack) return std::string(kStackWord);
    if (press == kPressTakeScore) return std::string(kTakeScoreWord);
    if (press < 0 || press >= kTablePlaces) return "?";
    return cardSymbol(deck[static_cast<std::size_t>(press)]);
}

std::string lineText(const std::vector<int>& line, const Deck& deck) {
    std::string text;
    for (const int press : line) {
        if (!text.empty()) text += ' ';
        text += pressName(press, deck);
    }
    return text;
}

std::optional<int> parsePress(std::string_view word, const Deck& deck) {
    const std::string plain = lowered(word);
    if (plain == kStackWord) return kPressStack;
    if (plain == kTakeScoreWord) return kPressTakeScore;
    const auto card = cardOfWord(word);
    if (!card) return std::nullopt;
    // The search ends with the table places, so a card lying in the pile or turned up on the stack
    // gives no press.
    for (int p = 0; p < kTablePlaces; ++p) {
        if (deck[static_cast<std::size_t>(p)] == *card) return p;
    }
    return std::nullopt;
}

} // namespace merlonia
