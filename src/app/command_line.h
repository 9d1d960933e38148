#pragma once
// The command line: --help, --version, --paths and --statistics answer and
// end the program before any window opens or any file is written; --game N
// and --daily choose the first game; anything else it does not know (a
// game number that is not one too) ends it with a message and exit code 2.
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

#include "core/files/data_folders.h"
#include "core/game/game_number.h"

namespace merlonia {

inline constexpr int kUsageExitCode = 2;

struct CommandLineOutcome {
    bool run = true;  // start the game
    int exitCode = 0; // when not run
    std::string out;  // for standard output
    std::string err;  // for standard error
    // --game N or --daily: the game the program starts with.
    std::optional<GameChoice> firstGame;
};

// arguments: as the program got them, its own name first. folders is asked
// only for --paths and --statistics.
CommandLineOutcome readCommandLine(const QStringList& arguments, const std::function<FolderChoice()>& folders);

} // namespace merlonia
