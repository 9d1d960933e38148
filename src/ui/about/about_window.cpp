#include "ui/about/about_window.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "core/about/app_identity.h"
#include "core/about/sysinfo.h"
#include "kit/controls.h"
#include "kit/game_font.h"
#include "kit/retained_surface.h"
#include "kit/window_scale.h"
#include "ports/card_faces.h"
#include "ui/game/table_accessible.h"

namespace merlonia {

namespace {

constexpr int kSeparatorLeft = 8;
constexpr int kSeparatorRight = 379;
constexpr int kSeparatorTop = 192;

// Return presses the button that has the focus, as in a dialog.
QPushButton* dialogButton(QWidget* parent, const char* name, const char* text, QRect geometry) {
    QPushButton* button =
        makeButton(parent, QString::fromLatin1(name), QCoreApplication::translate("About", text), geometry);
    button->setAutoDefault(true);
    return button;
}

// A button's caption with room on both sides: the window's font, made
// smaller where the longest caption would touch the button's edges. Given
// in the game's sizes, it keeps that room at every factor.
QFont roomyFont(const QFont& font, const QString& caption, int buttonWidth) {
    constexpr int kRoomEachSide = 5;
    QFont fitted = font;
    QString shown = caption;
    shown.remove(QLatin1Char('&'));
    const double room = buttonWidth - 2 * kRoomEachSide;
    while (QFontMetricsF(fitted).horizontalAdvance(shown) > room && fitted.pointSizeF() > 6)
        fitted.setPointSizeF(fitted.pointSizeF() - 0.25);
    return fitted;
}

} // namespace

About::About(Ports& ports, Registry& registry, ProgramStarter& starter)
    : Form(ports), m_registry(registry), m_starter(starter) {
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QCoreApplication::translate("About", "About MyApp"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCloseOnEscape(true);

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    placeInUnits(picIcon, QRect(16, 24, kCardWidth, kCardHeight));
    // The card drawn on it, for a screen reader: the picture has no text.
    picIcon->setAccessibleName(QString::fromStdString(cardName(kAboutCard)));

    lblTitle = makeLabel(this, QStringLiteral("lblTitle"), QRect(112, 16, 259, 32),
                         QCoreApplication::translate("About", "Application Title"));
    setUnitFont(lblTitle, gameFont(FontRole::DialogTitle));
    lblVersion = makeLabel(this, QStringLiteral("lblVersion"), QRect(112, 52, 259, 15),
                           QCoreApplication::translate("About", "Version"));

    cmdOK = dialogButton(this, "cmdOK", QT_TRANSLATE_NOOP("About", "OK"), QRect(288, 216, 84, 23));
    cmdOK->setDefault(true);
    cmdSysInfo =
        dialogButton(this, "cmdSysInfo", QT_TRANSLATE_NOOP("About", "&System Info..."), QRect(288, 248, 83, 23));
    // Both buttons alike, sized for the longer caption.
    const QFont buttonFont = roomyFont(font(), cmdSysInfo->text(), 83);
    for (QPushButton* button : {cmdOK, cmdSysInfo}) setUnitFont(button, buttonFont);
    setTabOrder(cmdOK, cmdSysInfo);
    cmdOK->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });
    // Sized once the controls are there: the card is drawn at the window's
    // factor.
    setUnitSize(QSize(kAboutWidth, kAboutHeight));
}

void About::Form_Rescaled() { drawIcon(); }

void About::drawIcon() {
    // Drawn by the game's own card faces, so the box shows what the table does.
    RetainedSurface surface(picIcon, QSize(kCardWidth, kCardHeight), palette().color(QPalette::Window));
    surface.setScale(scaleFactor());
    ports().cards.cdtDraw(surface, 0, 0, kAboutCard, kModeFace, 0);
    QPixmap picture = QPixmap::fromImage(surface.image());
    // Shown at the card's size times the factor, each of its pixels one of
    // the screen's.
    picture.setDevicePixelRatio(picIcon->devicePixelRatioF());
    picIcon->setPixmap(picture);
}

void About::Form_Load() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) centreOn(screen->availableGeometry());
    setWindowTitle(QString::fromStdString(aboutCaption()));
    lblVersion->setText(QString::fromStdString(versionLine()));
    lblTitle->setText(QString::fromLatin1(kAppTitle));
}

void About::cmdOK_Click() { unload(); }

void About::cmdSysInfo_Click() {
    StartSysInfo(m_registry, m_starter, ports().dialogs);
    // Back from the tool or its message, the player is done with it: the
    // default button takes the keyboard, so a second Return closes the box
    // rather than asking again.
    if (isLoaded()) cmdOK->setFocus();
}

void About::Form_Unload() {
    if (onUnloaded) onUnloaded();
}

void About::paintEvent(QPaintEvent* event) {
    Form::paintEvent(event);
    // An etched line: a grey one with a white one below it.
    QPainter painter(this);
    painter.scale(scaleFactor(), scaleFactor());
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    painter.drawLine(kSeparatorLeft, kSeparatorTop, kSeparatorRight, kSeparatorTop);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(kSeparatorLeft, kSeparatorTop + 1, kSeparatorRight, kSeparatorTop + 1);
}

} // namespace merlonia
