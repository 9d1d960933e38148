#pragma once
// The outlines the table draws over its cards: the keyboard's ring, a refused
// press and the hint's three kinds. Each has a stroke of its own (solid,
// dashed, double ...) besides its colour, so that none is told by colour
// alone, and a dark keyline along the stroke: the colour shows against the
// table's green, the keyline against a card's white, where no light colour
// could.
#include <QColor>
#include <QPainterPath>

#include "core/solver/hint_outline.h"

class QPainter;

namespace merlonia {

enum class Cue { Focus, Refusal, HintClearsAll, HintBestLine, HintPlayable };
enum class CueStroke { Solid, Dashed, Double, Dotted, DashDot };

struct CueStyle {
    QColor colour;
    QColor keyline;
    CueStroke stroke;
};

inline const QColor kTableGreen(11, 93, 30);
inline const QColor kPanelGrey(192, 192, 192);
// The keyline's width on each edge of a stroke, in the game's pixels.
inline constexpr qreal kKeylineWidth = 0.75;

const CueStyle& cueStyle(Cue cue);
// The hint's kind as a cue: the best line clears all five castles, the best
// line cannot, no line found in time (the cards that fit).
Cue hintCue(HintKind kind);

// Strokes the outline `width` wide (keyline included) in the cue's pattern.
void strokeCue(QPainter& painter, const QPainterPath& outline, Cue cue, qreal width);

} // namespace merlonia
