#include "kit/game_font.h"

#include <QApplication>

namespace merlonia {

namespace {

struct RoleFont {
    double points;
    bool bold;
};

RoleFont roleFont(FontRole role) {
    switch (role) {
    case FontRole::Caption: return {8.25, true};
    case FontRole::Row: return {9.75, true};
    case FontRole::DialogTitle: return {13.5, true};
    case FontRole::PictureTitle: return {20.25, true};
    case FontRole::Text: break;
    }
    // Qt's own default on a desktop without a theme, fixed so that a
    // desktop's theme does not change the game's layouts.
    return {9, false};
}

} // namespace

QFont gameFont(FontRole role) {
    const RoleFont wanted = roleFont(role);
    QFont font(kGameFontFamily);
    // Should the family ever be missing, a sans face of the same build
    // stands in rather than a serif.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(wanted.points);
    font.setBold(wanted.bold);
    return font;
}

void useGameFont() { QApplication::setFont(gameFont(FontRole::Text)); }

} // namespace merlonia
