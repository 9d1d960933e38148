#pragma once
// The one factor all of the game's windows are drawn at, and the one
// converter from the game's pixels to the screen's. Controls are placed in
// the game's pixels with placeInUnits(); their window puts them where its
// factor says, now and whenever the factor changes. Fonts and style sheets
// given in the game's sizes follow the same way.
#include <QFont>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

class QFrame;
class QWidget;

namespace merlonia {

class WindowScale final : public QObject {
    Q_OBJECT
public:
    // The program's one scale: 1 until the program or a test sets it.
    static WindowScale& instance();

    double factor() const { return m_factor; }
    // source: the window whose own resize chose the factor; it keeps the
    // size the player gave it. Factors are kept in hundredths, within
    // kSmallestScale and kLargestScale.
    void setFactor(double factor, QWidget* source = nullptr);

signals:
    void changed(double factor, QWidget* source);

private:
    WindowScale() = default;
    double m_factor = 1.0;
};

// The factor of the window that holds widget (1 outside the game's windows).
double scaleOf(const QWidget* widget);
// Where the game's rectangle falls in widget's coordinates, widget being the
// parent of what is placed: its window's factor and, for the window itself,
// the offset of its content.
QRect toScreen(const QWidget* parent, const QRect& units);
QPoint toScreen(const QWidget* parent, QPoint units);
// The game's pixel under a position in widget's coordinates.
QPoint toUnits(const QWidget* widget, QPointF position);

// Places widget at units, in the game's pixels of its parent, and keeps it
// there across changes of the factor.
void placeInUnits(QWidget* widget, const QRect& units);
void moveInUnits(QWidget* widget, QPoint topLeft);
// Where widget stands in the game's pixels (its geometry when never placed).
QRect unitGeometry(const QWidget* widget);

// A style sheet, a font or a frame's line width in the game's sizes.
void setUnitStyleSheet(QWidget* widget, const QString& sheet);
void setUnitFont(QWidget* widget, const QFont& font);
void setUnitLineWidth(QFrame* frame, int width);

// Every length of a style sheet (px, pt) times factor; pixels stay whole.
QString scaledStyleSheet(const QString& sheet, double factor);
// A font's size times factor.
QFont scaledFont(const QFont& font, double factor);

// Applies the factor of root's window to root's descendants that were given
// game sizes.
void rescaleDescendants(QWidget* root);

} // namespace merlonia
