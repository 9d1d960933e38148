/*
 * Solves the rounds of a numbered game and writes their best lines as text or JSON, and plays
 * written press lists through the rules to tell what they gain. Both ways build a round from the
 * game number and round index through dealOfRound, so the solver and the checker work on the same
 * deal. The text form can be read back by the checker: its heading lines hold a colon and set the
 * round, and its indented press lines are the lists.
 */
#include "core/solver/game_lines.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>

#include "core/game/number_format.h"
#include "core/solver/numbered_deal.h"

namespace merlonia {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF, which a plain char above 127 may be.
std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The carriage return goes too, so lists with CRLF line ends read the same; text of blanks alone
// comes back empty.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

// Plays the words on a fresh round and stops at the first that fails. legal is only ever set to
// false here, so the caller must pass it in as true. A list that stops before the round is over is
// still legal.
std::string checkOne(const RoundDeal& deal, const std::string& label, const std::vector<std::string>& words,
                     bool& legal) {
    LinePlay play(deal);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string at = label + ": press " + std::to_string(i + 1) + ", " + words[i] + ", ";
        // Tested before the word is parsed, so whatever follows the round's end gets this message,
        // even a word that is no press.
        if (play.roundOver()) {
            legal = false;
            return at + "comes after the end of the round";
        }
        const std::optional<int> press = parsePress(words[i], deal.deck);
        if (!press) {
            legal = false;
            return at + "is not a card on the table, \"stack\" or \"take-score\"";
        }
        switch (play.press(*press)) {
        case PressResult::Made: break;
        case PressResult::RoundOver:
        case PressResult::Refused:
        case PressResult::NotAPress: legal = false; return at + "is refused by the rules";
        }
    }
    const std::string gain = formatGroupedZero(play.gained());
    if (!play.roundOver()) return label + ": gains " + gain + " so far; the round is not over";
    return label + ": gains " + gain + (play.allCastles() ? ", all five castles cleared" : ", ended by Take Score");
}

} // namespace

std::string roundLabel(int roundIndex) {
    if (roundIndex == 2) return "Bonus Round";
    return "Round " + std::to_string(roundIndex + 1);
}

std::optional<int> roundOfLabel(const std::string& label) {
    const std::string plain = lowered(trimmed(label));
    for (int r = 0; r < kRoundsInGame; ++r)
        if (plain == lowered(roundLabel(r))) return r;
    return std::nullopt;
}

RoundDeal dealOfRound(std::uint64_t game, int roundIndex) {
    RoundDeal deal;
    deal.deck = dealOfGame(game, roundIndex);
    deal.round = roundIndex == 0 ? kRoundOne : roundIndex == 1 ? kRoundTwo : kBonusRound;
    return deal;
}

std::string clearText(const SolveResult& result) {
    // A clearing line once found settles the question, so clearable is tested first; when it is
    // false, that means "cannot" only if clearableKnown is set.
    if (result.clearable) return "all five castles can be cleared";
    if (result.clearableKnown) return "the five castles cannot all be cleared";
    return "whether all five castles can be cleared is not known";
}

std::string gameLinesText(std::uint64_t game, int firstRound, int lastRound, RoundSolver& solver) {
    std::string text = "Game " + std::to_string(game) + ":\n";
    for (int r = firstRound; r <= lastRound; ++r) {
        const RoundDeal deal = dealOfRound(game, r);
        const SolveResult result = solver.solve(dealtPosition(deal.deck, deal.speedBonus));
        text += roundLabel(r) + ": best " + formatGroupedZero(result.best) + ", " + clearText(result) +
                (result.proven ? "" : " (best found, not proven)") + "\n  " + lineText(result.line, deal.deck) + "\n";
    }
    return text;
}

std::string gameLinesJson(std::uint64_t game, int firstRound, int lastRound, RoundSolver& solver) {
    std::string text;
    for (int r = firstRound; r <= lastRound; ++r) {
        const RoundDeal deal = dealOfRound(game, r);
        const SolveResult result = solver.solve(dealtPosition(deal.deck, deal.speedBonus));
        std::string presses;
        for (const int press : result.line)
            presses += (presses.empty() ? "" : ", ") + quoted(pressName(press, deal.deck));
        text += "{\"game\": " + std::to_string(game) + ", \"round\": " + quoted(roundLabel(r)) +
                ", \"best\": " + std::to_string(result.best) +
                ", \"cleared\": " + (result.clearable ? "true" : "false") +
                ", \"proven\": " + (result.proven ? "true" : "false") + ", \"line\": [" + presses + "]}\n";
    }
    return text;
}

ChecksText checkPressLists(std::uint64_t game, int firstRound, std::istream& in) {
    ChecksText checks;
    int round = firstRound;
    std::string line;
    while (std::getline(in, line)) {
        line = trimmed(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        if (const auto colon = line.find(':'); colon != std::string::npos) {
            // Only the label counts: text after the colon is dropped, so presses must stand on a
            // line of their own. "Round 2: best 900" sets round to 1, while "Game 7:" names no
            // round and leaves it as it was.
            if (const auto named = roundOfLabel(line.substr(0, colon))) round = *named;
            continue;
        }
        // Tested only when a list arrives, so a label after the last round can still lead back to
        // an earlier one. Results so far stay in text, and allLegal may still be true, so the
        // caller must look at problem as well.
        if (round >= kRoundsInGame) {
            checks.problem = "more press lists than the game has rounds";
            return checks;
        }
        std::istringstream words(line);
        std::vector<std::string> presses;
        for (std::string word; words >> word;) presses.push_back(word);
        bool legal = true;
        checks.text += checkOne(dealOfRound(game, round), roundLabel(round), presses, legal) + "\n";
        checks.allLegal = checks.allLegal && legal;
        // Lists without labels go to successive rounds; one that was refused uses up its round
        // too.
        ++round;
    }
    return checks;
}

} // namespace merlonia
