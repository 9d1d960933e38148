/*
 * Bridges the disk and the game's fixed-width Latin-1 text: it finds files whatever their letter
 * case, reads numbered records, converts and pads text, and lists a folder's pictures. Nothing
 * here keeps state between calls. Lookups and listings take an error code rather than throw, so a
 * failure ends in a fallback path, an empty optional or a shorter list. Case folding touches ASCII
 * letters only, and name lookup and picture sorting share it.
 */
#include "core/files/files.h"
#include "core/text/translate.h"

#include <algorithm>

namespace merlonia {

namespace {

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool endsWithIgnoringCase(const std::string& text, const std::string& suffix) {
    // The length test comes first, as the subtraction would wrap round for a text shorter than the
    // suffix.
    return text.size() >= suffix.size() && equalsIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

std::string lowerCopy(const std::string& s) {
    std::string out = s;
    std::transform(out.begin(), out.end(), out.begin(), lowerAscii);
    return out;
}

} // namespace

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

fs::path programFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Without a readable /proc link, the working directory stands in for the program's folder.
    if (ec) return fs::current_path();
    return exe.parent_path();
}

fs::path findFile(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    fs::path exact = folder / name;
    // An exact match wins before the scan; otherwise, with both "A.dat" and "a.dat" present,
    // directory order would decide.
    if (fs::exists(exact, ec)) return exact;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (equalsIgnoringCase(it->path().filename().string(), name)) return it->path();
    }
    return exact;
}

std::optional<std::uintmax_t> fileLength(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    const auto size = fs::file_size(file, ec);
    if (ec) return std::nullopt;
    return size;
}

std::string readRecord(const fs::path& file, std::size_t length, int n, CreateMode create, char fill) {
    // n must be at least 1. It is widened before multiplying, so large files do not overflow an
    // int: record 3 of length 20 starts at byte 40.
    const std::uint64_t offset = static_cast<std::uint64_t>(n - 1) * length;
    std::string record = readRecordBytes(file, offset, length, create);
    record.resize(length, fill);
    return record;
}

std::string utf8ToLatin1(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        char32_t code = 0;
        std::size_t extra = 0;
        if (c < 0x80) {
            code = c;
        } else if ((c & 0xE0) == 0xC0) {
            code = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            code = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            code = c & 0x07;
            extra = 3;
        } else {
            out.push_back('?');
            ++i;
            continue;
        }
        // The whole sequence must fit in the text before its later bytes are read.
        bool valid = i + extra < utf8.size();
        for (std::size_t k = 1; valid && k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(utf8[i + k]);
            // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
            if ((cc & 0xC0) != 0x80) valid = false;
            else code = (code << 6) | (cc & 0x3F);
        }
        if (!valid) {
            out.push_back('?');
            // Only the lead byte is skipped, so the bytes after it are read afresh: C3 41 becomes
            // "?A".
            ++i;
            continue;
        }
        // A well-formed character beyond Latin-1 costs one '?', not one per byte: E2 82 AC is
        // 0x20AC and gives a single '?'.
        out.push_back(code <= 0xFF ? static_cast<char>(code) : '?');
        i += extra + 1;
    }
    return out;
}

std::string latin1ToUtf8(const std::string& latin1) {
    std::string out;
    out.reserve(latin1.size());
    for (const char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(ch);
        } else {
            // The top two bits go in the first byte, the low six in the second: E9 becomes C3 A9.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::string padField(const std::string& latin1, std::size_t width) {
    std::string field = latin1.substr(0, width);
    field.resize(width, ' ');
    return field;
}

std::string trimSpaces(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    // Empty or all-space text stops here, so the search from the end is sure to find a character.
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string toUpperAscii(const std::string& text) {
    std::string out = text;
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; });
    return out;
}

std::optional<std::vector<std::string>> listPictures(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return std::nullopt;
    // Each name's sort key is made once, not in every comparison: a folder
    // of thousands of pictures is sorted in a few milliseconds that way.
    struct Entry {
        std::string key;
        std::string name;
    };
    std::vector<Entry> entries;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.') continue;
        // Kept apart from ec, which the loop tests: one entry whose type cannot be read is passed
        // over without ending the listing.
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        if (endsWithIgnoringCase(name, ".jpg") || endsWithIgnoringCase(name, ".gif") ||
            endsWithIgnoringCase(name, ".bmp")) {
            // The key has to be copied before name is moved from.
            std::string key = lowerCopy(name);
            entries.push_back({std::move(key), std::move(name)});
        }
    }
    // Names differing only in case have equal keys; comparing the names themselves then keeps the
    // order independent of the directory's.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.key != b.key ? a.key < b.key : a.name < b.name; });
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (Entry& entry : entries) names.push_back(std::move(entry.name));
    return names;
}

std::string unreadableFolderText(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return {};
    // Opening the iterator is itself the test of whether the list can be read; no entry is looked
    // at.
    const fs::directory_iterator it(folder, ec);
    if (!ec) return {};
    return arg(translate("Files", "The folder %1 cannot be read: %2."), {folder.string(), ec.message()});
}

} // namespace merlonia
