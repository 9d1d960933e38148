#pragma once
#include "ports/time_port.h"

#include <QElapsedTimer>

namespace merlonia {

// Real time: QTimer for timers, ticking from the Qt event loop.
class QtTime final : public TimePort {
public:
    QtTime();
    double now() const override;
    std::unique_ptr<Timer> makeTimer(int intervalMs, std::function<void()> onTick) override;

private:
    double m_startDays;
    QElapsedTimer m_elapsed;
};

} // namespace merlonia
