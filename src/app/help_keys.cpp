/*
 * Opens the help at a fitting topic when F1 is pressed in one of the game's windows. A filter on
 * the application object sees the key before the widget does, finds the window it was meant for,
 * and maps that window's type to a topic. A press that leads to a topic is consumed; everything
 * else goes on to its receiver.
 */
#include "app/help_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <filesystem>
#include <utility>

#include "core/files/files.h"
#include "core/menu/help_file.h"
#include "kit/form.h"
#include "ports/help_viewer.h"
#include "ui/about/about_window.h"
#include "ui/bestline/best_line_window.h"
#include "ui/decks/deck_chooser.h"
#include "ui/gamble/hilo_window.h"
#include "ui/game/merlon_window.h"
#include "ui/scores/hiscore_window.h"
#include "ui/screens/message_screen.h"
#include "ui/stats/stats_window.h"
#include "ui/tour/zephtour.h"

namespace merlonia {

// The application object must exist before this is constructed and still exist when it is
// destroyed, as both ends use qApp.
HelpKeys::HelpKeys(HelpViewer& help, std::string dataFolder) : m_help(help), m_dataFolder(std::move(dataFolder)) {
    qApp->installEventFilter(this);
}

HelpKeys::~HelpKeys() { qApp->removeEventFilter(this); }

// Returns 0 for a window without a topic, null included, since qobject_cast gives null for it; the
// filter then lets the key pass.
int HelpKeys::topicFor(const QWidget* window) {
    if (qobject_cast<const Merlon*>(window)) return kHelpHowToPlay;
    if (qobject_cast<const HiLo*>(window)) return kHelpGamble;
    // The name is entered there, and the table shown.
    if (qobject_cast<const Zephhisc*>(window)) return kHelpHighScores;
    // The best line is one of the statistics' rounds played through.
    if (qobject_cast<const StatsWindow*>(window) || qobject_cast<const BestLineWindow*>(window)) return kHelpStatistics;
    if (qobject_cast<const Zephtour*>(window)) return kHelpTour;
    if (qobject_cast<const DeckChooser*>(window)) return kHelpDecks;
    // The screen before a deal says the round is about to start.
    if (qobject_cast<const Zephmess*>(window)) return kHelpHowToPlay;
    if (qobject_cast<const About*>(window)) return kHelpContents;
    return 0;
}

bool HelpKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Holding F1 down opens the help once, not at each repeat. Shift+F1 and other combinations
    // pass through, but the keypad flag is ignored.
    if (key->key() != Qt::Key_F1 || key->isAutoRepeat() || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QObject::eventFilter(watched, event);
    QWidget* target = keyTarget(watched);
    if (!target) return QObject::eventFilter(watched, event);
    const int topic = topicFor(target->window());
    if (topic == 0) return QObject::eventFilter(watched, event);
    // The help file is looked up anew at each press.
    m_help.openHelp(findFile(std::filesystem::path(m_dataFolder), kHelpFileName).string(), topic);
    return true;
}

} // namespace merlonia
