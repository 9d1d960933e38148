#include "core/files/folder_turn.h"

#include <utility>

#include "core/files/file_io.h"
#include "ports/time_port.h"

namespace merlonia {

namespace {

constexpr int kRetryMs = 10;
// As long as FolderLock's own bounded wait.
constexpr int kRetries = 500;

} // namespace

FolderTurn::FolderTurn(TimePort& time, std::filesystem::path folder, LongWait longWait)
    : m_time(time), m_folder(std::move(folder)), m_longWait(longWait) {}

FolderTurn::~FolderTurn() = default;

void FolderTurn::run(std::function<void()> step) {
    m_step = std::move(step);
    m_triesLeft = kRetries;
    tryNow();
}

bool FolderTurn::waiting() const { return static_cast<bool>(m_step); }

void FolderTurn::runNow() {
    stopRetrying();
    if (!m_step) return;
    const FolderLock lock(m_folder);
    const std::function<void()> step = std::exchange(m_step, nullptr);
    step();
}

void FolderTurn::stopRetrying() {
    if (m_retry) m_retry->stop();
}

void FolderTurn::tryNow() {
    if (!m_step) {
        stopRetrying();
        return;
    }
    const FolderLock lock(m_folder, LockWait::None);
    if (lock.busy() && --m_triesLeft > 0) {
        // Made at the first wait only: most saves never wait.
        if (!m_retry) m_retry = m_time.makeTimer(kRetryMs, [this] { tryNow(); });
        m_retry->start();
        return;
    }
    stopRetrying();
    // Taken first: the step may ask for the next.
    const std::function<void()> step = std::exchange(m_step, nullptr);
    if (lock.busy() && m_longWait == LongWait::Drop) return;
    step();
}

} // namespace merlonia
