#include "adapters/qt/svg_deck.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>

#include "adapters/qt/face_store.h"
#include "ports/card_faces.h"

namespace merlonia {

namespace {

// Small enough to check a deck's 53 pictures quickly, large enough that a
// card's pips and index show.
const QSize kCheckSize(48, 64);
// A card that takes longer than this a device pixel to draw is kept drawn
// at four times the game's own size, and smaller sizes are scaled from
// there: drawn anew from vectors after each resize, even Dondorf's plain
// cards (5.5 ns) made a table cost more than our own art does. The cheapest
// decks' cards (2.5-4 ns) are still drawn anew.
constexpr qint64 kSlowCardNsPerPixel = 5;
const QSizeF kLargeCard(4 * kCardWidth, 4 * kCardHeight);

// Where an element of these bounds shows in a box of that size: its own
// proportions, as large as fits and centred.
QRectF fitted(const QRectF& bounds, QSizeF box) {
    const qreal scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    const QSizeF size = bounds.size() * scale;
    return {QPointF((box.width() - size.width()) / 2, (box.height() - size.height()) / 2), size};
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

void SvgDeck::keepIn(std::shared_ptr<FaceStore> store) {
    std::error_code failed;
    const auto length = std::filesystem::file_size(m_info.svg, failed);
    const auto changed = std::filesystem::last_write_time(m_info.svg, failed);
    if (failed) return;
    m_fileStamp = QStringLiteral("%1|%2|%3")
                      .arg(QString::fromStdString(m_info.svg.string()))
                      .arg(length)
                      .arg(changed.time_since_epoch().count());
    m_store = std::move(store);
}

QString SvgDeck::storedName(int card, const char* kind) const {
    return m_fileStamp + QStringLiteral("|%1|%2").arg(card).arg(QLatin1String(kind));
}

bool SvgDeck::paint(QImage& image, int card) {
    if (image.isNull()) return false;
    // Drawn in an earlier run: the document need not even be read.
    if (m_store) {
        if (std::optional<QImage> kept = m_store->find(storedName(card, "face"), image.size())) {
            image = std::move(*kept);
            m_shown.insert(card);
            return true;
        }
    }
    QSvgRenderer* svg = renderer();
    if (!svg) return false;
    const QString id = QString::fromStdString(deckElement(m_info.layout, card));
    const std::optional<QRectF> target = fittedInto(*svg, card, image.size());
    if (!target) return false;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A card that was slow to draw (a scanned court figure, a photographed
    // back, gradients over the whole card): asked for at another size (the
    // window has been resized), it is drawn once large and averaged down
    // from there for every smaller size, which looks as the drawing at that
    // size does, a hair softer. The first picture of a card is always the
    // drawing itself. A card found slow in an earlier run has its large
    // drawing in the store, and this run may have taken the card from there
    // without ever timing it.
    auto kept = m_large.end();
    const bool seen = !m_shown.insert(card).second;
    if (seen && image.width() < kLargeCard.width()) {
        kept = m_large.find(card);
        const bool slow = m_slow.count(card) != 0;
        const QSize largeSize = fittedInto(*svg, card, kLargeCard)->size().toSize();
        // Only the sizes the last size needed may be kept (see below): a
        // card grown past them takes its large drawing again.
        if (kept != m_large.end() && kept->second.front().width() < target->width() &&
            kept->second.front().size() != largeSize) {
            m_large.erase(kept);
            kept = m_large.end();
        }
        if (kept == m_large.end() && (slow || m_store)) {
            std::optional<QImage> stored;
            if (m_store) stored = m_store->find(storedName(card, "large"), largeSize);
            if (!stored && slow) {
                QImage picture(largeSize, QImage::Format_ARGB32_Premultiplied);
                picture.fill(Qt::transparent);
                QPainter largePainter(&picture);
                largePainter.setRenderHint(QPainter::Antialiasing);
                largePainter.setRenderHint(QPainter::SmoothPixmapTransform);
                svg->render(&largePainter, id, QRectF(QPointF(), picture.size()));
                largePainter.end();
                if (m_store) m_store->keep(storedName(card, "large"), picture);
                stored = std::move(picture);
            }
            if (stored) kept = m_large.emplace(card, std::vector<QImage>{std::move(*stored)}).first;
        }
    }
    if (kept != m_large.end()) {
        // Sampled smoothly from a picture at most twice as large, as good as
        // averaging and much cheaper; from further up thin lines would
        // alias. Each half size is averaged once from the one above.
        std::vector<QImage>& sizes = kept->second;
        while (sizes.back().width() >= 2 * target->width() && sizes.back().width() >= 16) {
            const QImage& above = sizes.back();
            sizes.push_back(
                above.scaled(above.width() / 2, above.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        auto from = sizes.rbegin();
        while (from->width() < target->width() && std::next(from) != sizes.rend()) ++from;
        painter.drawImage(*target, *from);
        // With a store the larger ones go: kept for every card a deck has,
        // they would hold several times the memory of the faces shown,
        // through every resize after, where growing again reads the large
        // drawing back from the store for a fraction of drawing it.
        if (m_store) sizes.erase(sizes.begin(), std::prev(from.base()));
        return true;
    }
    QElapsedTimer took;
    took.start();
    svg->render(&painter, id, *target);
    if (took.nsecsElapsed() > kSlowCardNsPerPixel * image.width() * image.height()) m_slow.insert(card);
    painter.end();
    if (m_store) m_store->keep(storedName(card, "face"), image);
    return true;
}

std::optional<QRectF> SvgDeck::placeIn(QSizeF box, int card) {
    QSvgRenderer* svg = renderer();
    if (!svg) return std::nullopt;
    return fittedInto(*svg, card, box);
}

std::optional<QRectF> SvgDeck::fittedInto(QSvgRenderer& svg, int card, QSizeF box) {
    // As the document places the element; QtSvg works its bounds out from
    // every stroke in it, a millisecond for a court card, so once a card.
    auto known = m_bounds.find(card);
    if (known == m_bounds.end()) {
        const QString id = QString::fromStdString(deckElement(m_info.layout, card));
        std::optional<QRectF> bounds;
        if (svg.elementExists(id)) {
            const QRectF placed = svg.transformForElement(id).mapRect(svg.boundsOnElement(id));
            if (placed.width() > 0 && placed.height() > 0) bounds = placed;
        }
        known = m_bounds.emplace(card, bounds).first;
    }
    if (!known->second) return std::nullopt;
    return fitted(*known->second, box);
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
