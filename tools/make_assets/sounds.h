#pragma once
// The game's sound effects, synthesized: nothing is recorded or downloaded.
#include <filesystem>

namespace merlonia::assets {

// Writes the nine wave files (PCM 16-bit mono, 22050 Hz) into folder.
// Returns false when a file cannot be written.
bool writeSounds(const std::filesystem::path& folder);

} // namespace merlonia::assets
