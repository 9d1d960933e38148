#pragma once
// The table of the game window: the cards drawn on the window itself and the
// stack picture. It draws what the table state says; the game window decides
// what happens (moves, scores, rounds). The castle row above it hears of each
// deal from here.
#include <QColor>
#include <QRect>
#include <QRegion>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/solver/hint_outline.h"
#include "core/table/table.h"
#include "kit/retained_surface.h"
#include "ui/game/table_cues.h"

class QPainter;

namespace merlonia {

class CastleRow;
class SurfaceWidget;
class Timer;
struct Ports;
struct SharedState;

inline constexpr int kMerlonWidth = 642;
inline constexpr int kMerlonHeight = 462;
// The strip of green below the bottom row of cards, in the table's units.
inline const QRect kPracticeMark(12, 306, 600, 15);
// The stack picture on the bottom panel: the pile's backs and the stack card.
inline constexpr QSize kStackPictureSize(129, 100);

class CardFaces;

// The stack picture's cards, drawn at `at` of surface: the pile's backs and
// the stack card where the turns have left it. Another view of a table
// draws them as the game's panel does.
void drawStackCards(CardFaces& cards, RetainedSurface& surface, QPoint at, const TableState& table, int back);
// Where face `card` shows when its box's top-left corner is at `at`: the
// box, or the part of it that a deck's card of other proportions covers.
// The outlines go round the card the player sees.
QRectF faceShown(CardFaces& cards, int card, QPoint at);
// The hint's outline round a card, as the table strokes it (onStack: the
// stack card, inside its picture's edge).
void strokeHintRing(QPainter& painter, const QRectF& card, Cue cue, bool onStack);

// The stack picture keeps its name in the game as an object name, which
// tests and screen readers find it by; the game window reaches it only
// through the calls below.
class TableView {
public:
    // The stack picture goes on stackParent (the bottom panel); each deal
    // loads the castles' pictures from programFolder and tells them which
    // castles stand.
    TableView(QWidget& window, QWidget& stackParent, CastleRow& castles, SharedState& state, Ports& ports,
              std::string programFolder);
    ~TableView();
    TableView(const TableView&) = delete;
    TableView& operator=(const TableView&) = delete;

    TableState& table() { return m_table; }
    RetainedSurface& tableSurface() { return m_surface; }
    // The part of the table in `area` (a paint event's region), then the
    // focus ring and the hint over it.
    void paint(QPainter& painter, const QRegion& area);

    // The keyboard's focus ring: on a place that can be pressed, or hidden.
    // After every drawing of the table it moves off a place that is gone.
    std::optional<int> focusRing() const { return m_ring; }
    void setFocusRing(std::optional<int> place);
    // The hint's outline; HintKind::None hides it. Take Score's outline is
    // the score panel's business (onTakeScoreOutline).
    const HintOutline& hint() const { return m_hint; }
    void setHint(const HintOutline& hint);
    std::function<void(std::optional<Cue>)> onTakeScoreOutline;
    // A press the stack refused: a short outline round that card (a
    // face-up card or the stack card), beside the error sound, for a player
    // who cannot hear it. Nothing else changes.
    void showRefusal(int place);
    std::optional<int> refusal() const { return m_refusal; }
    // What a screen reader should say of the hint and of a refused press,
    // which only show.
    std::function<void(const QString&)> onSpoken;

    // A press on the stack picture, in its own pixels.
    std::function<void(double x, double y)> onStackPress;
    // The stack picture's kept drawing: the pile's backs and the stack card.
    RetainedSurface& stackSurface();
    // Where the card at `place` shows on the screen, at the window's factor:
    // on the stack picture for the stack card, on the window for the others.
    QRect placeOnScreen(int place) const;

    // The window's factor or its content's place changed: the table and the
    // stack picture are drawn again at the new size.
    void rescale(double factor, QPoint origin);

    // The table and the stack picture drawn again from the table as it
    // stands, as a new size draws them (a practice press taken back).
    void drawAgain();

    // Procedures.
    void subNewCards();
    void subRedrawCards();

    void drawFace(RetainedSurface& surface, int x, int y, int card);
    void drawWipe(RetainedSurface& surface, int x, int y);
    void setStackTooltip(int pileCount);

private:
    void drawBack(RetainedSurface& surface, int x, int y);
    void drawStackPicture();
    // A practice game says so on the table while it lasts.
    void paintPracticeMark(QPainter& painter) const;
    void showPracticeMark();
    void drawTableCards();
    // Where the rings are shown, on the window and on the stack picture.
    struct RingAreas {
        QRegion table;
        QRegion stack;
    };
    void paintRings(QPainter& painter, bool stack) const;
    QRectF cardPlace(int place) const;
    RingAreas ringAreas();
    void settleRing();
    void speak(const QString& text) const;
    QString placeName(int place) const;
    void repaintRings(const RingAreas& before);

    SharedState& m_state;
    Ports& m_ports;
    std::string m_programFolder;
    TableState& m_table; // the model's
    RetainedSurface m_surface;
    QWidget& m_window;
    CastleRow& m_castles;
    std::optional<int> m_ring;
    HintOutline m_hint;
    std::optional<int> m_refusal;
    std::unique_ptr<Timer> m_refusalShown;
    bool m_dealt = false;
    // PicStack.
    SurfaceWidget* m_stack = nullptr;
};

} // namespace merlonia
