#pragma once
// The real ports a benchmark needs, with sound and printing switched off: a
// benchmark times what the player waits for on screen, not a speaker.
#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "adapters/posix/program_end_real.h"
#include "adapters/posix/random_mt.h"
#include "adapters/qt/card_faces_qt.h"
#include "adapters/qt/dialogs_qt.h"
#include "adapters/qt/pictures_qt.h"
#include "adapters/qt/svg_deck.h"
#include "adapters/qt/time_qt.h"
#include "core/decks/deck_catalogue.h"
#include "ports/ports.h"
#include "ports/printer.h"
#include "ports/sound.h"

namespace merlonia::bench {

class SilentSound final : public Sound {
public:
    void playAsync(const std::string&) override {}
    int playTimed(const std::string&) override { return 0; }
};

class NoPrinter final : public Printer {
public:
    PrintSetup setup() override { return PrintSetup::Cancel; }
    PageMetrics pageMetrics() override { return {}; }
    void print(const std::vector<PrintStep>&) override {}
};

struct RealPorts {
    QtTime time;
    SilentSound sound;
    QtDialogs dialogs;
    ImmediateProgramEnd programEnd;
    MersenneRandom random;
    QtCardFaces cards;
    QtPictures pictures;
    Ports ports{time, sound, dialogs, programEnd, random, cards, pictures};
};

// The installed deck the deck benchmarks draw (MERLONIA_BENCH_DECK, else
// KDE's standard deck), freshly opened, or null when it is not installed.
inline std::shared_ptr<SvgDeck> benchDeck() {
    const char* wanted = std::getenv("MERLONIA_BENCH_DECK");
    const std::string id = wanted ? wanted : "carddecks/svg-standard";
    for (const InstalledDeck& deck : findDecks({"/usr/share"}, {}))
        if (deck.id == id) return std::make_shared<SvgDeck>(deck);
    return nullptr;
}

// Shows a window and lets it reach the screen (offscreen: its backing store),
// so that what follows is timed against a window that really paints.
inline void showAndSettle(QWidget& window) {
    window.show();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// main() of a benchmark program that shows windows: on the offscreen
// platform unless told otherwise, so it needs no display and times the
// paint itself.
inline int runWindowBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace merlonia::bench
