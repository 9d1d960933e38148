/*
 * Reads files with a limit on their size and saves them by building a complete temporary and
 * renaming it over the old file. Reads pass through openRegular, which checks the opened
 * descriptor, and then readAt. Saves pass through saveTarget, which settles links first, then
 * createTemporary, writeAll and the rename in replaceFile. Failures of these steps leave as
 * FileError with a translated sentence. The rename protects a single save; a caller that reads,
 * changes and writes back holds a FolderLock around the whole sequence. The folders a thread has
 * locked are kept in a list of its own, which lets it take the same lock again.
 */
#include "core/files/file_io.h"

#include "core/files/files.h"
#include "core/text/translate.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace merlonia {

namespace {

// A descriptor closed on every way out.
class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() { reset(); }
    // Two owners of one descriptor would close it twice, and the second close could hit a file
    // opened in between under the same number.
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    void reset(int fd = -1) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = fd;
    }
    // Gives up ownership without closing: openRegular hands the descriptor to its caller this way,
    // and replaceFile does so to see the result of close itself.
    int release() {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    // -1 when nothing is held.
    int m_fd;
};

// The sentences name the file whole, each as a language would say it.
std::string fileText(const char* text, const fs::path& file, std::string_view more = {}) {
    // The callers pass the untranslated text, marked with MERLONIA_TRANSLATE_NOOP; the lookup
    // happens here. %1 becomes the file and %2 becomes more, where the sentence has one.
    return arg(translate("Files", text), {file.string(), more});
}

// doing picks the sentence, and anything other than the three words tested reads as "written".
// error is taken by value at the call, so building the strings cannot disturb the errno that is
// reported.
[[noreturn]] void fail(int error, const fs::path& file, const std::string& doing) {
    const char* text = doing == "opened"    ? MERLONIA_TRANSLATE_NOOP("Files", "The file %1 cannot be opened: %2.")
                       : doing == "created" ? MERLONIA_TRANSLATE_NOOP("Files", "The file %1 cannot be created: %2.")
                       : doing == "read"    ? MERLONIA_TRANSLATE_NOOP("Files", "The file %1 cannot be read: %2.")
                                            : MERLONIA_TRANSLATE_NOOP("Files", "The file %1 cannot be written: %2.");
    throw FileError(error, fileText(text, file, std::strerror(error)));
}

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return MERLONIA_TRANSLATE_NOOP("Files", "The file %1 is a folder, not a file, so Merlonia cannot use it.");
    if (S_ISFIFO(mode))
        return MERLONIA_TRANSLATE_NOOP("Files", "The file %1 is a named pipe, not a file, so Merlonia cannot use it.");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return MERLONIA_TRANSLATE_NOOP("Files", "The file %1 is a device, not a file, so Merlonia cannot use it.");
    if (S_ISSOCK(mode))
        return MERLONIA_TRANSLATE_NOOP("Files", "The file %1 is a socket, not a file, so Merlonia cannot use it.");
    return MERLONIA_TRANSLATE_NOOP(
        "Files", "The file %1 is something other than a file, not a file, so Merlonia cannot use it.");
}

// The sentence comes from kindOf; the code tells a folder (EISDIR) from the other kinds (EINVAL).
[[noreturn]] void failNotRegular(const fs::path& file, mode_t mode) {
    throw FileError(S_ISDIR(mode) ? EISDIR : EINVAL, fileText(kindOf(mode), file));
}

[[noreturn]] void failDangling(const fs::path& file) {
    throw FileError(ENOENT, fileText(MERLONIA_TRANSLATE_NOOP("Files", "The file %1 is a link to a file that does not "
                                                                      "exist; Merlonia does not create files through "
                                                                      "such a link."),
                                     file));
}

[[noreturn]] void failForeignLink(const fs::path& file) {
    throw FileError(EPERM, fileText(MERLONIA_TRANSLATE_NOOP("Files", "The file %1 is a link that is not yours or "
                                                                     "leads to a file that is not yours; Merlonia "
                                                                     "does not write through it."),
                                    file));
}

// Whole megabytes only are shortened: 2097152 gives "2 MB", while 1572864 stays "1572864 bytes" so
// that the limit shown is exact.
std::string sizeText(std::size_t bytes) {
    constexpr std::size_t kMegabyte = std::size_t{1024} * 1024;
    if (bytes >= kMegabyte && bytes % kMegabyte == 0)
        return arg(translate("Files", "%1 MB"), {std::to_string(bytes / kMegabyte)});
    return arg(translate("Files", "%1 bytes"), {std::to_string(bytes)});
}

// umask can be read only by setting it, hence the two calls.
mode_t currentUmask() {
    // The program has one thread; the mask is put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Opens an existing regular file for reading, or creates it empty first.
// Returns -1 for a missing file when create is None. Opening never blocks: a
// named pipe would otherwise wait for a writer for ever.
int openRegular(const fs::path& file, CreateMode create) {
    // The first round may find the file missing and create it; the second opens it. If it
    // disappears again in between, the loop ends and the call fails with ENOENT.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Fd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (fd.get() < 0) {
            if (errno != ENOENT) fail(errno, file, "opened");
            if (create == CreateMode::None) return -1;
            struct stat link {};
            // open reported ENOENT although the name exists as a link, so its target is missing.
            if (::lstat(file.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) failDangling(file);
            // O_EXCL never follows a link, so a link planted since is not created through either.
            Fd made(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                           create == CreateMode::OwnerOnly ? 0600 : 0666));
            // EEXIST means another process created the file first; the next round opens that one.
            if (made.get() < 0 && errno != EEXIST) fail(errno, file, "created");
            // The umask can take bits away from the mode given to open; fchmod makes it exactly
            // 0600.
            if (made.get() >= 0 && create == CreateMode::OwnerOnly) ::fchmod(made.get(), 0600);
            continue;
        }
        struct stat st {};
        // Asks the descriptor, not the path, so the file checked is the one that will be read even
        // if the name changes hands meanwhile.
        if (::fstat(fd.get(), &st) != 0) fail(errno, file, "read");
        if (!S_ISREG(st.st_mode)) failNotRegular(file, st.st_mode);
        // Non-blocking mode was only for the open; the file is regular now, so the caller gets an
        // ordinary descriptor.
        const int flags = ::fcntl(fd.get(), F_GETFL);
        if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
        return fd.release();
    }
    fail(ENOENT, file, "opened");
}

// Reads up to length bytes at offset; fewer at the end of the file.
std::string readAt(int fd, const fs::path& file, std::uint64_t offset, std::size_t length) {
    // The buffer follows what the file holds, not the most it may hold: the
    // help's 1 MB bound must not cost a megabyte for every read of a small
    // file. One byte more than it holds shows a file that grew meanwhile.
    std::size_t room = std::min<std::size_t>(length, 4096);
    // Example: a 300 byte file read from offset 0 with a length of 1048577 gets room for 301.
    // pread returns 300, then 0, and the result is cut to 300. If fstat fails or offset is at or
    // past the end, room stays at 4096 or length, whichever is less.
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size >= 0 && static_cast<std::uint64_t>(st.st_size) > offset)
        room = static_cast<std::size_t>(
            std::min<std::uint64_t>(length, static_cast<std::uint64_t>(st.st_size) - offset + 1));
    std::string bytes(room, '\0');
    std::size_t done = 0;
    while (done < length) {
        // Reached when the file grew after fstat: the buffer doubles, but not beyond length.
        if (done == bytes.size()) bytes.resize(std::min(length, bytes.size() * 2));
        const ssize_t got = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (got < 0) {
            // A signal interrupted the read before any byte arrived; the same read is tried again.
            if (errno == EINTR) continue;
            fail(errno, file, "read");
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

// write may take fewer bytes than it was given, so the loop goes on from done until the whole
// content is out. On failure the file is left partly written, which is why replaceFile gives it a
// temporary.
void writeAll(int fd, const fs::path& file, const std::string& content) {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t put = ::write(fd, content.data() + done, content.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            fail(errno, file, "written");
        }
        done += static_cast<std::size_t>(put);
    }
}

std::string randomSuffix() {
    static std::mt19937_64 generator{std::random_device{}()};
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix(6, 'x');
    // sizeof counts the closing zero of the string, so 1 is taken off to keep it out of the name.
    for (char& c : suffix) c = kLetters[generator() % (sizeof kLetters - 1)];
    return suffix;
}

constexpr char kTempTag[] = ".tmp-";
// Must equal the length randomSuffix produces, or isTemporaryOf no longer recognises the names
// createTemporary makes.
constexpr std::size_t kTempSuffixLength = 6;

// A new temporary of ours beside target, which no one else can have made or
// linked: O_EXCL fails on anything already there, a link included.
int createTemporary(const fs::path& target, fs::path& temp) {
    // The temporary has to lie in the target's own folder: rename cannot cross file systems. A
    // bare file name has no parent, hence ".".
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = folder / (target.filename().string() + kTempTag + randomSuffix());
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) return fd;
        // Only a name already taken is worth another suffix. Other errors are reported for target,
        // the file the player knows, not for the temporary.
        if (errno != EEXIST) fail(errno, target, "written");
    }
    fail(EEXIST, target, "written");
}

// fsync on the file saves its bytes; the new name is an entry of the folder, which needs an fsync
// of its own.
void syncFolder(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The rename is done; a folder that cannot be synced only weakens what a
    // power cut leaves, which is no reason to call the save failed.
    if (fd.get() >= 0) ::fsync(fd.get());
}

// For "Scores.log" this accepts "Scores.log.tmp" and "Scores.log.tmp-a1B2c3", 10 + 5 + 6 = 21
// characters. The size is tested first, and the six last characters may be anything.
bool isTemporaryOf(const std::string& entry, const std::string& fileName) {
    if (equalsIgnoringCase(entry, fileName + ".tmp")) return true;
    const std::string stem = fileName + kTempTag;
    return entry.size() == stem.size() + kTempSuffixLength && equalsIgnoringCase(entry.substr(0, stem.size()), stem);
}

} // namespace

// Asks for one byte more than allowed: a file of exactly maxBytes returns maxBytes and passes, a
// larger one returns maxBytes + 1 and is refused or cut.
std::optional<std::string> readFileBounded(const fs::path& file, std::size_t maxBytes, CreateMode create,
                                           OverLimit overLimit) {
    Fd fd(openRegular(file, create));
    if (fd.get() < 0) return std::nullopt;
    std::string bytes = readAt(fd.get(), file, 0, maxBytes + 1);
    if (bytes.size() > maxBytes) {
        if (overLimit == OverLimit::Refuse) {
            throw FileError(EFBIG, fileText(MERLONIA_TRANSLATE_NOOP("Files", "The file %1 is larger than the %2 "
                                                                             "such a file may hold, so Merlonia "
                                                                             "does not read it."),
                                            file, sizeText(maxBytes)));
        }
        bytes.resize(maxBytes);
    }
    return bytes;
}

std::string readRecordBytes(const fs::path& file, std::uint64_t offset, std::size_t length, CreateMode create) {
    Fd fd(openRegular(file, create));
    if (fd.get() < 0) fail(ENOENT, file, "read");
    return readAt(fd.get(), file, offset, length);
}

// A name that does not exist yet is returned as it is, so a first save works. For a link the end
// of the chain is returned, so that the rename replaces the target and leaves the link standing.
fs::path saveTarget(const fs::path& file) {
    struct stat link {};
    if (::lstat(file.c_str(), &link) != 0) {
        if (errno == ENOENT) return file;
        fail(errno, file, "written");
    }
    if (!S_ISLNK(link.st_mode)) return file;
    if (link.st_uid != ::geteuid()) failForeignLink(file);
    std::error_code ec;
    fs::path target = fs::canonical(file, ec);
    if (ec) {
        if (ec == std::errc::no_such_file_or_directory) failDangling(file);
        fail(ec.value(), file, "written");
    }
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0) fail(errno, file, "written");
    if (st.st_uid != ::geteuid()) failForeignLink(file);
    return target;
}

// The order matters: content, mode and fsync are finished on the temporary before the rename shows
// it under the real name. Up to the rename the old file is untouched, and a failure removes the
// temporary.
void replaceFile(const fs::path& file, const std::string& content, CreateMode createMode) {
    const fs::path target = saveTarget(file);
    // A new shared file under umask 022 gets 0666 & ~022 = 0644. An existing one keeps its own
    // permissions below, unless OwnerOnly asks for 0600.
    mode_t mode = createMode == CreateMode::OwnerOnly ? 0600 : (0666 & ~currentUmask());
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) failNotRegular(file, st.st_mode);
        if (createMode != CreateMode::OwnerOnly) mode = st.st_mode & 0777;
    } else if (errno != ENOENT) {
        fail(errno, file, "written");
    }

    fs::path temp;
    Fd fd(createTemporary(target, temp));
    try {
        writeAll(fd.get(), file, content);
        if (::fchmod(fd.get(), mode) != 0) fail(errno, file, "written");
        // Without this, a power cut after the rename could leave the new name on a file whose
        // bytes never reached the disk.
        if (::fsync(fd.get()) != 0) fail(errno, file, "written");
        // Some file systems report a failed write only at close, so its result counts. release
        // keeps fd from closing the number a second time.
        if (::close(fd.release()) != 0) fail(errno, file, "written");
        if (::rename(temp.c_str(), target.c_str()) != 0) fail(errno, file, "written");
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    syncFolder(target);
}

// The second name shares the file's bytes, yet stays an old copy: replaceFile later puts a new
// file under the first name and leaves this one alone. Code that wrote into the file in place
// would change both.
void keepCopy(const fs::path& file, const fs::path& copy) {
    const fs::path source = saveTarget(file);
    const fs::path folder = copy.has_parent_path() ? copy.parent_path() : fs::path(".");
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path temp = folder / (copy.filename().string() + kTempTag + randomSuffix());
        // link fails on a name already taken, so the second name is made under a temporary name
        // and renamed over an older copy.
        if (::link(source.c_str(), temp.c_str()) == 0) {
            if (::rename(temp.c_str(), copy.c_str()) == 0) return;
            const int error = errno;
            ::unlink(temp.c_str());
            fail(error, copy, "written");
        }
        if (errno != EEXIST) break;
    }
    // No second name here (a file system without them, or a file another
    // user owns): the bytes themselves, as far as a damaged table can sensibly go.
    const auto bytes = readFileBounded(source, std::size_t{1024} * 1024, CreateMode::None, OverLimit::Refuse);
    // When the source does not exist there is nothing to keep, and an older copy stays.
    if (bytes) replaceFile(copy, *bytes);
}

namespace {

// The folders whose lock this thread holds: a second descriptor's flock()
// would wait for the first's.
thread_local std::vector<std::pair<std::uint64_t, std::uint64_t>> t_heldFolders;

} // namespace

// After construction held() and busy() are both false when the folder could not be opened or
// locking failed outright; the caller then runs without a lock.
FolderLock::FolderLock(const fs::path& folder, LockWait wait) {
    m_fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) return;
    struct stat st {};
    if (::fstat(m_fd, &st) == 0) {
        m_device = static_cast<std::uint64_t>(st.st_dev);
        m_inode = static_cast<std::uint64_t>(st.st_ino);
        // Device and inode identify the folder, so another path to it is recognised too. Closing
        // the second descriptor leaves the first lock in place, because flock belongs to the open
        // that took it.
        if (std::find(t_heldFolders.begin(), t_heldFolders.end(), std::pair{m_device, m_inode}) !=
            t_heldFolders.end()) {
            ::close(m_fd);
            m_fd = -1;
            m_held = true;
            m_again = true;
            return;
        }
    }
    // Another copy of the game holds the lock for the few milliseconds of its
    // save; a lock held for seconds is someone else's, not worth a frozen game.
    const int tries = wait == LockWait::Bounded ? 500 : 1;
    // Ten milliseconds: 500 tries have 499 pauses between them, about five seconds in all.
    // LockWait::None makes one try and does not sleep.
    const timespec pause{0, 10'000'000};
    for (int i = 0; i < tries; ++i) {
        if (i > 0) ::nanosleep(&pause, nullptr);
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            m_held = true;
            t_heldFolders.emplace_back(m_device, m_inode);
            return;
        }
        // Errors other than a lock held elsewhere or a signal will not pass with waiting, so the
        // tries end here without setting busy.
        if (errno != EWOULDBLOCK && errno != EINTR) return;
    }
    m_busy = true;
}

// A nested lock must leave the entry in the list, which belongs to the outer one. The list is per
// thread, so a FolderLock has to be destroyed on the thread that made it.
FolderLock::~FolderLock() {
    if (m_held && !m_again) {
        const auto it = std::find(t_heldFolders.begin(), t_heldFolders.end(), std::pair{m_device, m_inode});
        if (it != t_heldFolders.end()) t_heldFolders.erase(it);
    }
    if (m_fd >= 0) ::close(m_fd); // closing releases the lock
}

void removeStaleTemporaries(const fs::path& folder, std::initializer_list<const char*> fileNames) {
    const FolderLock lock(folder);
    std::error_code ec;
    // The calls that take ec do not throw: a folder that is missing or cannot be read simply ends
    // the loop.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        bool ours = false;
        for (const char* name : fileNames) ours = ours || isTemporaryOf(entry, name);
        if (!ours) continue;
        struct stat st {};
        // lstat keeps a link of a matching name from being judged by its target; it is not a
        // regular file and stays.
        if (::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) {
            ::unlink(it->path().c_str());
        }
    }
}

// Check and change both go through one descriptor, so they concern the same file. O_NONBLOCK keeps
// a named pipe from holding up the open.
void restrictToOwner(const fs::path& file) {
    Fd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return;
    // 0644 becomes 0600 and 0755 becomes 0700; a mode without group or other bits is not touched.
    if ((st.st_mode & 077) != 0) ::fchmod(fd.get(), st.st_mode & 0700);
}

} // namespace merlonia
