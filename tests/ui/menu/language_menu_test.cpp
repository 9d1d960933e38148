// The language a player speaks to the game: the start menu's right-click
// menu offers the desktop's and every language the game has, by its own
// name; the choice is kept for the next start, and wins over the desktop's.
#include <QAction>
#include <QMenu>
#include <QWidget>
#include <gtest/gtest.h>

#include "adapters/qt/catalogue.h"
#include "adapters/qt/preferences.h"
#include "core/stats/stats_report.h"
#include "core/text/translate.h"
#include "fakes/core_fakes.h"
#include "fakes/temp_folder.h"
#include "ui/menu/language_menu.h"

namespace merlonia::testing {
namespace {

// English speaks through its catalogue too (the tests' main installs it):
// one of a thing is said in the singular.
TEST(EnglishCatalogue, SaysOneInTheSingular) {
    const struct {
        const char* context;
        const char* source;
        const char* one;
    } cases[] = {
        {"BestLineWindow", "The deal as it was dealt, %n presses to come.",
         "The deal as it was dealt, 1 press to come."},
        {"Statistics", "%1 over %2 rounds measured", "%1 over %2 round measured"},
        {"Statistics", "%1 of %2 rounds played without a hint, %3", "%1 of %2 round played without a hint, %3"},
        {"Statistics", "%1 hints used", "%1 hint used"},
        {"Statistics", "%1 started, %2 finished, %3 rounds", "%1 started, %2 finished, %3 round"},
        {"StatsChart", "Chart of the last %n games: final scores from %1 to %2",
         "Chart of the last game: final scores from %1 to %2"},
        {"Merlon", "%n CARDS LEFT", "1 CARD LEFT"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(translate(c.context, c.source, nullptr, 1), c.one);
        EXPECT_NE(translate(c.context, c.source, nullptr, 2), c.one); // two keep the plural
    }
}

// Polish says one, a few and many apart (1, 22 and 5, 12 alike), and
// every count of the statistics' lines follows its own number.
TEST(PolishCatalogue, SaysOneAFewAndManyApart) {
    installLanguage("pl");
    Statistics stats;
    stats.totals.hintRounds = 22;
    stats.totals.hintsUsed = 1;
    stats.practice.gamesStarted = 12;
    stats.practice.roundsBy = {2, 3, 0}; // five rounds
    std::string hints, practice;
    for (const Figure& figure : statisticsFigures(stats)) {
        if (figure.name == "LbHints") hints = figure.value;
        if (figure.name == "LbPractice") practice = figure.value;
    }
    const std::string twelve = translate("Statistics", "%1 started, %2 finished, %3 rounds", nullptr, 12);
    const std::string two = translate("Statistics", "%1 started, %2 finished, %3 rounds", nullptr, 2);
    installLanguage("");
    EXPECT_EQ(hints, "22 z 22 rund zagranych bez podpowiedzi, 1 użyta podpowiedź");
    EXPECT_EQ(practice, "rozpoczęte 12, ukończone 0, 5 rund");
    EXPECT_EQ(twelve, "rozpoczęte %1, ukończone %2, %3 rund");
    EXPECT_EQ(two, "rozpoczęte %1, ukończone %2, %3 rundy");
}

TEST(LanguageMenu, OffersEveryLanguageByItsOwnNameAndKeepsTheChoiceForTheNextStart) {
    TempFolder folder;
    const QString file = QString::fromStdString((folder.path() / "merlonia.conf").string());
    Preferences preferences(file);
    FakeDialogs dialogs;
    QWidget window;
    LanguageMenu languages(preferences);
    languages.addMenuEntry(&window, dialogs);

    ASSERT_EQ(window.actions().size(), 1);
    QAction* entry = window.actions().front();
    EXPECT_EQ(entry->text().toStdString(), "Language");
    ASSERT_NE(entry->menu(), nullptr);
    std::vector<std::string> names;
    for (const QAction* action : entry->menu()->actions()) {
        if (!action->isSeparator()) names.push_back(action->text().toStdString());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"As the desktop", "English", "Deutsch", "Español", "Français",
                                               "Italiano", "Nederlands", "Polski", "Português (Brasil)", "Svenska"}));
    EXPECT_TRUE(entry->menu()->findChild<QAction*>(QStringLiteral("ActLanguage_desktop"))->isChecked());

    entry->menu()->findChild<QAction*>(QStringLiteral("ActLanguage_pl"))->trigger();
    EXPECT_EQ(Preferences(file).language(), "pl");
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "Merlonia speaks the language you chose from its next start.");
    entry->menu()->findChild<QAction*>(QStringLiteral("ActLanguage_desktop"))->trigger();
    EXPECT_EQ(Preferences(file).language(), "");
}

TEST(LanguageMenu, AChoiceWinsOverTheDesktopAndAnUnknownOneFollowsIt) {
    const LanguageEnvironment german{"", "", "", "de_AT.UTF-8"};
    EXPECT_EQ(languageToSpeak("", german), "de");
    EXPECT_EQ(languageToSpeak("sv", german), "sv");
    EXPECT_EQ(languageToSpeak("en", german), "");
    EXPECT_EQ(languageToSpeak("xx", german), "de");
    EXPECT_EQ(languageToSpeak("", {"", "", "", "C"}), "");
}

} // namespace
} // namespace merlonia::testing
