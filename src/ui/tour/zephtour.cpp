#include "ui/tour/zephtour.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <cmath>

#include "core/about/app_identity.h"
#include "core/files/files.h"
#include "core/game/durations.h"
#include "core/game/shared_state.h"
#include "core/layout/twips.h"
#include "core/pictures/picture_messages.h"
#include "core/pictures/picture_tour.h"
#include "core/text/translate.h"
#include "kit/coloured_button.h"
#include "kit/controls.h"
#include "kit/game_font.h"
#include "kit/picture_image.h"
#include "ports/dialogs.h"
#include "ports/time_port.h"

namespace merlonia {

namespace {

QRect twips(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

QPushButton* tourButton(QWidget* parent, const char* name, const QString& caption, QRect geometry, const char* colour) {
    QPushButton* button = makeButton(parent, QString::fromLatin1(name), caption, geometry);
    setUnitFont(button, gameFont(FontRole::Caption));
    setUnitStyleSheet(button, colouredButtonStyle(QLatin1String(colour)));
    button->setVisible(false);
    return button;
}

// The label breaks lines at '\n' only.
QString shownText(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar('\r'), QChar('\n'));
    return s;
}

} // namespace

Zephtour::Zephtour(SharedState& state, Ports& ports, Printer& printer, std::string programFolder)
    : Form(ports), m_state(state), m_printer(printer), m_programFolder(std::move(programFolder)) {
    setObjectName(QStringLiteral("Zephtour"));
    setBackgroundColour(this, Qt::black);
    setWindowState(Qt::WindowMaximized);
    // Laid out at the factor of every other window, from the top-left
    // corner of the screen-sized client area.
    followScaleAtOwnSize();

    Label2 = new QLabel(QStringLiteral("#"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    placeInUnits(Label2, twips(480, 120, 8655, 540));
    Label2->setTextFormat(Qt::PlainText);
    setUnitFont(Label2, gameFont(FontRole::PictureTitle));
    Label2->setStyleSheet(QStringLiteral("color: #00ff00;"));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    placeInUnits(Image1, twips(3360, 600, 5790, 5790));

    // All of the first 1000 bytes are shown: a text taller than the label's
    // place gets a scroll bar there instead of being cut off.
    Label1Area = new QScrollArea(this);
    Label1Area->setObjectName(QStringLiteral("Label1Area"));
    placeInUnits(Label1Area, twips(240, 1800, 2775, 2775));
    Label1Area->setFrameShape(QFrame::NoFrame);
    Label1Area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Label1Area->setWidgetResizable(true);
    setBackgroundColour(Label1Area->viewport(), Qt::black);
    Label1 = new QLabel;
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setStyleSheet(QStringLiteral("color: #ffff00;"));
    Label1Area->setWidget(Label1);
    // Once inside the window: the window's factor applies from here on.
    setUnitFont(Label1, gameFont(FontRole::Caption));
    Label1->setAutoFillBackground(false); // yellow on the window's black, as before

    CmdPrevious = tourButton(this, "CmdPrevious", QCoreApplication::translate("Zephtour", "Previous"),
                             twips(240, 4800, 1335, 375), "#00ff00");
    CmdNext = tourButton(this, "CmdNext", QCoreApplication::translate("Zephtour", "Next"), twips(1680, 4800, 1335, 375),
                         "#00ff00");
    CmdSlide = tourButton(this, "CmdSlide", QCoreApplication::translate("Zephtour", "Start Slide"),
                          twips(240, 5280, 1335, 375), "#00ff00");
    Cmd_Exit = tourButton(this, "Cmd_Exit", QCoreApplication::translate("Zephtour", "Exit"),
                          twips(1680, 5280, 1335, 375), "#ff0000");
    CmdPrintPic = tourButton(this, "CmdPrintPic", QCoreApplication::translate("Zephtour", "Print Picture"),
                             twips(1680, 5760, 1335, 375), "#00ff00");

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    placeInUnits(Image2, twips(480, 600, 735, 735));
    Image2->setVisible(false);

    connect(CmdPrevious, &QPushButton::clicked, this, [this] { CmdPrevious_Click(); });
    connect(CmdNext, &QPushButton::clicked, this, [this] { CmdNext_Click(); });
    connect(CmdSlide, &QPushButton::clicked, this, [this] { CmdSlide_Click(); });
    connect(Cmd_Exit, &QPushButton::clicked, this, [this] { Cmd_Exit_Click(); });
    connect(CmdPrintPic, &QPushButton::clicked, this, [this] { CmdPrintPic_Click(); });
    Timer1 = &addTimer(kTourSlideMs, [this] { Timer1_Timer(); });
}

void Zephtour::Form_Load() {
    m_opened = false;
    setWindowTitle(QString::fromStdString(m_state.menu.strShowTitle));
    Label2->setText(QString::fromStdString(m_state.menu.strShowTitle));
    // At its maximized size from the start: the picture is placed by the
    // client area once, and the window manager may maximize only after the
    // window has become active.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    show();
    strImagePath = findFile(fs::path(m_programFolder), "images").string();
    auto list = listPictures(strImagePath);
    if (!list) {
        showMissingDirectory(ports().dialogs, ports().programEnd);
        return;
    }
    m_pictures = std::move(*list);
    intFileCount = static_cast<int>(m_pictures.size());
    if (const std::string unreadable = unreadableFolderText(strImagePath); !unreadable.empty()) {
        ports().dialogs.messageBox(unreadable + kLineBreak +
                                       translate("Zephtour", "The picture tour has no pictures to show."),
                                   Buttons::Ok, Icon::Information, kAppTitle);
    }
}

void Zephtour::Form_Activate() {
    // Only the opening steps on: coming back to the tour from another of the
    // program's windows (Alt+Tab) must not skip a picture.
    if (m_opened) return;
    m_opened = true;
    CmdNext_Click();
    for (auto* button : {CmdPrevious, CmdNext, CmdSlide, Cmd_Exit, CmdPrintPic}) button->setVisible(true);
}

void Zephtour::CmdNext_Click() {
    intFileCount = static_cast<int>(m_pictures.size());
    m_state.tour.intPicture = nextPicture(m_state.tour.intPicture, intFileCount);
    showPicture(m_state.tour.intPicture);
}

void Zephtour::CmdPrevious_Click() {
    intFileCount = static_cast<int>(m_pictures.size());
    m_state.tour.intPicture = previousPicture(m_state.tour.intPicture, intFileCount);
    showPicture(m_state.tour.intPicture);
}

void Zephtour::showPicture(int index) {
    // With no such entry (an empty list) the step ends before anything changes.
    if (index < 0 || index >= static_cast<int>(m_pictures.size())) return;
    const std::string& name = m_pictures[static_cast<std::size_t>(index)];
    strPictureName = name;
    const std::string path = (fs::path(strImagePath) / name).string();
    // Like every file of the game, found whatever its letter case.
    strInfoFile = findFile(fs::path(strImagePath), infoFileName(name)).string();
    subReadPictureInfo();

    Image1->clear();
    namePicture(Image1, {});
    Image1->hide();
    Image1->setScaledContents(false);
    m_shownPath.clear();
    const Picture picture = ports().pictures.load(path, decodedSide());
    // A picture that cannot be decoded keeps the control's size as it
    // stands, in the game's pixels.
    double width = Image1->width() / scaleFactor();
    double height = Image1->height() / scaleFactor();
    switch (picture.status) {
    case PictureStatus::Ok:
        Image1->setPixmap(QPixmap::fromImage(pixelsOf(picture)));
        namePicture(Image1, name);
        width = picture.width();
        height = picture.height();
        m_shownPath = path;
        break;
    case PictureStatus::CannotDecode:
        // Placed and shown all the same, without content.
        showCorruptPicture(ports().dialogs, name, path);
        break;
    case PictureStatus::MissingFolder:
    case PictureStatus::MissingFile: return; // gone since the list was read: the picture area stays empty
    }
    m_naturalSize = QSizeF(width, height);
    placeImage();
    Image1->show();

    // While the player looks at this one, the pictures Next and Previous
    // would show are decoded on another thread.
    const auto count = static_cast<int>(m_pictures.size());
    std::vector<std::string> neighbours;
    for (const int other : {nextPicture(index, count), previousPicture(index, count)}) {
        if (other != index)
            neighbours.push_back((fs::path(strImagePath) / m_pictures[static_cast<std::size_t>(other)]).string());
    }
    ports().pictures.prefetch(neighbours, decodedSide());
}

int Zephtour::decodedSide() const {
    return static_cast<int>(std::lround(kTourMaxSize * scaleFactor() * devicePixelRatioF()));
}

void Zephtour::placeImage() {
    // Fitted and centred in the game's pixels of the client area, then put
    // on the screen at the factor.
    const double factor = scaleFactor();
    const PicturePlace place =
        placePicture(m_naturalSize.width(), m_naturalSize.height(), width() / factor, height() / factor);
    Image1->setScaledContents(place.stretched || factor != 1.0);
    Image1->setGeometry(
        static_cast<int>(std::lround(place.left * factor)), static_cast<int>(std::lround(place.top * factor)),
        static_cast<int>(std::lround(place.width * factor)), static_cast<int>(std::lround(place.height * factor)));
}

void Zephtour::Form_Rescaled() {
    if (!Image1 || !Image1->isVisible()) return;
    // The picture on show at the new size, decoded anew to stay sharp; its
    // fitting and place as for a picture shown now.
    if (!m_shownPath.empty()) {
        const Picture picture = ports().pictures.load(m_shownPath, decodedSide());
        if (picture.status == PictureStatus::Ok) Image1->setPixmap(QPixmap::fromImage(pixelsOf(picture)));
    }
    placeImage();
}

void Zephtour::subReadPictureInfo() {
    const PictureInfo info = readPictureInfo(strInfoFile);
    m_infoText = info.text;
    Label1->setText(shownText(info.text));
    Label1->setVisible(info.visible);
    Label1Area->setVisible(info.visible);
    Label1Area->verticalScrollBar()->setValue(0);
}

void Zephtour::setBrowsingEnabled(bool enabled) {
    CmdPrevious->setEnabled(enabled);
    CmdNext->setEnabled(enabled);
    CmdPrintPic->setEnabled(enabled);
}

void Zephtour::CmdSlide_Click() {
    if (CmdSlide->text() == QCoreApplication::translate("Zephtour", "Start Slide")) {
        setBrowsingEnabled(false);
        Timer1->start();
        CmdSlide->setText(QCoreApplication::translate("Zephtour", "Stop Slide"));
    } else {
        Timer1->stop();
        setBrowsingEnabled(true);
        CmdSlide->setText(QCoreApplication::translate("Zephtour", "Start Slide"));
    }
}

void Zephtour::Timer1_Timer() { CmdNext_Click(); }

void Zephtour::Cmd_Exit_Click() { unload(); }

void Zephtour::Form_Unload() {
    Timer1->stop();
    setBrowsingEnabled(true);
    CmdSlide->setText(QCoreApplication::translate("Zephtour", "Start Slide"));
    // The neighbours decoded ahead are of no use once the tour is closed.
    ports().pictures.prefetch({}, 0);
    if (onUnloaded) onUnloaded();
}

} // namespace merlonia
