#pragma once
// Saves that need a folder's lock, run from the window's thread without ever
// sleeping there: at once when the lock is free, else tried again from a
// timer while another copy of the game holds it.
#include <filesystem>
#include <functional>
#include <memory>

namespace merlonia {

class TimePort;
class Timer;

class FolderTurn {
public:
    FolderTurn(TimePort& time, std::filesystem::path folder);
    ~FolderTurn();
    FolderTurn(const FolderTurn&) = delete;
    FolderTurn& operator=(const FolderTurn&) = delete;

    // Runs step under the folder's lock: now when it is free (or the folder
    // cannot be locked at all), else at a tick every 10 ms once it is. After
    // 5 s of a lock held elsewhere (no copy of the game holds it that long)
    // the step is dropped: what it was to write must then wait for the
    // caller's next chance. A step asked for while one waits replaces it.
    void run(std::function<void()> step);
    bool waiting() const;

private:
    void tryNow();

    std::filesystem::path m_folder;
    std::function<void()> m_step;
    std::unique_ptr<Timer> m_retry;
    int m_triesLeft = 0;
};

} // namespace merlonia
