// The box a player reads when a file of the game cannot be written.
#include <cerrno>
#include <gtest/gtest.h>

#include "core/files/file_io.h"
#include "core/files/file_messages.h"

namespace merlonia::testing {
namespace {

// Compares whole messages, so a change to wording, punctuation or line break shows up here. The
// save message takes the folder and the file name from the path and picks its advice by error
// code. An error that brings its own explanation is shown in those words, and a folder that cannot
// be made gets a message of its own.
TEST(FileMessages, NameTheFolderTheReasonAndWhatToDo) {
    struct Case {
        int error;
        const char* text;
    };
    // Three codes have advice of their own; EISDIR stands for the rest and gets a general
    // sentence.
    const Case cases[] = {
        {EACCES, "Merlonia cannot save the high scores in /games/merlonia: permission denied.\r"
                 "Give your user the right to write Scores.log in that folder. The game goes on."},
        {ENOSPC, "Merlonia cannot save the high scores in /games/merlonia: no space left on device.\r"
                 "Free some space on that disk for Scores.log. The game goes on."},
        {EROFS, "Merlonia cannot save the high scores in /games/merlonia: read-only file system.\r"
                "That disk is read-only, so Scores.log cannot be written there. The game goes on."},
        {EISDIR, "Merlonia cannot save the high scores in /games/merlonia: is a directory.\r"
                 "Scores.log could not be written there. The game goes on."},
    };
    for (const Case& c : cases) {
        // The error's own text names a temporary file. The player must not see it, and only the
        // code's reason appears, in lower case.
        const std::system_error error(c.error, std::generic_category(), "create /games/merlonia/Scores.log.tmp");
        EXPECT_EQ(cannotSaveMessage(Saved::HighScores, "/games/merlonia/Scores.log", error), c.text);
    }
}

TEST(FileMessages, AFileTheGameRefusesIsNamedWithWhatIsWrongWithIt) {
    // A FileError's text is already a full sentence naming the file, so it replaces the folder and
    // reason, and neither the EPERM wording nor any advice is added.
    const FileError link(EPERM, "The file /games/merlonia/Scores.log is a link that is not yours or leads to a file "
                                "that is not yours; Merlonia does not write through it.");
    EXPECT_EQ(cannotSaveMessage(Saved::HighScores, "/games/merlonia/Scores.log", link),
              "Merlonia cannot save the high scores. The file /games/merlonia/Scores.log is a link that is not yours "
              "or leads to a file that is not yours; Merlonia does not write through it.\rThe game goes on.");
}

TEST(FileMessages, AFolderThatCannotBeMadeSaysWhereToLook) {
    const std::system_error error(EACCES, std::generic_category(), "create");
    // The advice names the parent, .local/share, since that is where the right to write is
    // lacking.
    EXPECT_EQ(cannotCreateFolderMessage("/home/ada/.local/share/merlonia", error),
              "Merlonia cannot create its folder /home/ada/.local/share/merlonia: permission denied.\r"
              "It keeps your high scores and your password there.\r"
              "Make sure you may write in /home/ada/.local/share, then start Merlonia again.");
}

} // namespace
} // namespace merlonia::testing
