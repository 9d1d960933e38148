#pragma once
// The windows build their controls in code, each at the place (in the game's
// pixels) and under the name the game's layout gives it; these make one with
// nothing else set.
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <string>

#include "kit/window_scale.h"

namespace merlonia {

// Plain text only: a caption from a file never turns into markup.
template <class Label = QLabel>
Label* makeLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& text = {}) {
    auto* label = new Label(text, parent);
    label->setObjectName(name);
    placeInUnits(label, geometry);
    label->setTextFormat(Qt::PlainText);
    return label;
}

inline QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    placeInUnits(button, geometry);
    return button;
}

// A picture says nothing to a screen reader; its file's name is the one title
// the game's pictures have. None for an empty control.
inline void namePicture(QWidget* picture, const std::string& fileName) {
    picture->setAccessibleName(
        fileName.empty()
            ? QString()
            : QCoreApplication::translate("Pictures", "Picture: %1").arg(QString::fromStdString(fileName)));
}

} // namespace merlonia
