#pragma once
// Which of the game's languages a player's desktop asks for, the way gettext
// reads the environment: LANGUAGE (a list, "de_AT:fr") unless the messages'
// locale is C or POSIX, then LC_ALL, LC_MESSAGES and LANG, the first one
// set. Each wish is tried whole ("pt_BR"), then by its language ("de_AT" ->
// "de"), then as any country's form of it ("pt" -> "pt_BR").
#include <string>
#include <vector>

namespace merlonia {

struct LanguageEnvironment {
    std::string language; // LANGUAGE
    std::string lcAll;
    std::string lcMessages;
    std::string lang;
};

// The code of the catalogue to use ("de", "pt_BR"), or "" for English:
// English asked for, the C locale, or nothing that the game speaks.
std::string chooseLanguage(const LanguageEnvironment& environment, const std::vector<std::string>& available);

// One wish matched against the catalogues: "de_AT.UTF-8@euro" -> "de".
std::string matchLanguage(const std::string& wish, const std::vector<std::string>& available);

} // namespace merlonia
