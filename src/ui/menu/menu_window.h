#pragma once
// The start menu: the program's first window and the one it comes back to
// after a game, the picture tour or the About box.
#include <cstdint>
#include <functional>
#include <string>

#include "core/files/data_folders.h"
#include "kit/form.h"

class QLabel;
class QPushButton;

namespace merlonia {

class Display;
class HelpViewer;
struct SharedState;

inline constexpr int kZephmenuWidth = 322;
inline constexpr int kZephmenuHeight = 320;

// The window the menu comes back from, which decides where its focus goes.
enum class MenuReturn : std::uint8_t {
    GameWindow,  // the focus goes to Exit: the player has had a game
    OtherWindow, // the picture tour or the About box: to Start
};

// The windows the menu opens; whoever owns the windows provides them.
struct MenuActions {
    std::function<void()> startGame; // load the game window (its load unloads the menu)
    std::function<void()> openAbout; // load and show the About box
    std::function<void()> openTour;  // load and show the picture tour
};

class Zephmenu : public Form {
    Q_OBJECT
public:
    // name.log and the help come from folders.data; Inf.log and the scores
    // file live in folders.writable.
    Zephmenu(SharedState& state, Ports& ports, Display& display, HelpViewer& help, DataFolders folders,
             MenuActions actions);

    // Exit or the frame's close.
    std::function<void()> onUnloaded;
    // The frame's close came while the menu was disabled: it was refused.
    std::function<void()> onCloseRefused;

    // The window the menu gave way to has gone: the menu's activations put
    // the focus where that window calls for. Before any has come back, on
    // Start.
    void cameBackFrom(MenuReturn from) { m_return = from; }

    void CmdStart_Click();
    void CmdExit_Click();
    void CmdHelp_Click();
    void CmdAbout_Click();
    void CmdFirstName_Click();
    void CmdPassword_Click();
    void CmdHighScore_Click();
    // button: the released mouse button, 1 left, 2 right, 4 middle.
    void CmdStart_MouseUp(int button);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    void Form_KeyDown(std::int16_t& keyCode, int shift) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void resetControls();
    QPushButton* menuButton(const char* name, const char* caption, int left, int top, int width, const char* colour);

    QPushButton* CmdAbout = nullptr;
    QPushButton* CmdHelp = nullptr;
    QPushButton* CmdFirstName = nullptr;
    QPushButton* CmdHighScore = nullptr;
    QPushButton* CmdStart = nullptr;
    QPushButton* CmdExit = nullptr;
    QPushButton* CmdPassword = nullptr;
    QLabel* LbContents = nullptr;
    QLabel* LbScreen = nullptr;
    QLabel* Label1 = nullptr;

    SharedState& m_state;
    Display& m_display;
    HelpViewer& m_help;
    std::string m_folder;
    std::string m_writable;
    MenuActions m_actions;
    MenuReturn m_return = MenuReturn::OtherWindow;
    // The screen's advice is given on the first load of a run only.
    bool m_loadedBefore = false;
};

} // namespace merlonia
