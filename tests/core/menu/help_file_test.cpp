// Photavo.hlp as the help window reads it.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sys/stat.h>

#include "core/menu/help_file.h"
#include "core/menu/menu_test_support.h"
#include "help_text.h"

namespace merlonia::testing {
namespace {

TEST(HelpFile, TopicsHoldParagraphsAndLinks) {
    const HelpFile help = parseHelpText("MERLONIA HELP\r\n"
                                        "@topic 1 Contents\n"
                                        "First line\n"
                                        "continues here.\n"
                                        "\n"
                                        "\n"
                                        "Second paragraph.\n"
                                        "@see 7\n"
                                        "@topic 7 Keys and more\n"
                                        "F1 opens the help.\n"
                                        "@see 1\n");
    // ASSERT rather than EXPECT: the lines below index topics, which is empty when parsing fails.
    ASSERT_EQ(help.status, HelpStatus::Ok) << help.problem;
    ASSERT_EQ(help.topics.size(), 2u);
    const HelpTopic& contents = help.topics[0];
    EXPECT_EQ(contents.number, 1);
    EXPECT_EQ(contents.title, "Contents");
    // Lines next to each other join with one space, and the two blank lines make one break, not an
    // empty paragraph. The header's CRLF ending is accepted beside plain LF.
    EXPECT_EQ(contents.paragraphs, (std::vector<std::string>{"First line continues here.", "Second paragraph."}));
    EXPECT_EQ(contents.links, std::vector<int>{7});
    ASSERT_NE(help.find(7), nullptr);
    EXPECT_EQ(help.find(7)->title, "Keys and more");
    EXPECT_EQ(help.find(7)->links, std::vector<int>{1});
    EXPECT_EQ(help.find(2), nullptr);
}

TEST(HelpFile, ADamagedFileSaysSoInsteadOfShowingHalfATopic) {
    const std::vector<std::pair<const char*, std::string>> cases{
        {"empty", ""},
        {"another header", "HELP\n@topic 1 A\ntext\n"},
        {"no topic", "MERLONIA HELP\n\n"},
        {"text before the first topic", "MERLONIA HELP\nstray\n@topic 1 A\n"},
        {"topic without a number", "MERLONIA HELP\n@topic One\n"},
        {"topic number zero", "MERLONIA HELP\n@topic 0 Zero\n"},
        {"two topics of one number", "MERLONIA HELP\n@topic 1 A\n@topic 1 B\n"},
        {"link without a number", "MERLONIA HELP\n@topic 1 A\n@see\n"},
        {"link to a topic that is not there", "MERLONIA HELP\n@topic 1 A\n@see 2\n"},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        const HelpFile help = parseHelpText(text);
        EXPECT_EQ(help.status, HelpStatus::Malformed);
        EXPECT_FALSE(help.problem.empty());
        // Topics read before the fault are dropped as well: with two topics numbered 1, the first
        // is not kept.
        EXPECT_TRUE(help.topics.empty());
    }
}

TEST(HelpFile, AMissingFileIsToldApartFromADamagedOne) {
    TempFolder folder;
    EXPECT_EQ(readHelpFile(folder.path() / "Photavo.hlp").status, HelpStatus::Missing);
    // A topic with a title and no text is still a valid help file.
    folder.write("Photavo.hlp", "MERLONIA HELP\n@topic 1 A\n");
    EXPECT_EQ(readHelpFile(folder.path() / "Photavo.hlp").status, HelpStatus::Ok);
}

TEST(HelpFile, APipeADeviceOrAHugeFileIsRefusedWithAMessageNamingIt) {
    TempFolder folder;
    const auto file = folder.path() / "Photavo.hlp";
    struct Case {
        const char* what;
        // Making the file is put off until the loop runs, since all cases use the same path and it
        // must be cleared between them.
        std::function<void()> make;
        const char* says;
    };
    const Case cases[] = {
        {"a link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", file); }, "is a device"},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "is a named pipe"},
        {"a folder", [&] { std::filesystem::create_directory(file); }, "is a folder"},
        {"over 1 MB", [&] { folder.write("Photavo.hlp", "MERLONIA HELP\n" + std::string(kHelpMaxBytes, 'x')); },
         "is larger than the 1 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the link itself, not the device it points to, and does nothing on the first
        // pass, when the path is still free.
        std::filesystem::remove_all(file);
        c.make();
        const HelpFile help = readHelpFile(file);
        EXPECT_EQ(help.status, HelpStatus::Unreadable);
        // The message must hold the full path, a space and then the kind of file, in that order.
        EXPECT_NE(help.problem.find(file.string() + " " + c.says), std::string::npos) << help.problem;
    }
    // A help of just under the cap still reads.
    std::filesystem::remove_all(file);
    std::string text = "MERLONIA HELP\n@topic 1 A\n";
    // The header and topic lines take 25 bytes, so the filler brings the file to exactly
    // kHelpMaxBytes. The cap itself is therefore allowed, while the case above goes 14 bytes over
    // it.
    text += std::string(kHelpMaxBytes - text.size(), 'x');
    folder.write("Photavo.hlp", text);
    EXPECT_EQ(readHelpFile(file).status, HelpStatus::Ok);
}

TEST(HelpFile, TheGamesHelpReachesEveryTopicFromTopicOne) {
    const HelpFile help = parseHelpText(assets::helpText());
    ASSERT_EQ(help.status, HelpStatus::Ok) << help.problem;
    ASSERT_NE(help.find(1), nullptr);
    // Topic 1 counts as reached from the start, so a link back to it is not followed again.
    std::set<int> reached{1};
    std::vector<int> open{1};
    while (!open.empty()) {
        const int number = open.back();
        open.pop_back();
        // The result of find needs no null check here: a link to an absent topic would have made
        // the status Malformed, and topic 1 was checked above.
        for (const int link : help.find(number)->links) {
            // insert reports true only for a number not seen before, so topics that link to each
            // other, such as 1 to 7 and back, cannot keep the loop running.
            if (reached.insert(link).second) open.push_back(link);
        }
    }
    // Comparing sizes is enough, because topic numbers are unique and each link leads to an
    // existing topic. A smaller set means some topic cannot be reached by links.
    EXPECT_EQ(reached.size(), help.topics.size());
    for (const auto& topic : help.topics) EXPECT_FALSE(topic.paragraphs.empty()) << topic.title;
}

} // namespace
} // namespace merlonia::testing
