#pragma once
// What a player reads when a file of the game cannot be written: which
// folder, why in plain words, and what to do about it.
#include <filesystem>
#include <string>
#include <system_error>

namespace merlonia {

// What could not be saved.
enum class Saved { HighScores, HighRun, Password };

// "Merlonia cannot save <what> in <file's folder>: <reason>." followed, on a
// line of its own, by what the player can do about the file; lines joined
// with a carriage return.
std::string cannotSaveMessage(Saved what, const std::filesystem::path& file, const std::system_error& error);

// The same for the user's own folder that could not be made.
std::string cannotCreateFolderMessage(const std::filesystem::path& folder, const std::system_error& error);

} // namespace merlonia
