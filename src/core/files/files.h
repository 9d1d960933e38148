#pragma once
// File access as the game needs it: names matched without regard to letter
// case, fixed-length records, one byte per character (Latin-1). How a file
// is opened, bounded and replaced safely is file_io.h.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/files/file_io.h"

namespace merlonia {

namespace fs = std::filesystem;

// The folder holding the running executable.
fs::path programFolder();

// Names compared as the game compares them: ASCII letter case ignored.
bool equalsIgnoringCase(const std::string& a, const std::string& b);

// The entry of folder whose name equals name ignoring ASCII letter case; when
// none exists, folder / name (where a new file of that name would go).
fs::path findFile(const fs::path& folder, const std::string& name);

// Size in bytes of an existing regular file; nullopt when it does not exist.
std::optional<std::uintmax_t> fileLength(const fs::path& file);

// Record n (1-based) of a file of fixed-length records, always length bytes:
// bytes past the end of the file read as fill. A missing file is created
// empty first, as record access does (see CreateMode). Throws FileError (a
// std::system_error) when the file is not a regular file or cannot be created
// or read.
std::string readRecord(const fs::path& file, std::size_t length, int n, CreateMode create = CreateMode::Shared,
                       char fill = '\0');

// Text fields hold one byte per character in Latin-1; a character outside it
// is stored as '?'.
std::string utf8ToLatin1(const std::string& utf8);
std::string latin1ToUtf8(const std::string& latin1);

// A field of width bytes: the text left-aligned, cut to width, space-padded.
std::string padField(const std::string& latin1, std::size_t width);

// Removes leading and trailing spaces (only spaces: zero bytes stay).
std::string trimSpaces(const std::string& text);

// ASCII upper case: the game's names are shown in capitals as typed.
std::string toUpperAscii(const std::string& text);

// The picture files of a folder: names ending ".jpg", ".gif" or ".bmp" in any
// letter case, hidden files left out, sorted by name ignoring letter case.
// nullopt when the folder does not exist.
std::optional<std::vector<std::string>> listPictures(const fs::path& folder);

// A sentence that names folder and the system's reason when the folder is
// there but its list of files cannot be read (no right to read it); empty
// otherwise. An unreadable folder lists no pictures, which alone would look
// like an empty one.
std::string unreadableFolderText(const fs::path& folder);

} // namespace merlonia
