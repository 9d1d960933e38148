#pragma once
// The one typeface of every window. Named outright, never left to whatever
// fontconfig picks for "Sans Serif" on the machine at hand: the package
// depends on it, so the look (and every picture a test compares) is the same
// on a bare system and on a full desktop.
#include <QFont>
#include <QString>

namespace merlonia {

// Liberation Sans has Arial's metrics, which the layouts were drawn for.
inline const QString kGameFontFamily = QStringLiteral("Liberation Sans");

enum class FontRole {
    Text,         // labels, boxes, buttons: the program's default
    Caption,      // the tour's small bold captions and buttons
    Row,          // the high-score rows
    DialogTitle,  // the About box's title
    PictureTitle, // the tour's headline
};

QFont gameFont(FontRole role);

// Makes the game's font the program's default, for the windows and for
// Qt's own boxes alike; called once the QApplication exists.
void useGameFont();

} // namespace merlonia
