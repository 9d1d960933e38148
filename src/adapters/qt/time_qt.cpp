#include "adapters/qt/time_qt.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <thread>

namespace merlonia {

namespace {

class QtTimer final : public Timer {
public:
    QtTimer(int intervalMs, std::function<void()> onTick) : m_onTick(std::move(onTick)) {
        m_timer.setInterval(intervalMs);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }
    void start() override {
        if (!m_timer.isActive()) m_timer.start();
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    int intervalMs() const override { return m_timer.interval(); }

private:
    void tick() {
        // A handler that lets events run must not meet its own next tick.
        if (m_inTick) return;
        m_inTick = true;
        m_onTick();
        m_inTick = false;
    }
    QTimer m_timer;
    std::function<void()> m_onTick;
    bool m_inTick = false;
};

constexpr double kMsPerDay = 86400000.0;

} // namespace

QtTime::QtTime() : m_startDays(static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / kMsPerDay) {
    m_elapsed.start();
}

double QtTime::now() const {
    // Wall-clock start plus a steady count, so a clock change mid-wait cannot
    // stretch or cut a deadline.
    return m_startDays + static_cast<double>(m_elapsed.nsecsElapsed()) / (kMsPerDay * 1e6);
}

std::unique_ptr<Timer> QtTime::makeTimer(int intervalMs, std::function<void()> onTick) {
    return std::make_unique<QtTimer>(intervalMs, std::move(onTick));
}

void QtTime::doEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtTime::waitUntil(const std::function<bool()>& condition) {
    while (!condition()) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void QtTime::waitUntilTime(double deadline, const std::function<bool()>& leaveEarly) {
    const double remainingMs = (deadline - now()) * kMsPerDay;
    // The wake-up timer makes sure the sleeping loop returns at the deadline
    // even when no other event comes.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(std::max(0, static_cast<int>(std::ceil(remainingMs)) + 1));
    while (!(now() > deadline) && !(leaveEarly && leaveEarly())) {
        if (!wake.isActive()) wake.start(1);
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

void QtTime::sleepUntilTime(double deadline) {
    while (!(now() > deadline)) {
        const double remainingMs = (deadline - now()) * kMsPerDay;
        std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long long>(remainingMs * 1000.0) + 500));
    }
}

} // namespace merlonia
