#pragma once
// An installed deck drawn from its SVG picture (QtSvg): each card is an
// element of one document, fitted into the game's card box at its device
// size, its proportions kept and centred, so that it is as crisp at factor 3
// as at 1. The document is read at the first drawing unless read ahead.
#include <QImage>
#include <QRectF>
#include <QString>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "core/decks/deck_catalogue.h"

class QSvgRenderer;

namespace merlonia {

class FaceStore;

class SvgDeck {
public:
    explicit SvgDeck(InstalledDeck deck);
    ~SvgDeck();
    SvgDeck(const SvgDeck&) = delete;
    SvgDeck& operator=(const SvgDeck&) = delete;

    const InstalledDeck& info() const { return m_info; }

    // Whether every face and the back draw, and none of them blank (QtSvg
    // leaves a few decks' faces empty, or the document is no SVG at all).
    bool check();
    // Reads the document now, on a worker thread for one: reading a large
    // deck takes longer than a table may keep the player waiting. Drawing
    // meanwhile waits for it.
    void readAhead();
    // Card 0-51, or the back for any other number, fitted into the whole
    // of image, which the caller has cleared; false when the deck has no
    // such card.
    bool paint(QImage& image, int card);
    // Where paint() puts card (as numbered there) in an image of that
    // size; none when the deck has no such card.
    std::optional<QRectF> placeIn(QSizeF box, int card);
    // Keeps the pictures drawn from now on in this store, and takes those
    // found there instead of drawing them.
    void keepIn(std::shared_ptr<FaceStore> store);
    // The cards go to a table that has shown none of them yet (a preview
    // drew some): each one's first picture there is drawn, not scaled.
    void showAnew() { m_shown.clear(); }

private:
    QSvgRenderer* renderer();
    QSvgRenderer* readLocked();
    QString storedName(int card, const char* kind) const;
    std::optional<QRectF> fittedInto(QSvgRenderer& svg, int card, QSizeF box);

    InstalledDeck m_info;
    std::mutex m_reading;
    std::unique_ptr<QSvgRenderer> m_renderer;
    // The cards shown, those slow to draw, and those drawn large (see
    // paint).
    std::set<int> m_shown;
    std::set<int> m_slow;
    // Each drawn large, then at half that size and so on as asked for.
    std::map<int, std::vector<QImage>> m_large;
    std::map<int, std::optional<QRectF>> m_bounds;
    std::shared_ptr<FaceStore> m_store;
    // The deck file as the store knows it: a changed file is another deck.
    QString m_fileStamp;
};

// Whether a picture drawn of a card shows a card: enough of its box covered
// and more than one colour in it.
bool showsACard(const QImage& image);

} // namespace merlonia
