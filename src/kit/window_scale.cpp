#include "kit/window_scale.h"

#include <QFrame>
#include <QToolTip>
#include <QVariant>
#include <QWidget>
#include <cmath>

#include "core/layout/scale_steps.h"
#include "kit/form.h"

namespace merlonia {

namespace {
// What a control was given in the game's sizes, kept on the control itself
// so that it goes with it.
constexpr const char* kUnitRect = "merloniaUnitRect";
constexpr const char* kUnitSheet = "merloniaUnitSheet";
constexpr const char* kUnitFont = "merloniaUnitFont";
constexpr const char* kUnitLine = "merloniaUnitLine";

const Form* formOf(const QWidget* widget) { return widget ? qobject_cast<const Form*>(widget->window()) : nullptr; }

QPoint originOf(const QWidget* parent) {
    const auto* form = qobject_cast<const Form*>(parent);
    return form ? form->contentOrigin() : QPoint();
}
} // namespace

WindowScale& WindowScale::instance() {
    static WindowScale scale;
    return scale;
}

void WindowScale::setFactor(double factor, QWidget* source) {
    const double rounded = roundedScale(factor);
    if (std::abs(rounded - m_factor) < 0.001) return;
    m_factor = rounded;
    // A tooltip is a window of its own, outside the game's: its text takes
    // the factor from here.
    static const QFont tooltipFont = QToolTip::font();
    QToolTip::setFont(scaledFont(tooltipFont, m_factor));
    emit changed(m_factor, source);
}

double scaleOf(const QWidget* widget) {
    const Form* form = formOf(widget);
    return form ? form->scaleFactor() : 1.0;
}

QRect toScreen(const QWidget* parent, const QRect& units) {
    const double factor = scaleOf(parent);
    const QPoint origin = originOf(parent);
    const int left = scaledEdge(units.left(), factor);
    const int top = scaledEdge(units.top(), factor);
    const int right = scaledEdge(units.left() + units.width(), factor);
    const int bottom = scaledEdge(units.top() + units.height(), factor);
    return {origin.x() + left, origin.y() + top, right - left, bottom - top};
}

QPoint toScreen(const QWidget* parent, QPoint units) {
    const double factor = scaleOf(parent);
    return originOf(parent) + QPoint(scaledEdge(units.x(), factor), scaledEdge(units.y(), factor));
}

QPoint toUnits(const QWidget* widget, QPointF position) {
    const double factor = scaleOf(widget);
    const QPointF inside = position - QPointF(originOf(widget));
    return {unitAt(inside.x(), factor), unitAt(inside.y(), factor)};
}

void placeInUnits(QWidget* widget, const QRect& units) {
    widget->setProperty(kUnitRect, units);
    widget->setGeometry(toScreen(widget->parentWidget(), units));
}

void moveInUnits(QWidget* widget, QPoint topLeft) {
    QRect units = unitGeometry(widget);
    units.moveTopLeft(topLeft);
    placeInUnits(widget, units);
}

QRect unitGeometry(const QWidget* widget) {
    const QVariant units = widget->property(kUnitRect);
    return units.isValid() ? units.toRect() : widget->geometry();
}

void setUnitStyleSheet(QWidget* widget, const QString& sheet) {
    widget->setProperty(kUnitSheet, sheet);
    widget->setStyleSheet(scaledStyleSheet(sheet, scaleOf(widget)));
}

void setUnitFont(QWidget* widget, const QFont& font) {
    widget->setProperty(kUnitFont, font);
    widget->setFont(scaledFont(font, scaleOf(widget)));
}

void setUnitLineWidth(QFrame* frame, int width) {
    frame->setProperty(kUnitLine, width);
    frame->setLineWidth(std::max(width > 0 ? 1 : 0, scaledEdge(width, scaleOf(frame))));
}

namespace {

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool isNameStart(QChar c) {
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           c == QLatin1Char('_');
}
bool isWordChar(QChar c) { return isNameStart(c) || isAsciiDigit(c); }

// The length at `at` (digits, perhaps a fraction, then px or pt, then no
// more of a word): where it ends, or -1.
qsizetype lengthEnd(const QString& sheet, qsizetype at, qsizetype& unitAt) {
    const qsizetype size = sheet.size();
    qsizetype end = at;
    while (end < size && isAsciiDigit(sheet[end])) ++end;
    if (end == at) return -1;
    const auto unitFrom = [&](qsizetype from) -> qsizetype {
        if (from + 2 > size || sheet[from] != QLatin1Char('p')) return -1;
        if (sheet[from + 1] != QLatin1Char('x') && sheet[from + 1] != QLatin1Char('t')) return -1;
        if (from + 2 < size && isWordChar(sheet[from + 2])) return -1;
        unitAt = from;
        return from + 2;
    };
    if (end + 1 < size && sheet[end] == QLatin1Char('.') && isAsciiDigit(sheet[end + 1])) {
        qsizetype fraction = end + 1;
        while (fraction < size && isAsciiDigit(sheet[fraction])) ++fraction;
        if (const qsizetype done = unitFrom(fraction); done >= 0) return done;
    }
    return unitFrom(end);
}

} // namespace

// Read by hand: the regular expression this once was loaded PCRE2 and its
// compiler into every start of the program for a handful of style sheets.
QString scaledStyleSheet(const QString& sheet, double factor) {
    QString scaled;
    qsizetype done = 0;
    for (qsizetype at = 0; at < sheet.size(); ++at) {
        // A number that ends a name ("#Shadow2px") is no length.
        if (!isAsciiDigit(sheet[at]) || (at > 0 && isNameStart(sheet[at - 1]))) continue;
        qsizetype unitAt = 0;
        const qsizetype end = lengthEnd(sheet, at, unitAt);
        if (end < 0) continue;
        scaled += sheet.mid(done, at - done);
        const double value = sheet.mid(at, unitAt - at).toDouble() * factor;
        const bool pixels = sheet[unitAt + 1] == QLatin1Char('x');
        // A line one pixel wide stays at least one pixel wide.
        const double shown =
            pixels ? std::max(value > 0 ? 1.0 : 0.0, std::round(value)) : std::round(value * 100) / 100;
        QString number = QString::number(shown, 'f', pixels ? 0 : 2);
        if (!pixels && number.contains(QLatin1Char('.'))) {
            while (number.endsWith(QLatin1Char('0'))) number.chop(1);
            if (number.endsWith(QLatin1Char('.'))) number.chop(1);
        }
        scaled += number + sheet.mid(unitAt, 2);
        done = end;
        at = end - 1;
    }
    scaled += sheet.mid(done);
    return scaled;
}

QFont scaledFont(const QFont& font, double factor) {
    QFont scaled = font;
    if (font.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * factor))));
    else if (font.pointSizeF() > 0) scaled.setPointSizeF(font.pointSizeF() * factor);
    return scaled;
}

void rescaleDescendants(QWidget* root) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // The window's own style sheet too: the menu and the high-score screen
    // style their controls from there.
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        const double factor = scaleOf(widget);
        if (const QVariant units = widget->property(kUnitRect); units.isValid())
            widget->setGeometry(toScreen(widget->parentWidget(), units.toRect()));
        // Setting the same sheet again would still polish the control anew.
        if (const QVariant sheet = widget->property(kUnitSheet); sheet.isValid()) {
            const QString scaled = scaledStyleSheet(sheet.toString(), factor);
            if (widget->styleSheet() != scaled) widget->setStyleSheet(scaled);
        }
        if (const QVariant font = widget->property(kUnitFont); font.isValid()) {
            const QFont scaled = scaledFont(font.value<QFont>(), factor);
            if (widget->font() != scaled) widget->setFont(scaled);
        }
        if (const QVariant line = widget->property(kUnitLine); line.isValid()) {
            if (auto* frame = qobject_cast<QFrame*>(widget)) setUnitLineWidth(frame, line.toInt());
        }
    }
}

} // namespace merlonia
