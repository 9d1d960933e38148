/*
 * Draws the latest games as bars for their scores, with a line and dots over them for their shares
 * of the best possible. setGames stores the games, oldest first, rewrites the accessible name to
 * sum up the same figures in words, and asks for a repaint. paintEvent then works from the stored
 * games alone, so a change of data has to go through setGames.
 */
#include "ui/stats/stats_chart.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "core/game/number_format.h"
#include "core/stats/stats_report.h"
#include "kit/translated.h"

namespace merlonia {

namespace {
const QColor kScoreColour(0, 160, 0);
const QColor kShareColour(255, 255, 0);
const QColor kAxisColour(0, 255, 255);
} // namespace

StatsChart::StatsChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Chart"));
    // Qt no longer clears the background with this set, so paintEvent has to fill the whole widget
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Gives the chart its accessible name for the empty state before any games arrive.
    setGames({});
}

void StatsChart::setGames(std::vector<ChartGame> games) {
    // The surplus is cut from the front, so the oldest games go; paintEvent relies on the limit,
    // as its place calculation would wrap below zero with more than kGames.
    if (games.size() > kGames) games.erase(games.begin(), games.end() - static_cast<std::ptrdiff_t>(kGames));
    m_games = std::move(games);
    if (m_games.empty()) {
        setAccessibleName(QCoreApplication::translate("StatsChart", "Chart of the last games: no game finished yet"));
    } else {
        double low = m_games.front().score;
        double high = low;
        // Both stay empty until a game with a share turns up, and that first share seeds both.
        // They are therefore set together, and testing lowShare below answers for highShare too.
        std::optional<double> lowShare;
        std::optional<double> highShare;
        for (const ChartGame& game : m_games) {
            low = std::min(low, game.score);
            high = std::max(high, game.score);
            if (game.share) {
                lowShare = std::min(lowShare.value_or(*game.share), *game.share);
                highShare = std::max(highShare.value_or(*game.share), *game.share);
            }
        }
        const int count = static_cast<int>(m_games.size());
        const QString lowest = shownNumber(formatGroupedZero(low));
        const QString highest = shownNumber(formatGroupedZero(high));
        setAccessibleName(
            lowShare ? QCoreApplication::translate("StatsChart",
                                                   "Chart of the last %n games: final scores from %1 to %2, share of "
                                                   "the best possible from %3 to %4",
                                                   nullptr, count)
                           .arg(lowest, highest, QString::fromStdString(percentText(lowShare)),
                                QString::fromStdString(percentText(highShare)))
                     : QCoreApplication::translate(
                           "StatsChart", "Chart of the last %n games: final scores from %1 to %2", nullptr, count)
                           .arg(lowest, highest));
    }
    update();
}

void StatsChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    const int margin = metrics.height() / 2;
    // With a font height of 16 the margin is 8, which leaves a strip of 24 pixels above the plot
    // for the titles and one below it for the age labels.
    const QRect plot = rect().adjusted(margin, metrics.height() + margin, -margin, -metrics.height() - margin);
    painter.setPen(kAxisColour);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.setFont(font());
    painter.setPen(kScoreColour.lighter(150));
    painter.drawText(QRect(0, 0, width(), metrics.height() + margin), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("StatsChart", "  Final scores"));
    painter.setPen(kShareColour);
    painter.drawText(QRect(0, 0, width() - margin, metrics.height() + margin), Qt::AlignRight | Qt::AlignVCenter,
                     QCoreApplication::translate("StatsChart", "Share of the best possible (top: 100%)"));
    if (m_games.empty()) {
        painter.setPen(kAxisColour);
        painter.drawText(plot, Qt::AlignCenter, QCoreApplication::translate("StatsChart", "No game finished yet"));
        return;
    }

    // Starting from 1 keeps the division below valid when every score is zero or negative.
    double highest = 1;
    for (const ChartGame& game : m_games) highest = std::max(highest, game.score);
    // The width is shared among kGames places, not the games present, so bars keep their width as
    // games are added. A slot of 10 pixels gives a bar of 7 with 1.5 free on either side.
    const double slot = static_cast<double>(plot.width()) / static_cast<double>(kGames);
    const double barWidth = std::max(1.0, slot * 0.7);
    QPainterPath shareLine;
    bool lineStarted = false;
    std::vector<QPointF> dots;
    for (std::size_t i = 0; i < m_games.size(); ++i) {
        const ChartGame& game = m_games[i];
        // The last game stands at the right, under its label.
        const std::size_t place = kGames - m_games.size() + i;
        const double left = plot.left() + slot * static_cast<double>(place) + (slot - barWidth) / 2;
        // A negative score gets a bar of no height. With a highest score of 200 and a plot 100
        // pixels high, a score of 50 reaches 25.
        const double height = std::max(0.0, game.score) / highest * plot.height();
        painter.fillRect(QRectF(left, plot.bottom() - height, barWidth, height), kScoreColour);
        // A game without a share keeps its bar but breaks the line, which starts afresh at the
        // next share instead of bridging the gap. A share between two such games shows as a dot
        // only.
        if (!game.share) {
            lineStarted = false;
            continue;
        }
        const double share = std::clamp(*game.share, 0.0, 1.0);
        const QPointF point(left + barWidth / 2, plot.bottom() - share * plot.height());
        if (lineStarted) shareLine.lineTo(point);
        else shareLine.moveTo(point);
        lineStarted = true;
        dots.push_back(point);
    }
    painter.setPen(QPen(kShareColour, std::max(1.0, metrics.height() / 8.0)));
    // Drawn while the painter still has no brush: drawPath would otherwise fill the area the line
    // encloses. Coming after the loop, the line and dots lie over all the bars.
    painter.drawPath(shareLine);
    painter.setBrush(kShareColour);
    const double dot = std::max(2.0, metrics.height() / 5.0);
    for (const QPointF& point : dots) painter.drawEllipse(point, dot, dot);
    painter.setPen(kAxisColour);
    painter.drawText(QRect(plot.left(), plot.bottom() + 1, plot.width(), metrics.height() + margin),
                     Qt::AlignLeft | Qt::AlignVCenter, QCoreApplication::translate("StatsChart", "older"));
    painter.drawText(QRect(plot.left(), plot.bottom() + 1, plot.width(), metrics.height() + margin),
                     Qt::AlignRight | Qt::AlignVCenter, QCoreApplication::translate("StatsChart", "last game"));
}

} // namespace merlonia
