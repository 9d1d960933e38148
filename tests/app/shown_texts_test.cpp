// Every English text the windows, boxes, tooltips, accessible names, the help
// and the command line show, against a table kept beside this test: a change
// to any of them, however small, shows as a row that came or went. The table
// is written anew with MERLONIA_WRITE_SHOWN_TEXTS=<file>; look at the
// difference before taking it.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "adapters/qt/catalogue.h"
#include "app/command_line.h"
#include "app/shown_texts_tour.h"
#include "core/files/file_messages.h"
#include "core/game/shared_state.h"
#include "core/menu/menu_load.h"
#include "core/menu/menu_session.h"
#include "core/pictures/picture_messages.h"
#include "core/pictures/picture_tour.h"
#include "core/stats/stats_recorder.h"
#include "core/stats/stats_report.h"
#include "core/stats/stats_reset.h"
#include "fakes/fake_program.h"
#include "fakes/find_control.h"
#include "fakes/flow_wait.h"
#include "fakes/program_folder.h"
#include "fakes/shown_texts.h"
#include "fakes/temp_folder.h"
#include "ui/about/about_window.h"
#include "ui/gamble/hilo_window.h"
#include "ui/game/merlon_window.h"
#include "ui/menu/help_window.h"
#include "ui/menu/menu_window.h"
#include "ui/screens/message_screen.h"
#include "ui/stats/stats_keys.h"
#include "ui/stats/stats_window.h"
#include "ui/stats/threaded_stats.h"
#include "ui/tour/zephtour.h"

#ifndef MERLONIA_SHOWN_TEXTS_TABLE
#error "the table's path comes from the build"
#endif

namespace merlonia::testing {

std::string joined(const std::set<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

TEST(ShownTextsTest, EveryEnglishTextIsTheOneInTheTable) {
    std::set<std::string> rows = ShownTextsTour().run();
    rows.merge(messageTexts());
    const std::string now = joined(rows);
    if (const char* out = std::getenv("MERLONIA_WRITE_SHOWN_TEXTS")) std::ofstream(out, std::ios::binary) << now;

    std::ifstream in(MERLONIA_SHOWN_TEXTS_TABLE, std::ios::binary);
    std::stringstream table;
    table << in.rdbuf();
    std::set<std::string> kept;
    for (std::string line; std::getline(table, line);) kept.insert(line);
    std::string gone;
    std::string came;
    for (const std::string& row : kept) {
        if (!rows.count(row)) gone += "  - " + row + "\n";
    }
    for (const std::string& row : rows) {
        if (!kept.count(row)) came += "  + " + row + "\n";
    }
    EXPECT_TRUE(gone.empty() && came.empty())
        << "texts no longer shown:\n"
        << gone << "texts new:\n"
        << came
        << "(a text changed on purpose: MERLONIA_WRITE_SHOWN_TEXTS=<file> writes the "
           "table anew)";
}

} // namespace merlonia::testing

namespace merlonia::testing {

// The help window shows the help's titles and paragraphs through the
// catalogue; lupdate finds them in a source made from the help the build
// writes. A change to the help shows here until that source is made anew.
std::string helpTextsSource(const HelpFile& help) {
    std::string text =
        "// The help's titles and paragraphs, for lupdate: the help window shows each one\n"
        "// through the catalogue (context \"Help\"). Made from the help the build writes by\n"
        "// shown_texts_test; MERLONIA_WRITE_HELP_TEXTS=<this file> makes it anew. Not compiled.\n"
        "#include <QtGlobal>\n\n// clang-format off\n[[maybe_unused]] static const char* const kHelpTexts[] = {\n";
    std::set<std::string> seen;
    const auto add = [&](const std::string& source) {
        if (!seen.insert(source).second) return;
        std::string quoted;
        for (const char c : source) {
            if (c == '\\' || c == '"') quoted += '\\';
            quoted += c;
        }
        text += "    QT_TRANSLATE_NOOP(\"Help\", \"" + quoted + "\"),\n";
    };
    for (const HelpTopic& topic : help.topics) {
        add(topic.title);
        for (const std::string& paragraph : topic.paragraphs) add(paragraph);
    }
    return text + "};\n// clang-format on\n";
}

TEST(ShownTextsTest, TheHelpsTextsAreTheCataloguesSources) {
    const char* assets = std::getenv("MERLONIA_ASSETS");
    ASSERT_NE(assets, nullptr);
    const HelpFile help = readHelpFile(std::string(assets) + "/Photavo.hlp");
    ASSERT_EQ(help.status, HelpStatus::Ok);
    const std::string made = helpTextsSource(help);
    if (const char* out = std::getenv("MERLONIA_WRITE_HELP_TEXTS")) std::ofstream(out, std::ios::binary) << made;
    std::ifstream in(MERLONIA_HELP_TEXTS_SOURCE, std::ios::binary);
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), made) << "the help changed: MERLONIA_WRITE_HELP_TEXTS=" MERLONIA_HELP_TEXTS_SOURCE
                                   " makes its catalogue source anew; then update the translations";
}

} // namespace merlonia::testing

namespace merlonia::testing {

// The mark the pseudo catalogue puts before every text it translates.
const QString kMark = QStringLiteral("\u2039");

// The rows whose text a player would read untranslated: texts with no mark
// that are not the player's own (the names typed and the picture show's
// title from name.log), not the game's name and not bare numbers.
std::vector<std::string> unmarkedTexts(const std::set<std::string>& rows) {
    std::vector<std::string> unmarked;
    for (const std::string& row : rows) {
        const std::size_t what = row.find(" | ");
        const std::size_t text = row.find(" | ", what + 3);
        const QString shown = QString::fromStdString(row.substr(text + 3));
        if (shown.contains(kMark) || !std::any_of(shown.begin(), shown.end(), [](QChar c) { return c.isLetter(); }))
            continue;
        if (shown == QLatin1String("Merlonia") || shown.contains(QLatin1String("Ada")) ||
            shown.contains(QLatin1String("ADA")))
            continue;
        unmarked.push_back(row);
    }
    return unmarked;
}

TEST(PseudoLanguageTest, EveryTextOfEveryWindowBoxAndTooltipWentThroughTheCatalogue) {
    installCatalogueFile(MERLONIA_PSEUDO_CATALOGUE);
    std::set<std::string> rows = ShownTextsTour().run();
    rows.merge(messageTexts());
    installLanguage("");
    ASSERT_GT(rows.size(), 300u);
    std::string list;
    for (const std::string& row : unmarkedTexts(rows)) list += "  " + row + "\n";
    EXPECT_TRUE(list.empty()) << "shown without going through the catalogue:\n" << list;
}

TEST(PseudoLanguageTest, AHandMadeTextIsListed) {
    QWidget window;
    window.setObjectName(QStringLiteral("Window"));
    auto* made = new QLabel(QStringLiteral("Made by hand"), &window);
    made->setObjectName(QStringLiteral("LbMade"));
    auto* translated = new QLabel(kMark + QStringLiteral("Through the catalogue"), &window);
    translated->setObjectName(QStringLiteral("LbTranslated"));
    auto* number = new QLabel(QStringLiteral("2,500"), &window);
    number->setObjectName(QStringLiteral("LbNumber"));
    ShownTexts texts;
    texts.window(&window);
    EXPECT_EQ(unmarkedTexts(texts.rows), std::vector<std::string>{"Window | LbMade.text | Made by hand"});
}

} // namespace merlonia::testing
