// The deal and the drawing of the table and the stack picture.
#include <QLabel>
#include <QPixmap>

#include "game/merlon_window.h"
#include "game/surface_widget.h"
#include "platform/card_faces.h"
#include "platform/pictures.h"
#include "platform/ports.h"

namespace merlonia {

void Merlon::drawFace(RetainedSurface& surface, int x, int y, int card) {
    ports().cards.cdtDraw(surface, x, y, m_state.faceOf(card), kModeFace, 0);
}

void Merlon::drawBack(RetainedSurface& surface, int x, int y) {
    ports().cards.cdtDraw(surface, x, y, m_state.varCardBack, kModeBack, kLightCyan);
}

void Merlon::setStackTooltip(int pileCount) { PicStack->setToolTip(QString::fromStdString(pileTooltip(pileCount))); }

void Merlon::loadCastlePicture(int castle, const std::string& file) {
    const Picture picture = loadPicture(appFile(file));
    // A picture that cannot be loaded leaves the castle as it was: the load
    // of the game window has already told the player about missing files.
    if (picture.status == PictureStatus::Ok) PanCastle[castle]->setPixmap(QPixmap::fromImage(picture.image));
}

void Merlon::subNewCards() {
    m_state.intCardsDealt = 1;
    m_table.intStackPos = kLastPilePlace;
    setStackTooltip(m_table.pileCount());
    dealTable(m_state, m_table, ports().random);

    for (int k = 0; k < 5; ++k) loadCastlePicture(k, "castle.bmp");
    m_surface.clear();
    for (int p = 0; p < 20; ++p) {
        m_state.lngCardX = placeX(p);
        m_state.lngCardY = placeY(p);
        drawBack(m_surface, m_state.lngCardX, m_state.lngCardY);
    }
    for (int p = 20; p < kTablePlaces; ++p) {
        m_state.intCard = m_state.intDeck[static_cast<std::size_t>(p)];
        drawFace(m_surface, placeX(p), placeY(p), m_state.intCard);
    }
    // The stack picture is not cleared: the new pile covers the old drawing.
    RetainedSurface& stack = PicStack->surface();
    for (int p = kFirstPilePlace; p <= kLastPilePlace; ++p) drawBack(stack, pileBackX(p), 0);
    drawFace(stack, kStackCardX, 0, m_table.intStackCard);
    m_surface.refresh();
    stack.refresh();
}

void Merlon::subRedrawCards() {
    m_surface.clear();
    for (m_state.intJ = 0; m_state.intJ < kTablePlaces; ++m_state.intJ) {
        const auto p = static_cast<std::size_t>(m_state.intJ);
        switch (m_table.intCardState[p]) {
        case kFaceDown:
            drawBack(m_surface, m_table.lngPosX[p], m_table.lngPosY[p]);
            break;
        case kFaceUp:
            m_state.intCard = m_state.intDeck[p];
            drawFace(m_surface, m_table.lngPosX[p], m_table.lngPosY[p], m_state.intCard);
            break;
        default:
            break;
        }
    }
    m_surface.refresh();
    PicStack->surface().refresh();
}

} // namespace merlonia
