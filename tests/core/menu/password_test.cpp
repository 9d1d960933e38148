// The password of the Erase High Scores button: Inf.log, the first start and
// the Password button's dialogs.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "core/menu/menu_test_support.h"
#include "core/menu/password.h"

namespace merlonia::testing {
namespace {

using Shown = std::vector<std::string>;

// The carriage returns are the line breaks of the dialog and part of the expected text.
const std::string kQuestion = "You need to enter a password.\rbefore you can play Merlonia.\rThis password will be "
                              "used to\renable the 'Erase High Scores'\rbutton.\rWould you like to do this now?";

// Builds the 48 bytes of an Inf.log: the password field takes bytes 18 to 27, and the rest is
// zero. The field must be exactly ten characters, padded with spaces by the caller, because
// replace would otherwise change the length of the record.
std::string record(const std::string& field) {
    std::string bytes(48, '\0');
    bytes.replace(18, 10, field);
    return bytes;
}

// Keeps the permission bits and drops the file type. If stat fails, the zeroed struct gives 0, so
// a missing file cannot pass for one with mode 0600.
unsigned modeOf(const std::filesystem::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_mode & 0777;
}

// The answers and inputs are queues that the fake dialogs use up in order. In the answers 6
// accepts and 7 declines.
struct FirstStartCase {
    const char* name;
    std::deque<int> answers;
    std::deque<std::string> inputs;
    StartupCheck outcome;
    Shown shown;
    std::string file; // Inf.log afterwards
};

class FirstStartTest : public ::testing::TestWithParam<FirstStartCase> {};

// Runs the start with no Inf.log in the folder, so the first dialog has to be the question. A
// refused or cancelled entry leads back to that question, and the loop ends with a stored password
// or a declined question.
TEST_P(FirstStartTest, AsksUntilAPasswordIsStoredOrThePlayerDeclines) {
    const auto& c = GetParam();
    TempFolder folder;
    FakeDialogs dialogs;
    FakeProgramEnd end;
    MenuSession state;
    dialogs.answers = c.answers;
    dialogs.inputs = c.inputs;

    EXPECT_EQ(runPasswordStartupCheck(folder.path(), state, dialogs, end), c.outcome);
    EXPECT_EQ(dialogs.shown, c.shown);
    expectPasswordBoxes(dialogs);
    EXPECT_EQ(dialogs.texts.front(), kQuestion);
    // Counting the calls also catches a program end that is requested twice.
    EXPECT_EQ(end.calls, c.outcome == StartupCheck::ProgramEnded ? 1 : 0);
    EXPECT_EQ(folder.read("Inf.log"), c.file);
    // Holds for a declined start too: Inf.log then exists, empty, and already with the tight mode.
    EXPECT_EQ(modeOf(folder.path() / "Inf.log"), 0600u);
    for (const Icon icon : dialogs.icons) EXPECT_EQ(icon, Icon::None);
    if (c.outcome == StartupCheck::PasswordStored) {
        // The last input of a row is the accepted one. The outcome has to be tested first, because
        // the declining row has no inputs and back() on an empty queue is undefined.
        EXPECT_EQ(state.strPassword, c.inputs.back());
    }
}

// One round of the loop, the question and then the entry box. The fake records the title of an
// input box with "input: " in front.
const Shown kAsk{"Password", "input: Password Entry"};
// Joins dialog sequences so that the rows read as a course of events. The left side is taken by
// value and extended, which leaves constants such as kAsk unchanged.
Shown operator+(Shown a, const Shown& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// In ATrailingSpaceIsRefused the first 6 opens the box, "abc " is refused under the title
// Merlonia, the question returns and 7 ends the program with an empty file. The row names become
// test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstStartTest,
    ::testing::Values(
        FirstStartCase{
            "DecliningEndsTheProgramAndLeavesInfLogEmpty", {7}, {}, StartupCheck::ProgramEnded, {"Password"}, ""},
        FirstStartCase{"ExactlyTenCharactersFillTheField",
                       {6},
                       {"Abcdefghi!"},
                       StartupCheck::PasswordStored,
                       kAsk,
                       record("Abcdefghi!")},
        FirstStartCase{
            "AShortPasswordIsPaddedWithSpaces", {6}, {"a b"}, StartupCheck::PasswordStored, kAsk, record("a b       ")},
        FirstStartCase{"ALeadingSpaceIsRefusedAndTheQuestionComesAgain",
                       {6, 6},
                       {" abc", "abc"},
                       StartupCheck::PasswordStored,
                       kAsk + Shown{"Merlonia"} + kAsk,
                       record("abc       ")},
        FirstStartCase{"ATrailingSpaceIsRefused",
                       {6, 7},
                       {"abc "},
                       StartupCheck::ProgramEnded,
                       kAsk + Shown{"Merlonia", "Password"},
                       ""},
        FirstStartCase{"ElevenCharactersAreRefused",
                       {6, 6},
                       {"Abcdefghijk", "Abcdefghij"},
                       StartupCheck::PasswordStored,
                       kAsk + Shown{"Merlonia"} + kAsk,
                       record("Abcdefghij")},
        FirstStartCase{"CancelAsksAgainWithoutAMessage",
                       {6, 6},
                       {"", "x"},
                       StartupCheck::PasswordStored,
                       kAsk + kAsk,
                       record("x         ")}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PasswordStartUp, TheRefusalsSayWhyInTheProgramsName) {
    TempFolder folder;
    FakeDialogs dialogs;
    FakeProgramEnd end;
    MenuSession state;
    // The texts include the prompts of the input boxes, so a round with a refusal adds three:
    // question, prompt, refusal. The refusals therefore stand at 2 and 5, and the final 7 declines
    // the third question.
    dialogs.answers = {6, 6, 7};
    dialogs.inputs = {"abc ", "12345678901"};
    runPasswordStartupCheck(folder.path(), state, dialogs, end);
    EXPECT_EQ(dialogs.texts[1], "Enter your password (max. 10 characters)");
    EXPECT_EQ(dialogs.texts[2], "Leading or trailing spaces are not allowed");
    EXPECT_EQ(dialogs.texts[5], "Password cannot have more then 10 characters!");
}

// Outer spaces of the field are trimmed and inner ones kept, so "  Se cret " becomes "Se cret". No
// answers are queued, since no dialog is due.
TEST(PasswordStartUp, AStoredPasswordIsReadWithoutAQuestionAtEveryActivation) {
    TempFolder folder;
    folder.write("INF.LOG", record("  Se cret "));
    FakeDialogs dialogs;
    FakeProgramEnd end;
    MenuSession state;
    EXPECT_EQ(runPasswordStartupCheck(folder.path(), state, dialogs, end), StartupCheck::PasswordStored);
    EXPECT_EQ(state.strPassword, "Se cret");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(PasswordStartUp, AnInfLogThatCannotBeReadEndsTheActivationWithTheSystemsWords) {
    TempFolder folder;
    // A directory under the file's name makes the read fail. This has to be told apart from a
    // missing file, which would bring the question instead.
    std::filesystem::create_directory(folder.path() / "Inf.log");
    FakeDialogs dialogs;
    FakeProgramEnd end;
    MenuSession state;
    EXPECT_EQ(runPasswordStartupCheck(folder.path(), state, dialogs, end), StartupCheck::Failed);
    ASSERT_EQ(dialogs.shown, Shown{"Merlonia"});
    EXPECT_NE(dialogs.texts[0].find("Inf.log"), std::string::npos);
    EXPECT_FALSE(end.ended());
}

// The field ends after 18 + 10 = 28 bytes. A file of 27 bytes has lost the tenth character, even
// if that was a padding space, and counts as holding no password; a file of 28 bytes is enough.
TEST(PasswordStartUp, ADamagedInfLogAsksForANewPasswordAndAWideModeIsTightened) {
    struct Case {
        const char* what;
        std::string bytes;
        bool asks; // the first-password question comes
        std::string password;
    };
    const Case cases[] = {
        // Cut inside the password field: what is left is not the password.
        {"cut to 1 byte", std::string(1, '\0'), true, ""},
        {"cut to 20 bytes", record("Secret    ").substr(0, 20), true, ""},
        {"cut to 27 bytes", record("Secret    ").substr(0, 27), true, ""},
        {"ten spaces stored", record("          "), true, ""},
        // The field whole, the reserved bytes after it missing: still the password.
        {"cut to 28 bytes", record("Secret    ").substr(0, 28), false, "Secret"},
        {"whole", record("Secret    "), false, "Secret"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        // Written readable for group and others, so that the later check for 0600 shows the mode
        // being tightened, also in the rows where the password is kept and no new one is saved.
        folder.write("Inf.log", c.bytes, 0644);
        FakeDialogs dialogs;
        FakeProgramEnd end;
        MenuSession state;
        // Queued for all rows; where the stored password is good, the answer and the input stay
        // unused.
        dialogs.answers = {6};
        dialogs.inputs = {"Fresh"};
        EXPECT_EQ(runPasswordStartupCheck(folder.path(), state, dialogs, end), StartupCheck::PasswordStored);
        EXPECT_EQ(modeOf(folder.path() / "Inf.log"), 0600u);
        EXPECT_EQ(!dialogs.shown.empty(), c.asks);
        EXPECT_EQ(state.strPassword, c.asks ? "Fresh" : c.password);
        // A usable file keeps its bytes: the one cut to 28 is not filled up to 48.
        EXPECT_EQ(folder.read("Inf.log"), c.asks ? record("Fresh     ") : c.bytes);
        // Zero bytes of a damaged record must not get into the password, where nobody could type
        // them.
        EXPECT_EQ(state.strPassword.find('\0'), std::string::npos);
    }
}

// A cancelled box gives an empty string, which equals the empty strPassword set here. Comparing
// the two alone would accept the cancel, so an empty entry has to be wrong in itself.
TEST(PasswordButton, CancelNeverAuthenticatesWhateverIsStored) {
    TempFolder folder;
    FakeDialogs dialogs;
    MenuSession state;
    state.strPassword = ""; // say, a file changed under the running game
    dialogs.answers = {7};
    dialogs.inputs = {""};
    EXPECT_EQ(runPasswordButton(folder.path(), state, dialogs), PasswordButtonResult::FocusStart);
    EXPECT_EQ(dialogs.shown, (Shown{"input: Password Entry", "Wrong Password"}));
}

// A row lists the whole conversation: the answers and entries fed in, and the dialogs, result and
// stored password that must come out.
struct ButtonCase {
    const char* name;
    std::deque<int> answers;
    std::deque<std::string> inputs;
    PasswordButtonResult result;
    Shown shown;
    std::string password; // stored afterwards, in the file and in strPassword
};

class PasswordButtonTest : public ::testing::TestWithParam<ButtonCase> {};

// The file and strPassword start with the same password, as they would after a normal start, and
// must agree again at the end whether or not it was changed.
TEST_P(PasswordButtonTest, ChecksThePasswordThenEnablesErasingOrChangesIt) {
    const auto& c = GetParam();
    TempFolder folder;
    folder.write("Inf.log", record("Secret    "));
    FakeDialogs dialogs;
    MenuSession state;
    state.strPassword = "Secret";
    dialogs.answers = c.answers;
    dialogs.inputs = c.inputs;

    EXPECT_EQ(runPasswordButton(folder.path(), state, dialogs), c.result);
    EXPECT_EQ(dialogs.shown, c.shown);
    expectPasswordBoxes(dialogs);
    EXPECT_EQ(state.strPassword, c.password);
    // Pads the expected password to the ten characters of the field: "Ab" becomes "Ab" and eight
    // spaces.
    EXPECT_EQ(folder.read("Inf.log"), record((c.password + "          ").substr(0, 10)));
    // Empty queues show that no expected question was skipped.
    EXPECT_TRUE(dialogs.answers.empty());
    EXPECT_TRUE(dialogs.inputs.empty());
}

const Shown kEnter{"input: Password Entry"};
// The way to the new password box: right password, 7 to enabling the erase button, 6 to changing
// the password. It is built from kEnter, which must stay defined above it because such constants
// are initialised in the order they stand in the file.
const Shown kRight = kEnter + Shown{"Orvanel", "Change Password", "input: New Password Entry"};

// Accepting the erase offer returns at once, without the offer to change the password. A refused
// new password goes back to the box for the old one: after "new " the player enters "Secret" again
// and declines both offers with 7, 7, which leaves "Secret" stored.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordButtonTest,
    ::testing::Values(
        ButtonCase{"AnotherLetterCaseIsWrong",
                   {7},
                   {"secret"},
                   PasswordButtonResult::FocusStart,
                   kEnter + Shown{"Wrong Password"},
                   "Secret"},
        ButtonCase{"CancelIsWrongAndTryingAgainWorks",
                   {6, 6},
                   {"", "Secret"},
                   PasswordButtonResult::EnableEraseFocus,
                   kEnter + Shown{"Wrong Password"} + kEnter + Shown{"Orvanel"},
                   "Secret"},
        ButtonCase{"DecliningBothOffersChangesNothing",
                   {7, 7},
                   {"Secret"},
                   PasswordButtonResult::FocusStart,
                   kEnter + Shown{"Orvanel", "Change Password"},
                   "Secret"},
        ButtonCase{"ANewPasswordIsStored", {7, 6}, {"Secret", "Ab"}, PasswordButtonResult::FocusStart, kRight, "Ab"},
        ButtonCase{"ANewPasswordWithATrailingSpaceAsksForTheOldOneAgain",
                   {7, 6, 7, 7},
                   {"Secret", "new ", "Secret"},
                   PasswordButtonResult::FocusStart,
                   kRight + Shown{"Merlonia"} + kEnter + Shown{"Orvanel", "Change Password"},
                   "Secret"},
        ButtonCase{"AnEmptyNewPasswordStartsOverSilently",
                   {7, 6, 7},
                   {"Secret", "", "wrong"},
                   PasswordButtonResult::FocusStart,
                   kRight + kEnter + Shown{"Wrong Password"},
                   "Secret"},
        ButtonCase{"ANewPasswordOfElevenCharactersIsRefused",
                   {7, 6, 6},
                   {"Secret", "12345678901", "Secret"},
                   PasswordButtonResult::EnableEraseFocus,
                   kRight + Shown{"Merlonia"} + kEnter + Shown{"Orvanel"},
                   "Secret"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PasswordButton, TheQuestionsReadAsTheGameAsksThem) {
    TempFolder folder;
    FakeDialogs dialogs;
    MenuSession state;
    state.strPassword = "Secret";
    // The course is: "x" is wrong, 6 tries again, "Secret" is right, 7 declines erasing, 6 asks
    // for a change, the eleven characters are refused, "y" is wrong and 7 gives up. No Inf.log is
    // written here, so the entry is checked against strPassword.
    dialogs.answers = {6, 7, 6, 7};
    dialogs.inputs = {"x", "Secret", "1234567890x", "y"};
    runPasswordButton(folder.path(), state, dialogs);
    EXPECT_EQ(
        dialogs.texts,
        (std::vector<std::string>{
            "Enter your password", "You entered a wrong password.\rWould you like to try again?", "Enter your password",
            "Would you like to enable\rthe 'Erase High Scores' button?", "Would you like to change your password",
            "Enter your new password (max. 10 characters)", "Password cannot have more then 10 characters!",
            "Enter your password", "You entered a wrong password.\rWould you like to try again?"}));
    // strEntry takes the dialog answers as well as the typed text, so the closing 7 has replaced
    // the "y".
    EXPECT_EQ(state.strEntry, "7") << "the last answer, as its code";
}

// strPassword may change only once the file is written; otherwise the running game would accept a
// password that the next start does not know.
TEST(PasswordButton, AFailedWriteKeepsTheStoredPassword) {
    TempFolder folder;
    folder.write("Inf.log", record("Secret    "));
    // A save refuses to create a file through a dangling link.
    std::filesystem::remove(folder.path() / "Inf.log");
    // The link's target does not exist, so a save that followed the link would create gone.log.
    std::filesystem::create_symlink(folder.path() / "gone.log", folder.path() / "Inf.log");
    FakeDialogs dialogs;
    MenuSession state;
    state.strPassword = "Secret";
    dialogs.answers = {7, 6};
    dialogs.inputs = {"Secret", "Other"};
    EXPECT_EQ(runPasswordButton(folder.path(), state, dialogs), PasswordButtonResult::FocusStart);
    EXPECT_EQ(dialogs.shown.back(), "Merlonia");
    EXPECT_NE(dialogs.texts.back().find("Inf.log"), std::string::npos);
    EXPECT_EQ(state.strPassword, "Secret");
    EXPECT_FALSE(folder.exists("gone.log"));
}

// The euro sign is not in Latin-1 and becomes "?", while é becomes the single byte E9. The
// ten-character limit and the padding count characters, not UTF-8 bytes: five characters get five
// spaces.
TEST(PasswordRules, ACharacterOutsideTheFilesCharacterSetIsStoredAndComparedAsAQuestionMark) {
    TempFolder folder;
    FakeDialogs dialogs;
    FakeProgramEnd end;
    MenuSession state;
    dialogs.answers = {6};
    dialogs.inputs = {"\xE2\x82\xAC"
                      "uro\xC3\xA9"}; // "€uroé"
    ASSERT_EQ(runPasswordStartupCheck(folder.path(), state, dialogs, end), StartupCheck::PasswordStored);
    EXPECT_EQ(folder.read("Inf.log"), record("?uro\xE9     "));
    // Read back at the next activation, the typed password still matches.
    MenuSession next;
    // A new session takes its password from the file alone. It equals the first session's, so
    // strPassword must already have held the "?" form right after the entry.
    runPasswordStartupCheck(folder.path(), next, dialogs, end);
    EXPECT_EQ(next.strPassword, state.strPassword);
}

// What counts is that no scores are left, so the second call succeeds with nothing to delete.
TEST(EraseHighScores, DeletesTheScoresFileAndAMissingOneCountsAsErased) {
    TempFolder folder;
    folder.write("Scores.log", std::string(240, 'x'));
    EXPECT_EQ(eraseHighScores(folder.path()), EraseResult::Erased);
    EXPECT_FALSE(folder.exists("Scores.log"));
    EXPECT_EQ(eraseHighScores(folder.path()), EraseResult::Erased);

    // A directory that is not empty cannot be removed by a plain delete, which forces the failure.
    // Its lower-case name must still be taken for the scores file.
    std::filesystem::create_directories(folder.path() / "scores.log" / "in the way");
    EXPECT_EQ(eraseHighScores(folder.path()), EraseResult::Failed);
}

} // namespace
} // namespace merlonia::testing
