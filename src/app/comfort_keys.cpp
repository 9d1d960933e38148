#include "app/comfort_keys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "platform/form.h"
#include "platform/preferences.h"
#include "platform/sound_switch.h"

namespace merlonia {

namespace {
// A letter typed into a text box (the high-score name) is a letter.
bool takesText(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}
} // namespace

ComfortKeys::ComfortKeys(SoundSwitch& sound, Preferences& preferences) : m_sound(sound), m_preferences(preferences) {
    m_sound.setOn(m_preferences.soundOn());
    qApp->installEventFilter(this);
}

ComfortKeys::~ComfortKeys() { qApp->removeEventFilter(this); }

bool ComfortKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    QWidget* target = keyTarget(watched);
    // Only the game's own windows: not a message box or the print dialog.
    if (!target || !qobject_cast<Form*>(target->window()) || takesText(target))
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_M && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !key->isAutoRepeat()) {
        m_sound.setOn(!m_sound.isOn());
        m_preferences.setSoundOn(m_sound.isOn());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace merlonia
