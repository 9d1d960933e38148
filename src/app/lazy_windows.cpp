/*
 * Each holder makes its window on the first open call, wires it up, and passes the request on;
 * later calls reuse that window. The constructors store references, so what they name must outlive
 * the holder.
 */
#include "app/lazy_windows.h"

#include "ui/bestline/best_line_window.h"
#include "ui/menu/help_window.h"
#include "ui/stats/stats_window.h"

namespace merlonia {

// Defined here because destroying the unique_ptr needs the window's complete type, which the
// header only declares.
LazyHelp::LazyHelp() = default;
LazyHelp::~LazyHelp() = default;

void LazyHelp::openHelp(const std::string& file, int topic) {
    if (!m_window) m_window = std::make_unique<HelpWindow>();
    m_window->openHelp(file, topic);
}

LazyBestLine::LazyBestLine(Ports& ports, BestSearch& search) : m_ports(ports), m_search(search) {}
LazyBestLine::~LazyBestLine() = default;

void LazyBestLine::open(const KeptRound& round, int roundIndex) {
    if (!m_window) {
        m_window = std::make_unique<BestLineWindow>(m_ports);
        // Set once, before the first open, which may already need the search.
        m_window->setSearch(m_search);
    }
    m_window->open(round, roundIndex);
}

LazyStats::LazyStats(StatsRecorder& recorder, const SharedState& state, Dialogs& dialogs, ShowBestLine showBestLine)
    : m_recorder(recorder), m_state(state), m_dialogs(dialogs), m_showBestLine(std::move(showBestLine)) {}
LazyStats::~LazyStats() = default;

void LazyStats::open() {
    if (!m_window) {
        m_window = std::make_unique<StatsWindow>(m_recorder, m_state, m_dialogs);
        m_window->onShowBestLine = m_showBestLine;
    }
    m_window->open();
}

} // namespace merlonia
