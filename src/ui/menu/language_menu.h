#pragma once
// The start menu's choice of language, on its right-click menu: the
// desktop's language or one the game speaks, remembered in the settings file.
// A new choice shows from the next start on: the windows of this run keep
// the texts they were made with.
#include <QObject>

class QWidget;

namespace merlonia {

class Dialogs;
class Preferences;

class LanguageMenu final : public QObject {
public:
    explicit LanguageMenu(Preferences& preferences) : m_preferences(preferences) {}

    // Adds "Language" to the window's right-click menu; dialogs tells the
    // player when the choice takes effect.
    void addMenuEntry(QWidget* window, Dialogs& dialogs);

private:
    void choose(const std::string& code, Dialogs& dialogs);

    Preferences& m_preferences;
};

} // namespace merlonia
