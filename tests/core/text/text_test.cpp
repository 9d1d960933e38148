// Which catalogue a desktop's environment picks, and the core's own half of
// the texts: placeholders filled in one pass, box lines, the player's
// thousands separator.
#include <gtest/gtest.h>

#include "core/text/language_choice.h"
#include "core/text/translate.h"

namespace merlonia {
namespace {

const std::vector<std::string> kShipped = {"de", "es", "fr", "it", "nl", "pl", "pt_BR", "sv"};

TEST(LanguageChoice, FollowsTheEnvironmentAsGettextDoes) {
    struct Case {
        LanguageEnvironment environment;
        const char* chosen;
    };
    const Case cases[] = {
        {{"", "", "", "de_DE.UTF-8"}, "de"},
        {{"", "", "", "de_AT.UTF-8"}, "de"}, // the language without its country
        {{"", "", "", "pt_BR.UTF-8"}, "pt_BR"},
        {{"", "", "", "pt_PT.UTF-8"}, "pt_BR"}, // the one form of the language there is
        {{"", "", "", "sv_SE.UTF-8@euro"}, "sv"},
        {{"", "", "", "C"}, ""},
        {{"", "", "", "C.UTF-8"}, ""},
        {{"", "", "", ""}, ""},
        {{"", "", "", "ja_JP.UTF-8"}, ""},                         // nothing the game speaks: English
        {{"", "fr_FR.UTF-8", "it_IT.UTF-8", "de_DE.UTF-8"}, "fr"}, // LC_ALL first
        {{"", "", "it_IT.UTF-8", "de_DE.UTF-8"}, "it"},            // then LC_MESSAGES
        {{"nl:de", "", "", "de_DE.UTF-8"}, "nl"},                  // LANGUAGE before them
        {{"ja:pl_PL:de", "", "", "de_DE.UTF-8"}, "pl"},            // its first wish the game speaks
        {{"en_GB:de", "", "", "de_DE.UTF-8"}, ""},                 // English asked for first
        {{"ja", "", "", "es_ES.UTF-8"}, "es"},                     // no wish spoken: the locale
        {{"de", "", "", "C"}, ""},                                 // LANGUAGE is ignored under C
        {{"de", "", "", ""}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chooseLanguage(c.environment, kShipped), c.chosen)
            << c.environment.language << " / " << c.environment.lcAll << " / " << c.environment.lcMessages << " / "
            << c.environment.lang;
    }
}

TEST(TranslatedTexts, PlaceholdersFillInOnePassAndLinesBreakAsTheGameBreaksThem) {
    EXPECT_EQ(arg("%1 of %2", {"Seven", "Hearts"}), "Seven of Hearts");
    EXPECT_EQ(arg("%2 %1", {"Sieben", "Herz"}), "Herz Sieben");
    // A value that holds a placeholder stays as it is.
    EXPECT_EQ(arg("%1 / %2", {"%2", "x"}), "%2 / x");
    EXPECT_EQ(arg("to watch %1's pictures click on the '%1' button", {"Ada"}),
              "to watch Ada's pictures click on the 'Ada' button");
    EXPECT_EQ(arg("100%", {}), "100%");
    EXPECT_EQ(arg("%3 missing", {"a"}), "%3 missing");
    EXPECT_EQ(boxLines("one\ntwo\nthree"), "one\rtwo\rthree");
}

std::string germanNumbers(const char* context, const char* source, const char*, int n) {
    if (std::string(context) == "Number" && std::string(source) == ",") return ".";
    std::string text = source;
    if (n >= 0 && text.find("%n") != std::string::npos) text.replace(text.find("%n"), 2, std::to_string(n));
    return text;
}

TEST(TranslatedTexts, WithoutACatalogueTheSourceIsTheTextAndACatalogueGivesTheSeparator) {
    setTranslator(nullptr);
    EXPECT_EQ(translate("Merlon", "%n CARDS LEFT", nullptr, 25), "25 CARDS LEFT");
    EXPECT_EQ(localNumber("1,234,567"), "1,234,567");
    setTranslator(&germanNumbers);
    EXPECT_EQ(localNumber("1,234,567"), "1.234.567");
    EXPECT_EQ(localNumber("2,500"), "2.500");
    setTranslator(nullptr);
}

} // namespace
} // namespace merlonia
