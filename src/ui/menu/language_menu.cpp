/*
 * Builds a menu of checkable languages, hangs it on a window and saves the code the player picks.
 * Each entry carries its code to choose, where the empty code stands for the desktop's language.
 * The preferences and the dialogs are held by reference, so both must outlive the menu.
 */
#include "ui/menu/language_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

#include "adapters/qt/catalogue.h"
#include "adapters/qt/preferences.h"
#include "core/about/app_identity.h"
#include "ports/dialogs.h"

namespace merlonia {

void LanguageMenu::addMenuEntry(QWidget* window, Dialogs& dialogs) {
    auto* menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("MenuLanguage"));
    auto* group = new QActionGroup(menu);
    // Read once while the menu is built; after that the exclusive action group moves the tick.
    const std::string chosen = m_preferences.language();
    const auto entry = [&](const QString& name, const std::string& code) {
        QAction* action = menu->addAction(name);
        action->setObjectName(QStringLiteral("ActLanguage_") + QString::fromStdString(code.empty() ? "desktop" : code));
        action->setCheckable(true);
        action->setChecked(code == chosen);
        group->addAction(action);
        // The code is captured by value because the action outlives this call.
        connect(action, &QAction::triggered, this, [this, code, &dialogs] { choose(code, dialogs); });
    };
    entry(QCoreApplication::translate("Zephmenu", "As the desktop"), "");
    menu->addSeparator();
    // Each language by its own name, so that a player finds it whatever the
    // game speaks now.
    entry(QStringLiteral("English"), "en");
    for (const ShippedLanguage& language : shippedLanguages()) entry(QString::fromUtf8(language.name), language.code);

    QAction* languages = menu->menuAction();
    languages->setText(QCoreApplication::translate("Zephmenu", "Language"));
    languages->setObjectName(QStringLiteral("ActLanguage"));
    window->addAction(languages);
    window->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void LanguageMenu::choose(const std::string& code, Dialogs& dialogs) {
    // Picking the entry already ticked still triggers its action; it ends here with nothing
    // written and no message.
    if (code == m_preferences.language()) return;
    m_preferences.setLanguage(code);
    dialogs.messageBox(
        QCoreApplication::translate("Zephmenu", "Merlonia speaks the language you chose from its next start.")
            .toStdString(),
        Buttons::Ok, Icon::Information, kAppTitle);
}

} // namespace merlonia
