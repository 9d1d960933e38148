#pragma once
// Where a label's text puts ink: the columns of its rendering that differ
// from the same label without text.
#include <QImage>
#include <QLabel>

namespace merlonia::testing {

struct InkColumns {
    int first = -1, last = -1; // -1: no ink at all
};

inline InkColumns inkColumns(QLabel* label) {
    const QString text = label->text();
    label->setText(QString());
    const QImage blank = label->grab().toImage();
    label->setText(text);
    const QImage shown = label->grab().toImage();
    InkColumns ink;
    for (int x = 0; x < shown.width(); ++x) {
        for (int y = 0; y < shown.height(); ++y) {
            if (shown.pixel(x, y) == blank.pixel(x, y)) continue;
            if (ink.first < 0) ink.first = x;
            ink.last = x;
            break;
        }
    }
    return ink;
}

// The text is shown whole: it has ink, and its ink stops short of the right
// edge, where a text too wide for the label is cut off.
inline bool shownWhole(QLabel* label) {
    const InkColumns ink = inkColumns(label);
    return ink.first >= 0 && ink.last < label->grab().toImage().width() - 1;
}

} // namespace merlonia::testing
