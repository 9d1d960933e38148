#pragma once
// F1 in every window of the game opens the help at the topic of the window
// it is pressed in: the table how to play, the gamble the gamble, and so on.
// It is the one help window the start menu opens, brought to the topic;
// the start menu keeps its own F1, which opens the contents.
#include <QObject>
#include <string>

class QWidget;

namespace merlonia {

class HelpViewer;

class HelpKeys final : public QObject {
public:
    // dataFolder: where the help file lies.
    HelpKeys(HelpViewer& help, std::string dataFolder);
    ~HelpKeys() override;

    // The topic F1 opens in that window, 0 for none (the start menu opens
    // its own, the help is open already, or the window is no game's).
    static int topicFor(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HelpViewer& m_help;
    std::string m_dataFolder;
};

} // namespace merlonia
