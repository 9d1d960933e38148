#include "ui/game/castle_row.h"

#include <QCoreApplication>
#include <QPainter>

#include "core/game/number_format.h"
#include "core/game/scoring.h"
#include "core/layout/scale_steps.h"
#include "core/table/table.h"
#include "kit/controls.h"
#include "kit/picture_image.h"
#include "kit/window_scale.h"

namespace merlonia {

namespace {

// One pixel left of castles 2 to 5's top cards, as the window was designed.
constexpr int kCastleLeft[5] = {5, 144, 284, 424, 564};

// The label lies over the top of its castle's top card: empty, it shows
// nothing there and must not keep a press from the card under it.
void letPressesThroughWhenEmpty(QLabel* label) {
    label->setAttribute(Qt::WA_TransparentForMouseEvents, label->text().isEmpty());
}

} // namespace

CastleRow::CastleRow(QWidget& window) {
    for (int k = 0; k < 5; ++k) {
        const int left = kCastleLeft[k];
        m_castles[k] = new PictureBox(&window);
        placeInUnits(m_castles[k], QRect(left, 24, 72, 64));
        m_castles[k]->setObjectName(QStringLiteral("PanCastle%1").arg(k + 1));
        m_bonuses[k] = makeLabel(&window, QStringLiteral("LbCastle%1").arg(k + 1), QRect(left, 88, 72, 17));
        m_bonuses[k]->setAlignment(Qt::AlignCenter);
        setUnitStyleSheet(m_bonuses[k], QStringLiteral("color: #ffff00; font-weight: bold; background: transparent;"));
        // A press on a castle's picture or its bonus is a press on that
        // control, which does nothing: it never reaches the table as a
        // refused move.
        for (QWidget* control : {static_cast<QWidget*>(m_castles[k]), static_cast<QWidget*>(m_bonuses[k])})
            control->setAttribute(Qt::WA_NoMousePropagation);
        letPressesThroughWhenEmpty(m_bonuses[k]);
        // Placed at every new round; they never receive a picture.
        m_images[k] = makeLabel(&window, QStringLiteral("ImgCastle%1").arg(k + 1), QRect(8 + 124 * k, 24, 121, 64));
        m_images[k]->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_images[k]->lower();
    }
    name(TableState{}, false);
    const QString express =
        QStringLiteral("color: #ffff00; font-size: 15px; font-weight: bold; background: transparent;");
    m_cheers[0] = makeLabel(&window, QStringLiteral("LbExpress1"), QRect(200, 0, 105, 25));
    m_cheers[1] = makeLabel(&window, QStringLiteral("LbExpress2"), QRect(344, 0, 105, 25));
    for (auto* label : m_cheers) {
        label->setAlignment(Qt::AlignCenter);
        setUnitStyleSheet(label, express);
    }
}

void CastleRow::setPicture(int castle, const QImage& picture) {
    m_castles[castle]->setPixmap(QPixmap::fromImage(picture));
}

void CastleRow::setPictureFrom(int castle, Pictures& pictures, const std::string& path) {
    const Picture picture = pictures.load(path);
    // The load of the game window has already told the player about
    // missing files.
    if (picture.status == PictureStatus::Ok) setPicture(castle, pixelsOf(picture));
}

void CastleRow::show() {
    for (auto* castle : m_castles) castle->setVisible(true);
}

void CastleRow::showBonus(int castle, const QString& text) {
    m_bonuses[castle - 1]->setText(text);
    m_paid[castle - 1] = text;
    nameBonus(castle - 1);
    letPressesThroughWhenEmpty(m_bonuses[castle - 1]);
}

void CastleRow::clearBonus(int castle) {
    m_bonuses[castle - 1]->clear();
    nameBonus(castle - 1);
    letPressesThroughWhenEmpty(m_bonuses[castle - 1]);
}

void CastleRow::clearBonuses() {
    m_paid = {};
    for (int k = 0; k < 5; ++k) clearBonus(k + 1);
}

// A bonus on its own ("2,000") would not say whose it is, and an empty label
// nothing at all.
void CastleRow::nameBonus(int k) {
    QLabel* label = m_bonuses[k];
    const auto bonus = [k](const QString& amount) {
        return QCoreApplication::translate("Merlon", "Castle %1 bonus %2").arg(k + 1).arg(amount);
    };
    QString name;
    if (!label->text().isEmpty()) name = bonus(label->text());
    else if (!m_paid[k].isEmpty())
        name = QCoreApplication::translate("Merlon", "Castle %1 bonus %2, paid").arg(k + 1).arg(m_paid[k]);
    else if (!m_cleared[k] && !m_nextBonus.isEmpty())
        name = QCoreApplication::translate("Merlon", "Castle %1 bonus, %2 when cleared").arg(k + 1).arg(m_nextBonus);
    else name = QCoreApplication::translate("Merlon", "Castle %1 bonus").arg(k + 1);
    label->setAccessibleName(name);
}

void CastleRow::placeImages() {
    for (int k = 0; k < 5; ++k) {
        const QRect now = unitGeometry(m_images[k]);
        placeInUnits(m_images[k], QRect(8 + 124 * k, now.y(), 121, now.height()));
    }
}

void CastleRow::cheer(CheerSide side, const QString& text) {
    QLabel* label = m_cheers[side == CheerSide::Left ? 0 : 1];
    label->setText(text);
    label->repaint();
}

void CastleRow::clearCheers() {
    for (auto* label : m_cheers) label->clear();
}

void CastleRow::name(const TableState& table, bool dealt) {
    int clearedCount = 0;
    for (std::size_t k = 0; k < m_castles.size(); ++k) {
        m_cleared[k] = dealt && table.intCardState[k] == kTaken;
        if (m_cleared[k]) ++clearedCount;
    }
    m_nextBonus =
        dealt && clearedCount < 5 ? QString::fromStdString(formatGrouped(castleBonusFor(clearedCount + 1))) : QString();
    for (std::size_t k = 0; k < m_castles.size(); ++k) {
        nameBonus(static_cast<int>(k));
        const bool cleared = m_cleared[k];
        m_castles[k]->setAccessibleName(cleared
                                            ? QCoreApplication::translate("Merlon", "Castle %1, cleared").arg(k + 1)
                                            : QCoreApplication::translate("Merlon", "Castle %1, standing").arg(k + 1));
    }
}

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {}

void PictureBox::paintEvent(QPaintEvent*) {
    // A picture box shows its picture at its natural size from the top-left
    // corner, and a disabled window does not grey it out. Scaled, it is
    // smoothed once per size, not at every paint.
    const QPixmap shown = pixmap();
    if (shown.isNull()) return;
    const double factor = scaleOf(this);
    const QSize size(scaledEdge(shown.width(), factor), scaledEdge(shown.height(), factor));
    QPainter painter(this);
    if (factor == 1.0) {
        painter.drawPixmap(0, 0, shown);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    if (m_scaled.isNull() || m_scaledFrom != shown.cacheKey() || m_scaled.size() != size * ratio) {
        m_scaled = shown.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_scaled.setDevicePixelRatio(ratio);
        m_scaledFrom = shown.cacheKey();
    }
    painter.drawPixmap(0, 0, m_scaled);
}

} // namespace merlonia
