#pragma once
// The last games at a glance: a bar for each final score and, over them, a
// line through each game's share of the best possible (0 to 100 %). Drawn
// with QPainter at whatever size the window gives it.
#include <QWidget>
#include <optional>
#include <vector>

namespace merlonia {

struct ChartGame {
    double score = 0;
    std::optional<double> share; // none when no round of the game was measured
};

class StatsChart final : public QWidget {
public:
    // Bars shown at most.
    static constexpr std::size_t kGames = 20;
    explicit StatsChart(QWidget* parent = nullptr);

    // Oldest first; the accessible name says what the chart shows.
    void setGames(std::vector<ChartGame> games);
    const std::vector<ChartGame>& games() const { return m_games; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<ChartGame> m_games;
};

} // namespace merlonia
