#include "ui/stats/stats_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "core/game/shared_state.h"
#include "core/solver/game_lines.h"
#include "core/stats/stats_recorder.h"
#include "core/stats/stats_report.h"
#include "core/stats/stats_reset.h"
#include "kit/coloured_button.h"
#include "kit/place_over.h"
#include "kit/translated.h"
#include "kit/window_scale.h"
#include "ui/stats/stats_chart.h"

namespace merlonia {

namespace {
// In the game's pixels, at factor 1.
constexpr int kWidth = 560;
constexpr int kChartWidth = 460;
constexpr int kChartHeight = 150;
const QString kSheet =
    QStringLiteral("#StatsWindow { background: black; }"
                   "#StatsWindow QLabel { color: yellow; font: 9pt; }"
                   "#StatsWindow QLabel#LbTitle { color: yellow; background: blue; font: bold 11pt; padding: 4px; }"
                   "#StatsWindow QLabel[role=\"value\"] { color: #00ffff; font: bold 9pt; }"
                   "#StatsWindow QLabel#LbProblem { color: #a0a0a0; }"
                   "#StatsWindow QLabel#LbProblem[problem=\"true\"] { color: #ff8080; }");

std::vector<ChartGame> chartGames(const Statistics& stats) {
    std::vector<ChartGame> games;
    for (const GameRecord* game : lastFinishedGames(stats, StatsChart::kGames)) {
        games.push_back({static_cast<double>(game->finalScore), shareOfBest(*game)});
    }
    return games;
}
} // namespace

StatsWindow::StatsWindow(StatsRecorder& recorder, const SharedState& state, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), m_recorder(recorder), m_state(state), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("StatsWindow"));
    setWindowTitle(QCoreApplication::translate("StatsWindow", "Merlonia Statistics"));
    setAttribute(Qt::WA_StyledBackground);

    auto* column = new QVBoxLayout(this);
    auto* title = new QLabel(QCoreApplication::translate("StatsWindow", "Your games of Merlonia"), this);
    title->setObjectName(QStringLiteral("LbTitle"));
    column->addWidget(title);
    m_grid = new QGridLayout;
    m_grid->setColumnStretch(1, 1);
    column->addLayout(m_grid);
    Chart = new StatsChart(this);
    column->addWidget(Chart);
    LbProblem = new QLabel(this);
    LbProblem->setObjectName(QStringLiteral("LbProblem"));
    LbProblem->setTextFormat(Qt::PlainText);
    LbProblem->setWordWrap(true);
    column->addWidget(LbProblem);

    auto* buttons = new QHBoxLayout;
    CmdReset = new QPushButton(QCoreApplication::translate("StatsWindow", "&Reset statistics"), this);
    CmdReset->setObjectName(QStringLiteral("CmdReset"));
    CmdClose = new QPushButton(QCoreApplication::translate("StatsWindow", "&Close"), this);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    buttons->addWidget(CmdReset);
    buttons->addStretch();
    buttons->addWidget(CmdClose);
    column->addLayout(buttons);
    connect(CmdReset, &QPushButton::clicked, this, [this] { CmdReset_Click(); });
    connect(CmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(&WindowScale::instance(), &WindowScale::changed, this, [this] {
        if (isVisible()) followScale();
    });
}

QLabel* StatsWindow::figure(const std::string& name) const {
    const auto row = m_rows.find(name);
    return row == m_rows.end() || row->second.second->isHidden() ? nullptr : row->second.second;
}

void StatsWindow::refresh() {
    const Statistics stats = m_recorder.current();
    for (auto& [name, row] : m_rows) {
        row.first->hide();
        row.second->hide();
    }
    int line = 0;
    for (const Figure& f : statisticsFigures(stats)) {
        auto& row = m_rows[f.name];
        if (!row.first) {
            row.first = new QLabel(this);
            row.second = new QLabel(this);
            row.first->setTextFormat(Qt::PlainText);
            row.second->setTextFormat(Qt::PlainText);
            row.second->setWordWrap(true);
            row.second->setObjectName(QString::fromStdString(f.name));
            row.second->setProperty("role", QStringLiteral("value"));
        }
        const QString caption = QString::fromStdString(f.caption);
        const QString value = QString::fromStdString(f.value);
        row.first->setText(QCoreApplication::translate("StatsWindow", "%1:").arg(caption));
        row.second->setText(value);
        // The caption belongs to the value: a screen reader says both.
        row.second->setAccessibleName(QCoreApplication::translate("StatsWindow", "%1: %2").arg(caption, value));
        row.first->setAccessibleName(caption);
        m_grid->addWidget(row.first, line, 0);
        m_grid->addWidget(row.second, line, 1);
        row.first->show();
        row.second->show();
        ++line;
    }
    showLineButtons(stats);
    Chart->setGames(chartGames(stats));
    const std::string& problem = m_recorder.saveProblem();
    LbProblem->setText(
        problem.empty()
            ? QCoreApplication::translate("StatsWindow", "Kept in %1")
                  .arg(QString::fromStdString(m_recorder.file().string()))
            : QCoreApplication::translate("StatsWindow", "Not saved: %1").arg(QString::fromStdString(problem)));
    LbProblem->setAccessibleName(LbProblem->text());
    if (LbProblem->property("problem").toBool() != !problem.empty()) {
        LbProblem->setProperty("problem", !problem.empty());
        LbProblem->style()->unpolish(LbProblem);
        LbProblem->style()->polish(LbProblem);
    }
    if (isVisible()) fitHeight();
}

void StatsWindow::showLineButtons(const Statistics& stats) {
    for (QPushButton* button : m_lineButtons) button->hide();
    const GameRecord* game = lastGame(stats);
    if (!game || !onShowBestLine) return;
    const bool kept = game->id == m_recorder.keptGame();
    // A game counted before games had numbers cannot be dealt again.
    if (!kept && game->number == 0) return;
    for (std::size_t i = 0; i < game->rounds.size(); ++i) {
        const auto row = m_rows.find("LbLastGame" + std::to_string(i + 1));
        if (row == m_rows.end()) continue;
        while (m_lineButtons.size() <= i) {
            const std::size_t round = m_lineButtons.size();
            auto* button = new QPushButton(QCoreApplication::translate("StatsWindow", "Show the best line"), this);
            button->setObjectName(QStringLiteral("CmdBestLine%1").arg(round + 1));
            connect(button, &QPushButton::clicked, this, [this, round] { showBestLine(round); });
            m_lineButtons.push_back(button);
        }
        QPushButton* button = m_lineButtons[i];
        button->setAccessibleName(QCoreApplication::translate("StatsWindow", "Show the best line of %1")
                                      .arg(translated("Statistics", roundName(i))));
        int line = 0;
        int column = 0;
        int span = 0;
        m_grid->getItemPosition(m_grid->indexOf(row->second.second), &line, &column, &span, &span);
        m_grid->addWidget(button, line, 2);
        button->show();
    }
}

void StatsWindow::showBestLine(std::size_t round) {
    const Statistics stats = m_recorder.current();
    const GameRecord* game = lastGame(stats);
    if (!game || round >= game->rounds.size() || !onShowBestLine) return;
    const std::vector<KeptRound>& kept = m_recorder.keptRounds();
    if (game->id == m_recorder.keptGame() && round < kept.size()) onShowBestLine(kept[round], static_cast<int>(round));
    else if (game->number != 0) onShowBestLine(roundOfRecord(*game, round), static_cast<int>(round));
}

void StatsWindow::open() {
    const bool wasVisible = isVisible();
    refresh();
    followScale();
    if (!wasVisible) placeOverActiveWindow(this);
    show();
    raise();
    activateWindow();
}

void StatsWindow::followScale() {
    const double factor = WindowScale::instance().factor();
    if (factor != m_factor) {
        m_factor = factor;
        setFont(scaledFont(QApplication::font(), factor));
        setStyleSheet(
            scaledStyleSheet(kSheet, factor) +
            colouredButtonStyle(QStringLiteral("#00ffff"),
                                scaledStyleSheet(QStringLiteral("font: bold 8.25pt; padding: 3px 10px;"), factor)));
        // As wide as the game's windows are laid out, whatever the longest
        // figure: a long one wraps.
        setFixedWidth(static_cast<int>(kWidth * factor));
        Chart->setMinimumSize(QSize(kChartWidth, kChartHeight) * factor);
        layout()->setContentsMargins(QMargins(10, 10, 10, 10) * factor);
        layout()->setSpacing(static_cast<int>(6 * factor));
        m_grid->setHorizontalSpacing(static_cast<int>(12 * factor));
        m_grid->setVerticalSpacing(static_cast<int>(2 * factor));
        // Drawn, not styled: it takes the factor's font by hand.
        Chart->setFont(scaledFont(QApplication::font(), factor));
    }
    fitHeight();
}

void StatsWindow::fitHeight() {
    // A figure that wraps is as tall as the window's width makes it, and
    // the width is fixed: the height follows from it, not from a size hint
    // worked out at the width before.
    layout()->activate();
    resize(width(), layout()->totalHeightForWidth(width()));
}

void StatsWindow::CmdReset_Click() {
    if (!confirmStatisticsReset(m_state.menu, m_dialogs)) return;
    m_recorder.reset();
    refresh();
}

void StatsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace merlonia
