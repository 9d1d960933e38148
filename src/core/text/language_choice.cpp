/*
 * Turns the desktop's locale settings into one of the codes in the given list, or "" when English
 * or nothing fits. chooseLanguage picks the messages' locale, goes through the LANGUAGE list from
 * left to right and falls back to that locale; matchLanguage does the matching for both. No state
 * is kept between calls.
 */
#include "core/text/language_choice.h"

#include <algorithm>

namespace merlonia {

namespace {

// "de_AT.UTF-8@euro" -> "de_AT"; "de-AT" as Qt writes it reads the same.
std::string bareLocale(std::string wish) {
    wish = wish.substr(0, wish.find_first_of(".@"));
    std::replace(wish.begin(), wish.end(), '-', '_');
    return wish;
}

std::string languagePart(const std::string& locale) { return locale.substr(0, locale.find('_')); }

bool isSourceLocale(const std::string& locale) { return locale == "C" || locale == "POSIX"; }

} // namespace

// "" stands both for English and for no match, so a caller that must tell them apart has to test
// for "en" itself, as chooseLanguage does.
std::string matchLanguage(const std::string& wish, const std::vector<std::string>& available) {
    std::string locale = bareLocale(wish);
    if (locale.empty() || isSourceLocale(locale) || languagePart(locale) == "en") return "";
    if (std::find(available.begin(), available.end(), locale) != available.end()) return locale;
    std::string language = languagePart(locale);
    if (std::find(available.begin(), available.end(), language) != available.end()) return language;
    // The first code in the list's order wins: "pt" against "pt_PT", "pt_BR" gives "pt_PT".
    for (const std::string& code : available) {
        if (languagePart(code) == language) return code;
    }
    return "";
}

std::string chooseLanguage(const LanguageEnvironment& environment, const std::vector<std::string>& available) {
    const std::string& messages = !environment.lcAll.empty()        ? environment.lcAll
                                  : !environment.lcMessages.empty() ? environment.lcMessages
                                                                    : environment.lang;
    if (messages.empty() || isSourceLocale(bareLocale(messages))) return "";
    std::string wishes = environment.language;
    for (std::size_t start = 0; start <= wishes.size();) {
        // Without a further colon the wish runs to the end, and start then passes the size and
        // ends the loop.
        const std::size_t end = std::min(wishes.find(':', start), wishes.size());
        const std::string wish = wishes.substr(start, end - start);
        // English named in the list is a choice too, not a wish to skip.
        if (!wish.empty() && (languagePart(bareLocale(wish)) == "en" || !matchLanguage(wish, available).empty()))
            return matchLanguage(wish, available);
        start = end + 1;
    }
    return matchLanguage(messages, available);
}

} // namespace merlonia
