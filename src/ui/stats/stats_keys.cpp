#include "ui/stats/stats_keys.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "kit/form.h"

namespace merlonia {

StatsKeys::StatsKeys(std::function<void()> open) : m_open(std::move(open)) { qApp->installEventFilter(this); }

StatsKeys::~StatsKeys() { qApp->removeEventFilter(this); }

bool StatsKeys::isStatsKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_I && (key.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier &&
           !key.isAutoRepeat();
}

void StatsKeys::addMenuEntry(QWidget* window) {
    auto* action = new QAction(QCoreApplication::translate("StatsWindow", "Statistics\tCtrl+I"), window);
    action->setObjectName(QStringLiteral("ActStatistics"));
    connect(action, &QAction::triggered, this, [this] { m_open(); });
    window->addAction(action);
    window->setContextMenuPolicy(Qt::ActionsContextMenu);
}

bool StatsKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    QWidget* target = keyTarget(watched);
    // The game's own windows only: a message box or the print dialog keeps
    // its keys.
    if (!target || !qobject_cast<Form*>(target->window()) || !isStatsKey(*static_cast<QKeyEvent*>(event))) {
        return QObject::eventFilter(watched, event);
    }
    m_open();
    return true;
}

} // namespace merlonia
