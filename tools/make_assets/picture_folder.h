#pragma once
// The picture tour's folder: the landscapes in mixed formats and sizes, each
// with its information file.
#include <filesystem>

namespace merlonia::assets {

// Writes the pictures and their ".log" stories into folder (created as
// needed). Returns false when a file cannot be written.
bool writePictureFolder(const std::filesystem::path& folder);

} // namespace merlonia::assets
