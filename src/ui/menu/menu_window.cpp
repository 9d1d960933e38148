/*
 * Runs the start menu: it lays out the controls, prepares them on each load and passes the
 * player's choices to the game, the tour, the About box, the help and the score files. Form_Load
 * resets everything and fills in the texts but leaves the buttons hidden; Form_Activate shows them
 * once the password check allows it. Starting the game, the tour or the About box first disables
 * the whole menu, and closeEvent refuses to close it in that state. Start can be reached by mouse
 * release or by an ordinary click signal, and both end in CmdStart_Click.
 */
#include "ui/menu/menu_window.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

#include "core/about/app_identity.h"
#include "core/files/files.h"
#include "core/game/shared_state.h"
#include "core/layout/twips.h"
#include "core/menu/help_file.h"
#include "core/menu/menu_load.h"
#include "core/menu/password.h"
#include "kit/coloured_button.h"
#include "kit/controls.h"
#include "kit/window_scale.h"
#include "ports/display.h"
#include "ports/help_viewer.h"
#include "ports/ports.h"
#include "ports/program_end.h"

namespace merlonia {

namespace {

constexpr int px(int twips) { return twipsToPixels(twips); }

constexpr char kCyan[] = "#00ffff";
constexpr char kGreen[] = "#00ff00";
constexpr char kRed[] = "#ff0000";

// A caption from a file: an "&" in it is a letter, not an access key.
QString plainCaption(const std::string& text) {
    // "Q&A" becomes "Q&&A", which a button shows as "Q&A".
    return QString::fromStdString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Start runs on the release of the left or the right button. It runs here,
// before the button sees the release, and keeps it from the button: Start
// has already run for this press.
class StartReleaseFilter final : public QObject {
public:
    // The menu is the filter's parent and deletes it, so the reference to the menu stays good.
    StartReleaseFilter(Zephmenu& menu) : QObject(&menu), m_menu(menu) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The right press over Start belongs to Start: the menu's own context
        // menu (opened at the press) would take its release. The keyboard's
        // menu key still opens it.
        if (event->type() == QEvent::ContextMenu &&
            static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Mouse) {
            event->accept();
            return true;
        }
        if (event->type() != QEvent::MouseButtonRelease) return QObject::eventFilter(watched, event);
        const auto button = static_cast<QMouseEvent*>(event)->button();
        // One bit for each button: left 1, right 2, middle 4. The test with 3 lets left and right
        // through, while a middle release gives 4 & 3 = 0 and goes on to the button as usual.
        int mask = 0;
        if (button == Qt::LeftButton) mask = 1;
        else if (button == Qt::RightButton) mask = 2;
        else if (button == Qt::MiddleButton) mask = 4;
        if ((mask & 3) == 0) return QObject::eventFilter(watched, event);
        m_menu.CmdStart_MouseUp(mask);
        // The button does not get this release, so the mouse raises no clicked signal on top of
        // it. The keyboard still reaches Start through clicked.
        return true;
    }

private:
    Zephmenu& m_menu;
};

} // namespace

// Positions and sizes are written in twips and pass through px before they are placed in the
// form's units. The buttons are created in one order and chained for the Tab key in another.
Zephmenu::Zephmenu(SharedState& state, Ports& ports, Display& display, HelpViewer& help, DataFolders folders,
                   MenuActions actions)
    : Form(ports), m_state(state), m_display(display), m_help(help), m_folder(std::move(folders.data)),
      m_writable(std::move(folders.writable)), m_actions(std::move(actions)) {
    setObjectName(QStringLiteral("Zephmenu"));
    discardF10AndAlt();
    setWindowTitle(QCoreApplication::translate("Zephmenu", "Merlonia Start Menu"));
    setUnitSize(QSize(kZephmenuWidth, kZephmenuHeight));
    // Without this a subclass of QWidget does not paint the background its style sheet gives it.
    setAttribute(Qt::WA_StyledBackground);
    // The class is namespaced: select it by its object name.
    setStyleSheet(QStringLiteral("#Zephmenu { background: black; }"));

    LbContents = new QLabel(this);
    LbContents->setObjectName(QStringLiteral("LbContents"));
    placeInUnits(LbContents, QRect(px(240), px(240), px(4335), px(1575)));
    LbContents->setTextFormat(Qt::PlainText);
    LbContents->setWordWrap(true);
    LbContents->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setUnitStyleSheet(LbContents, QStringLiteral("color: yellow; background: blue; font: bold 9.75pt;"));

    LbScreen = new QLabel(this);
    LbScreen->setObjectName(QStringLiteral("LbScreen"));
    placeInUnits(LbScreen, QRect(px(240), px(2040), px(2775), px(255)));
    LbScreen->setTextFormat(Qt::PlainText);
    setUnitStyleSheet(LbScreen, QStringLiteral("color: yellow;"));

    CmdAbout = menuButton("CmdAbout", QT_TRANSLATE_NOOP("Zephmenu", "About"), 240, 2400, 1215, kCyan);
    CmdHelp = menuButton("CmdHelp", QT_TRANSLATE_NOOP("Zephmenu", "Help"), 3360, 2400, 1215, kCyan);
    CmdFirstName = menuButton("CmdFirstName", QT_TRANSLATE_NOOP("Zephmenu", "Name"), 240, 3000, 1935, kCyan);
    CmdHighScore =
        menuButton("CmdHighScore", QT_TRANSLATE_NOOP("Zephmenu", "Erase &High Scores"), 2640, 3000, 1935, kCyan);
    CmdStart = menuButton("CmdStart", QT_TRANSLATE_NOOP("Zephmenu", "&Start Game"), 240, 3600, 1215, kGreen);
    CmdExit = menuButton("CmdExit", QT_TRANSLATE_NOOP("Zephmenu", "&Exit Game"), 1800, 3600, 1215, kRed);
    CmdPassword = menuButton("CmdPassword", QT_TRANSLATE_NOOP("Zephmenu", "&Password"), 3360, 3600, 1215, kCyan);

    Label1 = new QLabel(QString::fromStdString(menuTitleLine()), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    placeInUnits(Label1, QRect(px(240), px(4200), px(4335), px(255)));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignCenter);
    setUnitStyleSheet(Label1, QStringLiteral("color: #c0c0c0;"));
    // Styled, these two lose the window's font when the factor changes while
    // the menu is hidden (behind the About box): they carry it themselves.
    for (QLabel* label : {LbScreen, Label1}) setUnitFont(label, unitFont());

    // Each call puts the second button right after the first, so the calls have to run in this
    // order to form the chain from Start to About.
    setTabOrder(CmdStart, CmdFirstName);
    setTabOrder(CmdFirstName, CmdHelp);
    setTabOrder(CmdHelp, CmdHighScore);
    setTabOrder(CmdHighScore, CmdPassword);
    setTabOrder(CmdPassword, CmdExit);
    setTabOrder(CmdExit, CmdAbout);

    connect(CmdStart, &QPushButton::clicked, this, [this] { CmdStart_Click(); });
    CmdStart->installEventFilter(new StartReleaseFilter(*this));
    connect(CmdExit, &QPushButton::clicked, this, [this] { CmdExit_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
    connect(CmdAbout, &QPushButton::clicked, this, [this] { CmdAbout_Click(); });
    connect(CmdFirstName, &QPushButton::clicked, this, [this] { CmdFirstName_Click(); });
    connect(CmdPassword, &QPushButton::clicked, this, [this] { CmdPassword_Click(); });
    connect(CmdHighScore, &QPushButton::clicked, this, [this] { CmdHighScore_Click(); });

    // Touches the labels and every button, so all of them must exist by now.
    resetControls();
}

// The caption arrives as the untranslated literal; QT_TRANSLATE_NOOP at the calls only marks it
// for the catalogue, and the lookup happens here. All buttons share one height.
QPushButton* Zephmenu::menuButton(const char* name, const char* caption, int left, int top, int width,
                                  const char* colour) {
    QPushButton* button = makeButton(this, QString::fromLatin1(name), QCoreApplication::translate("Zephmenu", caption),
                                     QRect(px(left), px(top), px(width), px(375)));
    setUnitStyleSheet(button, colouredButtonStyle(QLatin1String(colour), QStringLiteral("font: bold 8.25pt;")));
    return button;
}

// Every load starts from the window as it was designed: a game in between
// has left buttons disabled and the window itself disabled.
void Zephmenu::resetControls() {
    setEnabled(true);
    LbContents->setText(QStringLiteral("#"));
    LbScreen->setText(QStringLiteral("#"));
    CmdFirstName->setText(QCoreApplication::translate("Zephmenu", "Name"));
    for (auto* button : {CmdAbout, CmdHelp, CmdFirstName, CmdHighScore, CmdStart, CmdExit, CmdPassword}) {
        // Form_Activate shows the buttons again, so they stay out of sight while loading and the
        // password check run.
        button->setVisible(false);
        button->setEnabled(true);
    }
    // Erasing stays locked until CmdPassword_Click gets the result that enables it.
    CmdHighScore->setEnabled(false);
}

void Zephmenu::Form_Load() {
    resetControls();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) centreOn(screen->availableGeometry());

    const bool firstLoad = !m_loadedBefore;
    // Set before the display check can return early, so a later load does not count as the first.
    m_loadedBefore = true;
    const DisplayCheck display = checkDisplay(m_display.bitsPerPixel(), firstLoad, ports().dialogs, ports().programEnd);
    // Once the program is ending, the names and scores are not read any more.
    if (display.programEnded) return;
    LbScreen->setText(QString::fromStdString(display.screenText));

    if (scoresFileEmpty(m_writable)) {
        CmdHighScore->setEnabled(false);
        // Without scores there is nothing to unlock, but Form_Activate enables this button again
        // when its check reports a stored password.
        CmdPassword->setEnabled(false);
    }
    // The last argument is true when the data folder is also the writable one. The two texts below
    // are taken from m_state.menu, so they are set after this call.
    readShowNames(m_folder, m_state.menu, ports().dialogs, m_folder == m_writable);
    CmdFirstName->setText(plainCaption(m_state.menu.strFirstName));
    LbContents->setText(QString::fromStdString(menuHelpText(m_state.menu)));
}

void Zephmenu::Form_Activate() {
    // Form_Load may already have ended the program; the buttons then stay hidden.
    if (ports().programEnd.ended()) return;
    switch (runPasswordStartupCheck(m_writable, m_state.menu, ports().dialogs, ports().programEnd)) {
    case StartupCheck::PasswordStored: CmdPassword->setEnabled(true); break;
    case StartupCheck::Failed:
    // Neither result reaches the loop below, so the menu shows no buttons.
    case StartupCheck::ProgramEnded: return;
    }
    for (auto* button : {CmdAbout, CmdHelp, CmdFirstName, CmdHighScore, CmdStart, CmdExit, CmdPassword}) {
        button->setVisible(true);
    }
    // After a game the focus lies on Exit, in every other case on Start.
    if (m_return == MenuReturn::GameWindow) CmdExit->setFocus();
    else CmdStart->setFocus();
}

void Zephmenu::Form_Unload() {
    if (onUnloaded) onUnloaded();
}

void Zephmenu::closeEvent(QCloseEvent* event) {
    // A disabled menu waits for the window it opened; closing it would pull
    // the program away under that window.
    if (!isEnabled() && isLoaded()) {
        event->ignore();
        // Tells the owner that the close was refused, if it asked to know.
        if (onCloseRefused) onCloseRefused();
        return;
    }
    Form::closeEvent(event);
}

void Zephmenu::Form_KeyDown(std::int16_t& keyCode, int /*shift*/) {
    if (keyCode == kKeyF1) {
        // keyCode is a reference, so the caller gets 0 back for F1. Shift and the other modifiers
        // make no difference.
        keyCode = 0;
        CmdHelp_Click();
    }
}

void Zephmenu::CmdStart_Click() {
    // A press already used for a game (the release started it) does nothing.
    if (!CmdStart->isEnabled() || !isLoaded()) return;
    // Disabled one by one as well as with the window, so enabling the window alone does not bring
    // them back; resetControls does that on the next load.
    for (auto* button : {CmdHelp, CmdFirstName, CmdStart, CmdExit, CmdPassword}) button->setEnabled(false);
    // Comes before the game starts, so a second press arriving meanwhile is turned away by the
    // check above.
    setEnabled(false);
    if (m_actions.startGame) m_actions.startGame();
}

void Zephmenu::CmdStart_MouseUp(int button) {
    // Takes the filter's mask, where 1 is left and 2 is right, and leaves any other button without
    // effect.
    if ((button & 3) != 0) CmdStart_Click();
}

void Zephmenu::CmdExit_Click() { unload(); }

// Unlike the game, the tour and the About box, the help leaves the menu enabled, so both can be
// used side by side.
void Zephmenu::CmdHelp_Click() { m_help.openHelp(findFile(m_folder, kHelpFileName).string(), kHelpContents); }

void Zephmenu::CmdAbout_Click() {
    setEnabled(false);
    // The About box replaces the menu on screen, while the tour below leaves it visible but
    // disabled.
    hideForm();
    if (m_actions.openAbout) m_actions.openAbout();
}

void Zephmenu::CmdFirstName_Click() {
    setEnabled(false);
    if (m_actions.openTour) m_actions.openTour();
}

void Zephmenu::CmdPassword_Click() {
    switch (runPasswordButton(m_writable, m_state.menu, ports().dialogs)) {
    case PasswordButtonResult::EnableEraseFocus:
        CmdHighScore->setEnabled(true);
        // Enabled first, because a disabled button cannot take the focus.
        CmdHighScore->setFocus();
        break;
    case PasswordButtonResult::FocusStart: CmdStart->setFocus(); break;
    }
}

void Zephmenu::CmdHighScore_Click() {
    // Only a completed erase locks both buttons; after any other result they stay as they were and
    // the player can try again.
    if (eraseHighScores(m_writable) == EraseResult::Erased) {
        CmdHighScore->setEnabled(false);
        CmdPassword->setEnabled(false);
    }
}

} // namespace merlonia
