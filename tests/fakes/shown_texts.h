#pragma once
// Every text a player can meet on a window, read from the window and its
// controls as a screen reader or the eye would find them: captions, labels,
// buttons, list entries, tooltips, accessible names and descriptions, and the
// entries of the window's context menu. Each text is one row naming where it
// was found, so a table of them shows at a glance what changed.
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>
#include <functional>
#include <set>
#include <string>

#include "fakes/core_fakes.h"

namespace merlonia::testing {

class ShownTexts {
public:
    // Texts that change from run to run (a temporary folder) read as a mark.
    void replace(std::string from, std::string to) { m_replacements.emplace_back(std::move(from), std::move(to)); }

    void add(const std::string& where, const std::string& what, const QString& text) {
        if (text.isEmpty()) return;
        std::string row = where + " | " + what + " | " + text.toStdString();
        for (const auto& [from, to] : m_replacements) {
            for (std::size_t at = row.find(from); !from.empty() && at != std::string::npos; at = row.find(from, at))
                row.replace(at, from.size(), to);
        }
        std::string escaped;
        for (const char c : row) {
            if (c == '\r') escaped += "\\r";
            else if (c == '\n') escaped += "\\n";
            else if (c == '\t') escaped += "\\t";
            else escaped += c;
        }
        rows.insert(escaped);
    }

    // The window and every control in it, shown or not yet: a hidden button
    // shows later in the same life of the window.
    void window(const QWidget* window) {
        if (onWindow) onWindow(window);
        const std::string where = window->objectName().isEmpty() ? std::string(window->metaObject()->className())
                                                                 : window->objectName().toStdString();
        add(where, "title", window->windowTitle());
        control(where, window, window);
        for (const QWidget* child : window->findChildren<QWidget*>()) control(where, window, child);
    }

    // Every box and input box the program has shown so far.
    void boxes(const FakeDialogs& dialogs) {
        for (const ShownBox& box : dialogs.boxes) {
            add("box " + QString::fromStdString(box.title).toStdString(), "text", QString::fromStdString(box.text));
        }
        for (const ShownInput& input : dialogs.inputBoxes) {
            add("input " + input.title, "prompt", QString::fromStdString(input.prompt));
        }
    }

    std::set<std::string> rows;
    // Sees each window before its texts are read.
    std::function<void(const QWidget*)> onWindow;

private:
    void control(const std::string& where, const QWidget* window, const QWidget* c) {
        const std::string name = c == window                 ? std::string("window")
                                 : c->objectName().isEmpty() ? std::string(c->metaObject()->className())
                                                             : c->objectName().toStdString();
        if (const auto* label = qobject_cast<const QLabel*>(c)) add(where, name + ".text", label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(c)) add(where, name + ".text", button->text());
        if (const auto* edit = qobject_cast<const QLineEdit*>(c))
            add(where, name + ".placeholder", edit->placeholderText());
        if (const auto* list = qobject_cast<const QListWidget*>(c)) {
            for (int i = 0; i < list->count(); ++i) add(where, name + ".item", list->item(i)->text());
        }
        add(where, name + ".tooltip", c->toolTip());
        add(where, name + ".accessibleName", c->accessibleName());
        add(where, name + ".accessibleDescription", c->accessibleDescription());
        for (const QAction* action : c->actions()) {
            add(where, name + ".action", action->text());
        }
    }

    std::vector<std::pair<std::string, std::string>> m_replacements;
};

} // namespace merlonia::testing
