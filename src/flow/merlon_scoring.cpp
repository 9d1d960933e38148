// The score display while a round is played and the end-of-round bonus.
#include <QLabel>
#include <QProgressBar>

#include "flow/number_format.h"
#include "flow/scoring.h"
#include "game/merlon_window.h"
#include "game/surface_widget.h"
#include "platform/card_faces.h"
#include "platform/ports.h"
#include "platform/time_port.h"

namespace merlonia {

namespace {
// Reads the score back from its label; text that is no number counts as 0.
double shownScore(const QLabel* label) { return parseShownNumber(label->text().toStdString()).value_or(0.0); }
} // namespace

// addRunCard changes the run, the record and the score first, and the labels then follow from the
// state and the returned step.
void Merlon::subUpdateScores() {
    const RunStep step = addRunCard(m_state);
    LbRun->setText(QString::number(m_state.intRun));
    if (step.newHiRun) {
        LbHiRun->setText(QString::number(m_state.intHiRun));
        repaintNow(LbHiRun);
    }
    if (step.cheer == Cheer::Wow) {
        LbExpress1->setText(QStringLiteral("Wow!"));
        repaintNow(LbExpress1);
        TimerHiRun->start();
    } else if (step.cheer == Cheer::Awesome) {
        LbExpress2->setText(QStringLiteral("Awesome!"));
        repaintNow(LbExpress2);
        TimerHiRun->start();
    }
    LbScore->setText(QString::fromStdString(formatGrouped(m_state.lngScore)));
}

// payRoundBonus adds the whole bonus to lngScore at once; the loops only let the label catch up,
// so the label must show the old score on entry. From 12,000 with a speed bonus of 300 and 4 pile
// cards, six steps of 50 reach 12,300 and four of 1000 reach 16,300, the value lngScore already
// has. The castle count is cleared at the end, so a second call pays nothing until more than two
// castles are cleared again.
void Merlon::subGetScore() {
    const RoundBonus bonus = payRoundBonus(m_state, m_table);
    if (bonus.paid) {
        // The display counts up to the new score, paced by the sounds; no
        // other event runs meanwhile.
        for (int v = bonus.speedBonus; v > 0;) {
            v -= 50;
            LbSpeed->setText(QString::number(v));
            LbScore->setText(QString::fromStdString(formatGrouped(shownScore(LbScore) + 50)));
            repaintNow(LbScore);
            playSync("bonus.wav");
        }
        Gauge1->setValue(0);
        RetainedSurface& stack = PicStack->surface();
        for (int v = bonus.pileCards * 1000; v > 0;) {
            v -= 1000;
            LbScore->setText(QString::fromStdString(formatGrouped(shownScore(LbScore) + 1000)));
            repaintNow(LbScore);
            playSync("stack.wav");
            // The old card is wiped before its position moves, since the wipe needs the place
            // where it was drawn.
            ports().cards.cdtDraw(stack, m_table.lngPosX[kStackPlace], m_table.lngPosY[kStackPlace], 0, kModeWipe,
                                  kLightGrey);
            m_table.lngPosX[kStackPlace] -= 2;
            m_table.lngPosY[kStackPlace] = 0;
            m_state.intCard = m_state.intDeck[static_cast<std::size_t>(m_table.intStackPos)];
            m_table.intStackCard = m_state.intCard;
            drawFace(stack, m_table.lngPosX[kStackPlace], m_table.lngPosY[kStackPlace], m_state.intCard);
            stack.refresh();
        }
    }
    m_state.varCastlesCleared = 0;
    m_state.intCastleBonus = 0;
}

} // namespace merlonia
