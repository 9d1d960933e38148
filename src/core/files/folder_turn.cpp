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

FolderTurn::FolderTurn(TimePort& time, std::filesystem::path folder)
    : m_folder(std::move(folder)), m_retry(time.makeTimer(kRetryMs, [this] { tryNow(); })) {}

FolderTurn::~FolderTurn() = default;

void FolderTurn::run(std::function<void()> step) {
    m_step = std::move(step);
    m_triesLeft = kRetries;
    tryNow();
}

bool FolderTurn::waiting() const { return static_cast<bool>(m_step); }

void FolderTurn::tryNow() {
    if (!m_step) {
        m_retry->stop();
        return;
    }
    const FolderLock lock(m_folder, LockWait::None);
    if (lock.busy()) {
        if (--m_triesLeft > 0) {
            m_retry->start();
            return;
        }
        m_step = nullptr;
        m_retry->stop();
        return;
    }
    m_retry->stop();
    // Taken first: the step may ask for the next.
    const std::function<void()> step = std::exchange(m_step, nullptr);
    step();
}

} // namespace merlonia
