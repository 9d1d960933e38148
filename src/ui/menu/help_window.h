#pragma once
// The help viewer of the game: one window that shows a topic of the help
// file as plain text, with every topic and the topic's links to choose from.
#include <QWidget>
#include <string>
#include <vector>

#include "core/menu/help_file.h"
#include "ports/help_viewer.h"

class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace merlonia {

class HelpWindow final : public QWidget, public HelpViewer {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Reads the file afresh and shows the topic (the first one when the file
    // has no such topic). A window not on screen yet opens centred over the
    // program's active window (the start menu).
    void openHelp(const std::string& file, int topic) override;

    // Goes to a topic of the open file; the one shown before goes on the
    // Back list.
    void showTopic(int number);
    void goBack();
    void goToContents();
    int currentTopic() const { return m_current; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void followScale();
    void display(int number);
    void showFailure(const std::string& file);
    void fitListsToContent();

    QListWidget* TopicList = nullptr; // every topic of the file
    QLabel* LbTitle = nullptr;
    QScrollArea* Page = nullptr; // the topic's text with its links below it
    QLabel* TxtTopic = nullptr;
    QLabel* LbSeeAlso = nullptr;    // "See also:", left out under the contents' own text
    QListWidget* SeeList = nullptr; // the topic's links
    QPushButton* CmdBack = nullptr;
    QPushButton* CmdContents = nullptr;

    HelpFile m_file;
    int m_current = 0;
    double m_factor = 0; // none yet
    std::vector<int> m_history;
};

} // namespace merlonia
