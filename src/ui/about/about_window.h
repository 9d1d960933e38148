#pragma once
// The About box: the program's title and version, and a button that starts
// the system information tool.
#include <functional>

#include "kit/form.h"

class QLabel;
class QPushButton;

namespace merlonia {

class ProgramStarter;
class Registry;

inline constexpr int kAboutWidth = 388;
inline constexpr int kAboutHeight = 293;
// The card the box shows: the Ace of spades.
inline constexpr int kAboutCard = 3;

class About : public Form {
    Q_OBJECT
public:
    About(Ports& ports, Registry& registry, ProgramStarter& starter);

    // Runs when the box has closed: the start menu comes back.
    std::function<void()> onUnloaded;

    void cmdOK_Click();
    void cmdSysInfo_Click();

protected:
    void Form_Load() override;
    void Form_Unload() override;
    void Form_Rescaled() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void drawIcon();

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

    Registry& m_registry;
    ProgramStarter& m_starter;
};

} // namespace merlonia
