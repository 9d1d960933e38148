#pragma once
// The game's files meet whatever the disk holds: a folder, a pipe or a device
// where a file should be, a file of gigabytes, a link planted by someone
// else, a second copy of the game saving at the same moment, a kill half way
// through a save. Everything here opens regular files only, reads a bounded
// number of bytes, and replaces a file so that it is always either the old
// or the new content.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <system_error>

namespace merlonia {

namespace fs = std::filesystem;

// A file the game could not use, with a sentence that names the file and says
// why. It is a system_error so that every caller that shows the system's
// words shows these.
class FileError : public std::system_error {
public:
    FileError(int error, std::string text)
        : std::system_error(error, std::generic_category()), m_text(std::move(text)) {}
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    std::string m_text;
};

// How a missing file is created when it is opened for record access.
enum class CreateMode {
    None,      // a missing file is an error
    Shared,    // created as the user's umask allows (0666 minus umask)
    OwnerOnly, // created readable and writable by its owner alone (0600)
};

// The whole file, at most maxBytes of it. A missing file reads as nullopt, or
// is first created empty when create says so (never through a dangling link).
// Throws FileError when the path is not a regular file (folder, pipe, device,
// socket), when it holds more than maxBytes and overLimit is Refuse, or when it
// cannot be opened or read.
enum class OverLimit { Refuse, Cut };
std::optional<std::string> readFileBounded(const fs::path& file, std::size_t maxBytes,
                                           CreateMode create = CreateMode::None,
                                           OverLimit overLimit = OverLimit::Refuse);

// Up to length bytes at offset, fewer past the end of the file; opened as
// readFileBounded opens, and a missing file with CreateMode::None throws.
std::string readRecordBytes(const fs::path& file, std::uint64_t offset, std::size_t length, CreateMode create);

// Replaces file by content, all or nothing: a temporary of a unique name is
// created beside it (O_EXCL|O_NOFOLLOW, 0600), written, given the old file's
// mode (or, for a new one, what createMode says; OwnerOnly is always 0600),
// synced, renamed over the file, and the folder is synced. A file that is a
// link is written through (the temporary beside its target) only when the link
// and the target both belong to the user; a dangling link or one that is not
// the user's is refused with a FileError and nothing is written.
void replaceFile(const fs::path& file, const std::string& content, CreateMode createMode = CreateMode::Shared);

// Where a save of file lands: the file itself, or the target of the user's own
// link. Throws FileError as replaceFile does for a link it would refuse.
fs::path saveTarget(const fs::path& file);

// Keeps the bytes of file under the name copy, replacing an older copy: a
// second name for the same file where the file system allows one, else a
// copy of at most 1 MB.
void keepCopy(const fs::path& file, const fs::path& copy);

// How long a FolderLock waits for a lock that another process holds.
enum class LockWait {
    // A few seconds, then it goes ahead unguarded: for a worker thread and
    // the start and end of the program, where no window waits on it.
    Bounded,
    // Not at all: for the window's thread, which must never sleep. busy()
    // then says that another process holds it.
    None,
};

// Holds an advisory lock on a folder while a read-modify-write of one of its
// files runs, so that two copies of the game take turns. A lock that another
// process holds for longer than a few seconds is not waited for any longer:
// the save then goes ahead unguarded rather than hanging the game. A thread
// that already holds the folder's lock holds it again at once, so a step run
// under the lock may call what takes it.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder, LockWait wait = LockWait::Bounded);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool held() const { return m_held; }
    bool busy() const { return m_busy; }

private:
    int m_fd = -1;
    bool m_held = false;
    bool m_busy = false;
    bool m_again = false; // this thread held it already
    std::uint64_t m_device = 0;
    std::uint64_t m_inode = 0;
};

// Removes the temporaries a killed save of the game's own files left in
// folder: regular files of this user named "<file>.tmp" (older copies of the
// game) or "<file>.tmp-XXXXXX", for the given file names. Runs under the
// folder's lock, so a save of another copy of the game keeps its temporary.
void removeStaleTemporaries(const fs::path& folder, std::initializer_list<const char*> fileNames);

// Takes group and other permissions off a file of this user; a file of
// someone else, or one that is not there, is left alone.
void restrictToOwner(const fs::path& file);

} // namespace merlonia
