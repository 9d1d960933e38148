#include "adapters/qt/svg_deck.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <map>
#include <optional>

#include "ports/card_faces.h"

namespace merlonia {

namespace {

// Small enough to check a deck's 53 pictures quickly, large enough that a
// card's pips and index show.
const QSize kCheckSize(48, 64);
// A card that takes this long is kept drawn at four times the game's own
// size (factor 4, beyond the largest the game offers).
constexpr qint64 kSlowCardMs = 8;
const QSizeF kLargeCard(4 * kCardWidth, 4 * kCardHeight);

// Where the element shows in a box of that size: its own proportions, as
// the document places it, as large as fits and centred.
std::optional<QRectF> fittedInto(QSvgRenderer& svg, const QString& id, QSizeF box) {
    if (!svg.elementExists(id)) return std::nullopt;
    const QRectF bounds = svg.transformForElement(id).mapRect(svg.boundsOnElement(id));
    if (bounds.width() <= 0 || bounds.height() <= 0) return std::nullopt;
    const qreal scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    const QSizeF fitted = bounds.size() * scale;
    return QRectF(QPointF((box.width() - fitted.width()) / 2, (box.height() - fitted.height()) / 2), fitted);
}

} // namespace

SvgDeck::SvgDeck(InstalledDeck deck) : m_info(std::move(deck)) {}

SvgDeck::~SvgDeck() = default;

QSvgRenderer* SvgDeck::renderer() {
    const std::lock_guard<std::mutex> lock(m_reading);
    return readLocked();
}

QSvgRenderer* SvgDeck::readLocked() {
    // A deck's picture is not ours to mend: what QtSvg finds wrong in one
    // (a link to nothing) is no news for the player.
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        return true;
    }();
    (void)quiet;
    if (!m_renderer) m_renderer = std::make_unique<QSvgRenderer>(QString::fromStdString(m_info.svg.string()));
    return m_renderer->isValid() ? m_renderer.get() : nullptr;
}

void SvgDeck::readAhead() {
    const std::lock_guard<std::mutex> lock(m_reading);
    readLocked();
    // Read on a worker, drawn on the windows' thread.
    if (const QCoreApplication* app = QCoreApplication::instance(); app && m_renderer->thread() != app->thread())
        m_renderer->moveToThread(app->thread());
}

bool SvgDeck::paint(QImage& image, int card) {
    QSvgRenderer* svg = renderer();
    if (!svg || image.isNull()) return false;
    const QString id = QString::fromStdString(deckElement(m_info.layout, card));
    const std::optional<QRectF> target = fittedInto(*svg, id, image.size());
    if (!target) return false;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A card that was slow to draw is a picture in the picture (a scanned
    // court figure, a photographed back): asked for at another size (the
    // window is being resized), it is drawn once large and scaled from there
    // for every smaller size, as QtSvg would scale it anyway.
    const bool smaller = image.width() < kLargeCard.width();
    if (smaller && m_slow.count(card) != 0) {
        auto kept = m_large.find(card);
        if (kept == m_large.end()) {
            QImage picture(fittedInto(*svg, id, kLargeCard)->size().toSize(), QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            QPainter largePainter(&picture);
            largePainter.setRenderHint(QPainter::Antialiasing);
            largePainter.setRenderHint(QPainter::SmoothPixmapTransform);
            svg->render(&largePainter, id, QRectF(QPointF(), picture.size()));
            kept = m_large.emplace(card, std::move(picture)).first;
        }
        painter.drawImage(*target, kept->second);
        return true;
    }
    QElapsedTimer took;
    took.start();
    svg->render(&painter, id, *target);
    if (took.elapsed() >= kSlowCardMs) m_slow.insert(card);
    return true;
}

std::optional<QRectF> SvgDeck::placeIn(QSizeF box, int card) {
    QSvgRenderer* svg = renderer();
    if (!svg) return std::nullopt;
    return fittedInto(*svg, QString::fromStdString(deckElement(m_info.layout, card)), box);
}

bool SvgDeck::check() {
    for (int card = 0; card <= 52; ++card) {
        QImage image(kCheckSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        if (!paint(image, card) || !showsACard(image)) return false;
    }
    return true;
}

bool showsACard(const QImage& image) {
    if (image.isNull()) return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int width = argb.width();
    const int height = argb.height();
    // Inside its edge, a card shows something on its ground: QtSvg draws
    // some decks' faces as bare white cards.
    const QRect inner(width / 8, height / 8, width - width / 4, height - height / 4);
    qsizetype covered = 0;
    std::map<QRgb, qsizetype> inks;
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) < 128) continue;
            ++covered;
            // Colours a little apart are one ink: the smoothing of an edge
            // is no drawing.
            if (inner.contains(x, y)) ++inks[line[x] & 0xe0e0e0u];
        }
    }
    // A card lies across most of its box, whichever way it is fitted.
    if (covered * 2 < qsizetype{width} * height) return false;
    qsizetype inside = 0;
    qsizetype ground = 0;
    for (const auto& [ink, count] : inks) {
        inside += count;
        ground = std::max(ground, count);
    }
    return inside > 0 && (inside - ground) * 100 >= inside;
}

} // namespace merlonia
