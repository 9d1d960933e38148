#include "ui/scores/hiscore_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <cassert>
#include <system_error>

#include "core/game/durations.h"
#include "core/pictures/picture_messages.h"
#include "core/scores/hiscore_table.h"
#include "kit/controls.h"
#include "kit/game_font.h"
#include "kit/shrink_label.h"
#include "kit/translated.h"
#include "kit/window_scale.h"
#include "ports/dialogs.h"
#include "ports/ports.h"
#include "ports/random_port.h"
#include "ports/time_port.h"
#include "ui/screens/random_picture.h"

namespace merlonia {

namespace {

constexpr int kRowTop = 256;
constexpr int kRowPitch = 24;
constexpr int kRowHeight = 17;
constexpr int kPlaceLeft = 24, kScoreLeft = 56, kNameLeft = 152;
// Without the name box the table moves towards the middle of the window.
constexpr int kDisplayShift = 80;
constexpr int kFrameLeft = 130, kFrameTop = 16, kFrameSize = 217;

const char* const kPlaceNames[] = {"Label2", "Label5", "Label8", "Label11", "Label14"};

int rowTop(int row) { return kRowTop + kRowPitch * row; }

} // namespace

Zephhisc::Zephhisc(Ports& ports, std::string programFolder) : Form(ports), m_programFolder(std::move(programFolder)) {
    setObjectName(QStringLiteral("Zephhisc"));
    discardF10AndAlt();
    setWindowTitle(QCoreApplication::translate("Zephhisc", "High Scores"));
    setUnitSize(QSize(kZephhiscWidth, kZephhiscHeight));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_StyledBackground);
    // The dark green of the card table, with the gold of the castle labels.
    setUnitStyleSheet(
        this, QStringLiteral(
                  "#Zephhisc { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #0b4a1c, stop:1 #062a10); }"
                  "QLabel { color: #f5d76e; background: transparent; }"
                  "QLabel#Label1 { color: #fff6d8; }"
                  "QLineEdit { background: #fff8e1; color: #3a2a00; border: 1px solid #c9a227; border-radius: 3px;"
                  " padding: 1px 3px; selection-background-color: #c9a227; }"
                  "QPushButton { background: #e8c65a; color: #2b1d00; border: 1px solid #8a6d10; border-radius: 4px;"
                  " font-weight: bold; }"
                  "QPushButton:focus { border: 2px solid #fff6d8; }"
                  "QPushButton:pressed { background: #c9a227; }"));
    buildControls();
    m_shown = &addTimer(kScreenShownMs, [this] { unload(); });
}

void Zephhisc::buildControls() {
    const QFont rowFont = gameFont(FontRole::Row);
    for (int r = 0; r < kHiScoreCount; ++r) {
        LbPlace[r] = makeLabel(this, QString::fromLatin1(kPlaceNames[r]), QRect(kPlaceLeft, rowTop(r), 25, kRowHeight),
                               QString::number(r + 1));
        LbHiS[r] = makeLabel(this, QStringLiteral("LbHiS%1").arg(r + 1), QRect(kScoreLeft, rowTop(r), 89, kRowHeight));
        LbHiS[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        LbHiN[r] = makeLabel<ShrinkToFitLabel>(this, QStringLiteral("LbHiN%1").arg(r + 1),
                                               QRect(kNameLeft, rowTop(r), 137, kRowHeight));
        for (auto* label : {LbPlace[r], LbHiS[r], LbHiN[r]}) setUnitFont(label, rowFont);
    }

    Label1 =
        makeLabel(this, QStringLiteral("Label1"), QRect(296, 248, 169, 49),
                  QCoreApplication::translate("Zephhisc", "  Enter your name  (10 characters max.) and click 'Ok'."));
    Label1->setWordWrap(true);

    TxbHighScore = new QLineEdit(this);
    TxbHighScore->setObjectName(QStringLiteral("TxbHighScore"));
    placeInUnits(TxbHighScore, QRect(312, 304, 137, 25));
    TxbHighScore->setMaxLength(10);
    // Named by its prompt, without the spaces that place the prompt's words.
    TxbHighScore->setAccessibleName(Label1->text().simplified());
    connect(TxbHighScore, &QLineEdit::textChanged, this, [this] { TxbHighScore_Change(); });
    connect(TxbHighScore, &QLineEdit::returnPressed, this, [this] { CmdOk_Click(); });

    CmdOk = new QPushButton(QCoreApplication::translate("Zephhisc", "Ok"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    placeInUnits(CmdOk, QRect(352, 344, 65, 25));
    // Enter on the focused button presses it, as in a dialog.
    CmdOk->setAutoDefault(true);
    connect(CmdOk, &QPushButton::clicked, this, [this] { CmdOk_Click(); });
    setTabOrder(TxbHighScore, CmdOk);

    // Styled by the window's sheet, these lose the window's font when the
    // sheet is set anew at another factor: they carry the font themselves.
    for (QWidget* control :
         {static_cast<QWidget*>(Label1), static_cast<QWidget*>(TxbHighScore), static_cast<QWidget*>(CmdOk)})
        setUnitFont(control, unitFont());

    Image1 = makeLabel(this, QStringLiteral("Image1"), QRect(kFrameLeft, kFrameTop, kFrameSize, kFrameSize));
    Image1->hide();
}

void Zephhisc::setTable(const HiScorePlacement& table) {
    m_entryMode = table.intHiPlace != 0;
    m_entryRow = static_cast<std::size_t>(m_entryMode ? table.intHiPlace - 1 : 0);
    m_rows = table.rows;
}

void Zephhisc::Form_Load() {
    placeWindow();
    // The table on show alone closes as a dialog does; a name being typed
    // is never lost to a stray Escape.
    setCloseOnEscape(!m_entryMode);
    showRows();
    showPicture();
}

void Zephhisc::placeWindow() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    // 20 twips, one pixel and a bit, right of the middle.
    centreOn(screen->geometry(), 20);
}

void Zephhisc::showRows() {
    moveColumns(m_entryMode ? 0 : kDisplayShift);
    // The rows are the screen's table: the labels show them, and the name
    // typed goes into them.
    for (int r = 0; r < kHiScoreCount; ++r) {
        LbHiS[r]->setText(shownNumber(m_rows[static_cast<std::size_t>(r)].score));
        LbHiN[r]->setText(nameOnShow(m_rows[static_cast<std::size_t>(r)].name));
    }
    Label1->setVisible(m_entryMode);
    TxbHighScore->setVisible(m_entryMode);
    CmdOk->setVisible(m_entryMode);
    if (m_entryMode) TxbHighScore->setFocus();
}

void Zephhisc::moveColumns(int shift) {
    for (int r = 0; r < kHiScoreCount; ++r) {
        moveInUnits(LbPlace[r], QPoint(kPlaceLeft + shift, rowTop(r)));
        moveInUnits(LbHiS[r], QPoint(kScoreLeft + shift, rowTop(r)));
        moveInUnits(LbHiN[r], QPoint(kNameLeft + shift, rowTop(r)));
    }
}

void Zephhisc::showPicture() {
    const QRect before = unitGeometry(Image1);
    placeInUnits(Image1, QRect(kFrameLeft, before.y(), kFrameSize, before.height()));
    ports().random.seedFromClock();
    // No pictures at all: the table is shown without one, and without a word;
    // an undecodable one leaves the screen working on without a picture.
    const RandomPicture shown = showRandomPicture(*Image1, m_programFolder, ports());
    if (shown.status != RandomPictureStatus::Shown) return;
}

void Zephhisc::Form_Rescaled() {
    if (Image1) keepPictureFilling(*Image1);
}

void Zephhisc::Form_Activate() {
    // Entry waits for the player. The display's time starts at the first
    // activation; a later one finds it running and adds none. Closed
    // meanwhile (by its frame, or with the game window), the screen stops it
    // as it unloads.
    if (!m_entryMode) m_shown->start();
}

void Zephhisc::CmdOk_Click() { unload(); }

void Zephhisc::TxbHighScore_Change() {
    m_rows[m_entryRow].name = shownName(TxbHighScore->text().toStdString());
    LbHiN[m_entryRow]->setText(QString::fromStdString(m_rows[m_entryRow].name));
}

void Zephhisc::Form_Unload() {
    Image1->hide();
    if (onUnloaded) onUnloaded();
}

const HiScoreRows& Zephhisc::rowsTyped() const {
    // The flow keeps a score only from the screen that takes a name.
    assert(m_entryMode && "a table taken back from a screen that only shows it");
    return m_rows;
}

} // namespace merlonia
