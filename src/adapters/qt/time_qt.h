#pragma once
#include "ports/time_port.h"

#include <QElapsedTimer>

namespace merlonia {

// Real time: QTimer for timers; waits run the Qt event loop and sleep in it
// until the next event arrives, so a waiting program uses no CPU.
class QtTime final : public TimePort {
public:
    QtTime();
    double now() const override;
    std::unique_ptr<Timer> makeTimer(int intervalMs, std::function<void()> onTick) override;
    void doEvents() override;
    void waitUntil(const std::function<bool()>& condition) override;
    using TimePort::waitUntilTime;
    void waitUntilTime(double deadline, const std::function<bool()>& leaveEarly) override;
    void sleepUntilTime(double deadline) override;

private:
    double m_startDays;
    QElapsedTimer m_elapsed;
};

} // namespace merlonia
