/*
 * Reads and rewrites files of fixed-length records, looks files up without regard to ASCII case,
 * and converts the text of fields between UTF-8 and Latin-1. Records count from 1, so record n
 * starts at byte (n - 1) * length. Reading fetches just the one record in place, whereas writing
 * rebuilds the whole file in memory and swaps it in by a rename. Failed record reads and writes
 * throw std::system_error with the errno value; the lookups and the picture listing answer with a
 * fallback path or an empty optional instead.
 */
#include "platform/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <unistd.h>
#include <sys/stat.h>
#include <fcntl.h>

namespace merlonia {

namespace {

// Works on ASCII letters alone and ignores the locale, so bytes from 0x80 up must match exactly in
// the comparisons built on it.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

bool endsWithIgnoringCase(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && equalsIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

std::string lowerCopy(const std::string& s) {
    std::string out = s;
    std::transform(out.begin(), out.end(), out.begin(), lowerAscii);
    return out;
}

// Takes its code from errno, so callers that clean up after a failure save errno first and restore
// it before calling this.
[[noreturn]] void throwErrno(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

std::string readWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // Only a missing file reads as empty. One that exists but cannot be
        // read would otherwise be replaced by the new records alone, losing
        // the records the caller meant to keep.
        const int saved = errno;
        std::error_code ec;
        if (!fs::exists(file, ec) && !ec) return {};
        // The stream need not leave a reason in errno, and zero would make an exception that says
        // "success"; EIO stands in then.
        errno = saved != 0 ? saved : EIO;
        throwErrno("read " + file.string());
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

// Asks Linux for the path of the running executable, and falls back to the current folder if that
// link cannot be read.
fs::path programFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path();
    return exe.parent_path();
}

// An exact match wins over one that differs in case. Among several case variants the first in
// directory order is taken, and that order is unspecified. With no match the exact path comes
// back, so a result does not prove that the file exists.
fs::path findFile(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    const fs::path exact = folder / name;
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

// Returns exactly `length` bytes, with zeros wherever the file has no data. A missing file is
// created empty by the first open and so reads as all zeros. With length 128, record 3 starts at
// byte 256; n must be at least 1.
std::string readRecord(const fs::path& file, std::size_t length, int n) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    int readFd = fd;
    if (fd < 0) {
        // A file we may read but not write still reads.
        readFd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (readFd < 0) throwErrno("open " + file.string());
    }
    std::string record(length, '\0');
    const off_t offset = static_cast<off_t>(n - 1) * static_cast<off_t>(length);
    std::size_t done = 0;
    while (done < length) {
        // pread may deliver less than asked, so each round continues at offset + done until the
        // record is full or the file ends.
        const ssize_t got = ::pread(readFd, record.data() + done, length - done, offset + static_cast<off_t>(done));
        if (got < 0) {
            if (errno == EINTR) continue;
            const int saved = errno;
            ::close(readFd);
            errno = saved;
            throwErrno("read " + file.string());
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    ::close(readFd);
    return record;
}

// Puts `records`, which may hold several records in a row, at record n and keeps all other bytes.
// With length 10, n = 3 and 20 bytes of records, a shorter file grows to 40 bytes and any gap
// before byte 20 is filled with zeros. An n below 1 would wrap the unsigned offset.
void writeRecords(const fs::path& file, std::size_t length, int n, const std::string& records,
                  bool ownerOnly) {
    std::string content = readWhole(file);
    const std::size_t offset = static_cast<std::size_t>(n - 1) * length;
    if (content.size() < offset + records.size()) content.resize(offset + records.size(), '\0');
    std::copy(records.begin(), records.end(), content.begin() + static_cast<std::ptrdiff_t>(offset));

    // The temporary file sits in the same folder because rename cannot cross file systems. The
    // rename replaces the target in one step, so a reader opening it finds either the old content
    // or the new, not a half-written mix.
    const fs::path temp = file.parent_path() / (file.filename().string() + ".tmp");
    const mode_t mode = ownerOnly ? 0600 : 0666;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) throwErrno("create " + temp.string());
    // The mode given to open counts only when the file is created; a leftover temporary file would
    // keep its wider permissions without this.
    if (ownerOnly) ::fchmod(fd, 0600);
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t put = ::write(fd, content.data() + done, content.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            const int saved = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            errno = saved;
            throwErrno("write " + temp.string());
        }
        done += static_cast<std::size_t>(put);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        throwErrno("write " + temp.string());
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        const int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        throwErrno("rename " + temp.string());
    }
}

// Decodes one sequence at a time: "é" is C3 A9, giving (3 << 6) | 0x29 = 0xE9, one output byte. A
// well-formed character above 0xFF becomes a single '?'.
std::string utf8ToLatin1(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        char32_t code = 0;
        std::size_t extra = 0;
        if (c < 0x80) { code = c; }
        else if ((c & 0xE0) == 0xC0) { code = c & 0x1F; extra = 1; }
        else if ((c & 0xF0) == 0xE0) { code = c & 0x0F; extra = 2; }
        else if ((c & 0xF8) == 0xF0) { code = c & 0x07; extra = 3; }
        else { out.push_back('?'); ++i; continue; }
        // The last byte of the sequence must lie inside the string, or the loop below would read
        // past a truncated ending.
        bool valid = i + extra < utf8.size();
        for (std::size_t k = 1; valid && k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(utf8[i + k]);
            if ((cc & 0xC0) != 0x80) valid = false;
            else code = (code << 6) | (cc & 0x3F);
        }
        // Only the lead byte is skipped, so decoding resumes at the very next byte and a valid
        // character after a broken sequence survives.
        if (!valid) { out.push_back('?'); ++i; continue; }
        out.push_back(code <= 0xFF ? static_cast<char>(code) : '?');
        i += extra + 1;
    }
    return out;
}

// Every byte has a UTF-8 form of one or two bytes, so nothing is lost: 0xE9 becomes C3 A9.
std::string latin1ToUtf8(const std::string& latin1) {
    std::string out;
    out.reserve(latin1.size());
    for (const char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(ch);
        } else {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Cuts or pads to exactly `width` bytes. That equals `width` characters only in Latin-1, so text
// is converted before it comes here; cutting UTF-8 could split a character.
std::string padField(const std::string& latin1, std::size_t width) {
    std::string field = latin1.substr(0, width);
    field.resize(width, ' ');
    return field;
}

// Strips only the space character, so zero bytes from a record that was never written stay in the
// text.
std::string trimSpaces(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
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

// An empty optional means the folder is not there; an empty list means it holds no pictures. If
// the listing fails midway, the names gathered so far are returned.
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
        // Kept apart from `ec`, which the loop condition tests: one entry whose type cannot be
        // read is skipped without ending the listing.
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        if (endsWithIgnoringCase(name, ".jpg") || endsWithIgnoringCase(name, ".gif") ||
            endsWithIgnoringCase(name, ".bmp")) {
            // The key has to be built before the name is moved into the entry.
            std::string key = lowerCopy(name);
            entries.push_back({std::move(key), std::move(name)});
        }
    }
    // Names that differ only in case, such as "A.jpg" and "a.jpg", fall back to the exact bytes,
    // so the order does not depend on the directory.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.key != b.key ? a.key < b.key : a.name < b.name;
    });
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (Entry& entry : entries) names.push_back(std::move(entry.name));
    return names;
}

} // namespace merlonia
