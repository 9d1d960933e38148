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

// What a step waiting for seconds becomes.
enum class LongWait {
    Drop,    // what it was to write waits for the caller's next chance
    GoAhead, // it runs without the lock, as FolderLock's bounded wait does
};

class FolderTurn {
public:
    FolderTurn(TimePort& time, std::filesystem::path folder, LongWait longWait = LongWait::Drop);
    ~FolderTurn();
    FolderTurn(const FolderTurn&) = delete;
    FolderTurn& operator=(const FolderTurn&) = delete;

    // Runs step under the folder's lock: now when it is free (or the folder
    // cannot be locked at all), else at a tick every 10 ms once it is. After
    // 5 s of a lock held elsewhere (no copy of the game holds it that long)
    // the step is dropped or run all the same, as longWait says. A step
    // asked for while one waits replaces it.
    void run(std::function<void()> step);
    bool waiting() const;
    // Runs a waiting step at once, with the lock if it is free within
    // FolderLock's bounded wait: the program's end.
    void runNow();

private:
    void tryNow();
    void stopRetrying();

    TimePort& m_time;
    std::filesystem::path m_folder;
    LongWait m_longWait;
    std::function<void()> m_step;
    std::unique_ptr<Timer> m_retry;
    int m_triesLeft = 0;
};

} // namespace merlonia
