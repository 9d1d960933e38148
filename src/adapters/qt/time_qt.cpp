#include "adapters/qt/time_qt.h"

#include <QDateTime>
#include <QTimer>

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
    void setIntervalMs(int intervalMs) override {
        if (!m_timer.isActive()) m_timer.setInterval(intervalMs);
    }

private:
    void tick() {
        // A modal box opened by a tick runs its own loop: the next ticks wait
        // for it rather than stacking up inside it.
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

} // namespace merlonia
