#pragma once
// Ctrl+I opens the statistics from every window of the game, the name box
// of the high scores included; the start menu also offers them on its
// context menu, so that none of its buttons has to move.
#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace merlonia {

class StatsKeys final : public QObject {
public:
    explicit StatsKeys(std::function<void()> open);
    ~StatsKeys() override;

    static bool isStatsKey(const QKeyEvent& key);
    // A right click anywhere on window offers "Statistics".
    void addMenuEntry(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_open;
};

} // namespace merlonia
