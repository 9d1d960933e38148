#pragma once
// Windows the start menu does not show, made when they are first opened.
// Made at start, the help's lists, the statistics' figures and the best
// line's table (a picture as large as the start menu) would be held by every
// run of the game, most of which never open them.
#include <functional>
#include <memory>
#include <string>

#include "ports/help_viewer.h"

namespace merlonia {

class BestLineWindow;
class BestSearch;
class Dialogs;
class HelpWindow;
class StatsRecorder;
class StatsWindow;
struct KeptRound;
struct Ports;
struct SharedState;

class LazyHelp final : public HelpViewer {
public:
    LazyHelp();
    ~LazyHelp() override;
    void openHelp(const std::string& file, int topic) override;
    // The window, once opened.
    HelpWindow* window() const { return m_window.get(); }

private:
    std::unique_ptr<HelpWindow> m_window;
};

class LazyBestLine {
public:
    // The window searches a round whose line is not known yet with search.
    LazyBestLine(Ports& ports, BestSearch& search);
    ~LazyBestLine();
    void open(const KeptRound& round, int roundIndex);
    BestLineWindow* window() const { return m_window.get(); }

private:
    Ports& m_ports;
    BestSearch& m_search;
    std::unique_ptr<BestLineWindow> m_window;
};

class LazyStats {
public:
    using ShowBestLine = std::function<void(const KeptRound& round, int roundIndex)>;
    // showBestLine: what the window's "Show the best line" opens.
    LazyStats(StatsRecorder& recorder, const SharedState& state, Dialogs& dialogs, ShowBestLine showBestLine);
    ~LazyStats();
    void open();
    StatsWindow* window() const { return m_window.get(); }

private:
    StatsRecorder& m_recorder;
    const SharedState& m_state;
    Dialogs& m_dialogs;
    ShowBestLine m_showBestLine;
    std::unique_ptr<StatsWindow> m_window;
};

} // namespace merlonia
