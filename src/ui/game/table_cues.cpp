#include "ui/game/table_cues.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QVector>

namespace merlonia {

namespace {

const QColor kKeyline(0, 0, 0);

// Light enough to stand 3:1 against the table's green for a red-blind and a
// green-blind player as well, each near the hue it always had: the refusal's
// pure red was all but invisible on the green to a red-blind player.
const CueStyle kFocus{QColor(255, 255, 0), kKeyline, CueStroke::Solid};
const CueStyle kRefusal{QColor(255, 150, 150), kKeyline, CueStroke::DashDot};
const CueStyle kClearsAll{QColor(0, 255, 255), kKeyline, CueStroke::Double};
const CueStyle kBestLine{QColor(255, 170, 60), kKeyline, CueStroke::Dashed};
const CueStyle kPlayable{QColor(255, 255, 255), kKeyline, CueStroke::Dotted};

// Dashes and gaps in widths of the stroke, as QPen counts them.
QVector<qreal> dashes(CueStroke stroke) {
    switch (stroke) {
    case CueStroke::Dashed: return {3, 1.5};
    case CueStroke::Dotted: return {1, 1};
    case CueStroke::DashDot: return {3, 1.2, 1, 1.2};
    case CueStroke::Solid:
    case CueStroke::Double: break;
    }
    return {};
}

} // namespace

const CueStyle& cueStyle(Cue cue) {
    switch (cue) {
    case Cue::Focus: return kFocus;
    case Cue::Refusal: return kRefusal;
    case Cue::HintClearsAll: return kClearsAll;
    case Cue::HintBestLine: return kBestLine;
    case Cue::HintPlayable: break;
    }
    return kPlayable;
}

Cue hintCue(HintKind kind) {
    switch (kind) {
    case HintKind::ClearsAll: return Cue::HintClearsAll;
    case HintKind::BestLine: return Cue::HintBestLine;
    case HintKind::Playable:
    case HintKind::None: break;
    }
    return Cue::HintPlayable;
}

void strokeCue(QPainter& painter, const QPainterPath& outline, Cue cue, qreal width) {
    const CueStyle& style = cueStyle(cue);
    // The keyline is the whole band, the colour a narrower band on it, each
    // dash of it shorter by a keyline at both ends: the pattern shows on a
    // white card as well as on the green. Both are filled shapes, not
    // strokes of a pen, whose thin lines the rasteriser lets spill over.
    const qreal inner = width - 2 * kKeylineWidth;
    const QVector<qreal> pattern = dashes(style.stroke);
    const auto band = [&](qreal bandWidth, qreal trimmed) {
        QPainterPathStroker stroker;
        stroker.setWidth(bandWidth);
        stroker.setJoinStyle(Qt::MiterJoin);
        if (!pattern.isEmpty()) {
            // QPainterPathStroker counts dashes and gaps in its own width.
            QVector<qreal> scaled;
            qreal period = 0;
            for (qsizetype i = 0; i < pattern.size(); ++i) {
                const qreal length = pattern[i] * width + (i % 2 == 0 ? -2 : 2) * trimmed;
                scaled.push_back(length / bandWidth);
                period += length / bandWidth;
            }
            stroker.setCapStyle(Qt::FlatCap);
            stroker.setDashPattern(scaled);
            stroker.setDashOffset(period - trimmed / bandWidth);
        }
        return stroker.createStroke(outline);
    };
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.fillPath(band(width, 0), style.keyline);
    painter.fillPath(band(inner, kKeylineWidth), style.colour);
    // Double: a keyline along the middle parts two lines of colour.
    if (style.stroke == CueStroke::Double) {
        QPainterPathStroker middle;
        middle.setWidth(width / 5);
        painter.fillPath(middle.createStroke(outline), style.keyline);
    }
    painter.restore();
}

} // namespace merlonia
