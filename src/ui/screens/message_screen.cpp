#include "ui/screens/message_screen.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <cmath>

#include "core/game/durations.h"
#include "core/pictures/picture_messages.h"
#include "kit/translated.h"
#include "kit/window_scale.h"
#include "ports/ports.h"
#include "ports/time_port.h"
#include "ui/screens/random_picture.h"

namespace merlonia {

Zephmess::Zephmess(Ports& ports, std::string programFolder) : Form(ports), m_programFolder(std::move(programFolder)) {
    setObjectName(QStringLiteral("Zephmess"));
    discardF10AndAlt();
    setWindowTitle(QCoreApplication::translate("Zephmess", "Merlonia"));
    setUnitSize(QSize(kZephmessWidth, kZephmessHeight));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setBackgroundColour(this, Qt::black);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    placeInUnits(Image1, QRect(8, 8, 377, 369));
    LbMessage = new QLabel(this);
    LbMessage->setObjectName(QStringLiteral("LbMessage"));
    placeInUnits(LbMessage, QRect(120, 328, 153, 57));
    LbMessage->setTextFormat(Qt::PlainText);
    LbMessage->setAlignment(Qt::AlignCenter);
    LbMessage->setWordWrap(true);
    setUnitStyleSheet(LbMessage, QStringLiteral("color: #ffff60; font-size: 16px; font-weight: bold; background: "
                                                "rgba(0, 0, 40, 170); border-radius: 6px;"));
    m_shown = &addTimer(kScreenShownMs, [this] { unload(); });
}

void Zephmess::Form_Load() {
    // 20 twips right of the middle, as the high-score screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) centreOn(screen->geometry(), 20);
    const QRect before = unitGeometry(Image1);
    placeInUnits(Image1, QRect(8, before.y(), 377, before.height()));
    showPicture();
}

void Zephmess::Form_Rescaled() {
    if (Image1) keepPictureFilling(*Image1);
}

void Zephmess::showPicture() {
    const QRect frame = unitGeometry(Image1);
    const double frameSize = frame.width();
    const double frameLeft = frame.x();
    const RandomPicture shown = showRandomPicture(*Image1, m_programFolder, ports());
    switch (shown.status) {
    case RandomPictureStatus::Shown: break;
    case RandomPictureStatus::CannotDecode:
        // The message still shows, over an empty frame.
        Image1->clear();
        placeInUnits(Image1, QRect(static_cast<int>(std::lround(frameLeft)), frame.y(), static_cast<int>(frameSize),
                                   static_cast<int>(frameSize)));
        Image1->show();
        break;
    case RandomPictureStatus::NoPictures:
    case RandomPictureStatus::NoFolder:
    case RandomPictureStatus::MissingFolder:
    case RandomPictureStatus::MissingFile: return;
    }
    LbMessage->raise();
}

void Zephmess::setMessage(const std::string& message) { LbMessage->setText(translated("Zephmess", message)); }

void Zephmess::Form_Activate() {
    // The first activation starts the screen's time; a later one (the player
    // clicking back to it) finds it running and neither adds time nor starts
    // it again. The game window closed meanwhile unloads the screen, which
    // stops it.
    m_shown->start();
}

void Zephmess::Form_Unload() {
    if (onUnloaded) onUnloaded();
}

void Zephmess::closeEvent(QCloseEvent* event) {
    // The screen cannot be closed early; it goes by itself.
    event->ignore();
}

} // namespace merlonia
