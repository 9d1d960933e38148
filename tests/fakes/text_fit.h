#pragma once
// Whether a window's texts fit their controls: each label's and button's
// text measured in the font it is drawn in against the rectangle the
// control gives it. Controls a layout places grow with their text and are
// left out; a label that shrinks its font to fit is measured in the font it
// shrinks to.
#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QWidget>
#include <string>
#include <vector>

#include "kit/shrink_label.h"

namespace merlonia::testing {

inline bool placedByLayout(const QWidget* control) {
    const QWidget* parent = control->parentWidget();
    if (!parent) return false;
    for (const QLayout* layout : parent->findChildren<QLayout*>()) {
        if (layout->indexOf(const_cast<QWidget*>(control)) >= 0) return true;
    }
    return false;
}

// "window | control | text | needs WxH, has WxH" for every text that does
// not fit.
inline std::vector<std::string> clippedTexts(const QWidget* window) {
    std::vector<std::string> clipped;
    const auto report = [&](const QWidget* control, const QString& text, QSize need, QSize have) {
        clipped.push_back(window->objectName().toStdString() + " | " + control->objectName().toStdString() + " | " +
                          text.toStdString() + " | needs " + std::to_string(need.width()) + "x" +
                          std::to_string(need.height()) + ", has " + std::to_string(have.width()) + "x" +
                          std::to_string(have.height()));
    };
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window) || placedByLayout(control)) continue;
        control->ensurePolished();
        if (auto* label = qobject_cast<QLabel*>(control)) {
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText) continue;
            const auto* shrinking = qobject_cast<ShrinkToFitLabel*>(label);
            const QFontMetrics metrics(shrinking ? shrinking->fittedFont() : label->font());
            const QRect room = label->contentsRect();
            QSize need;
            if (label->wordWrap()) {
                need = metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, label->text()).size();
            } else {
                need = metrics.boundingRect(QRect(0, 0, 100000, 100000), 0, label->text()).size();
            }
            // A line's descent may touch the edge; what counts is the text
            // that is cut off, a pixel of leading is not.
            if (need.width() > room.width() || need.height() > room.height() + metrics.leading() + 1)
                report(label, label->text(), need, room.size());
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            if (button->text().isEmpty()) continue;
            QString shown = button->text();
            shown.remove(QLatin1Char('&'));
            const QFontMetrics metrics(button->font());
            // The text and the frame the button draws round it.
            const QSize need(metrics.horizontalAdvance(shown) + 6, metrics.height());
            if (need.width() > button->width() || need.height() > button->height())
                report(button, shown, need, button->size());
        }
    }
    return clipped;
}

} // namespace merlonia::testing
