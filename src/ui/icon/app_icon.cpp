/*
 * Keeps one drawing as a list of shapes in 256 x 256 units and turns it into SVG text, a painted
 * image or a window icon. iconSvg and iconImage both walk shapes() from first to last, so the
 * order of the list is the stacking order and a change there shows in both. storedIconImage reads
 * finished pixels from the program's resources instead. DrawnIcon gets its pictures through
 * iconAt, which tries the stored pixels first and paints only when they come back null.
 */
#include "ui/icon/app_icon.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cstdio>

namespace merlonia {

namespace {

constexpr double kCanvas = 256;

struct Point {
    double x, y;
};

// One shape of the picture: a rectangle (corner radius r), an arch (a
// rectangle whose top is a half circle as wide as it is), or a polygon.
struct Shape {
    enum Kind { Rect, Arch, Polygon } kind = Rect;
    double x = 0, y = 0, w = 0, h = 0, r = 0;
    std::vector<Point> points;
    // Required for every shape, while a null stroke means no outline.
    const char* fill = nullptr;
    const char* stroke = nullptr;
    double strokeWidth = 0;
};

constexpr const char* kCardWhite = "#fbf6e9";
constexpr const char* kInk = "#3b2a14";
constexpr const char* kFelt = "#17703a";
constexpr const char* kStone = "#d9b877";
constexpr const char* kShade = "#b08a4a";
constexpr const char* kDark = "#3a2410";
constexpr const char* kRed = "#c0262d";

Shape rect(double x, double y, double w, double h, const char* fill, const char* stroke = nullptr,
           double strokeWidth = 0, double r = 0) {
    Shape s;
    s.kind = Shape::Rect;
    s.x = x, s.y = y, s.w = w, s.h = h, s.r = r, s.fill = fill, s.stroke = stroke, s.strokeWidth = strokeWidth;
    return s;
}

Shape arch(double x, double y, double w, double h, const char* fill) {
    Shape s;
    s.kind = Shape::Arch;
    s.x = x, s.y = y, s.w = w, s.h = h, s.fill = fill;
    return s;
}

Shape polygon(std::vector<Point> points, const char* fill, const char* stroke = nullptr, double strokeWidth = 0) {
    Shape s;
    s.kind = Shape::Polygon;
    s.points = std::move(points), s.fill = fill, s.stroke = stroke, s.strokeWidth = strokeWidth;
    return s;
}

// Three merlons across a wall top from x to x + width.
void merlons(std::vector<Shape>& out, double x, double width, double top) {
    // Three merlons and two gaps of 0.6 merlon make 3 + 1.2 = 4.2 parts. A width of 64 gives
    // merlons of about 15.24 and gaps of about 9.14, and the third merlon ends at x + width.
    const double w = width / 4.2;
    const double gap = (width - 3 * w) / 2;
    for (int i = 0; i < 3; ++i) out.push_back(rect(x + i * (w + gap), top, w, 14, kStone, kInk, 4));
}

const std::vector<Shape>& shapes() {
    // Built on the first call and kept, so the returned reference stays valid. Later shapes cover
    // earlier ones.
    static const std::vector<Shape> picture = [] {
        std::vector<Shape> s;
        // The card, its felt and a diamond in two corners.
        s.push_back(rect(36, 10, 184, 236, kCardWhite, kInk, 6, 22));
        s.push_back(rect(54, 28, 148, 200, kFelt, nullptr, 0, 10));
        s.push_back(polygon({{45, 26}, {50, 36}, {45, 46}, {40, 36}}, kRed));
        s.push_back(polygon({{211, 210}, {216, 220}, {211, 230}, {206, 220}}, kRed));
        // The pennant above the keep.
        s.push_back(rect(126, 30, 4, 28, kInk));
        s.push_back(polygon({{130, 30}, {158, 38}, {130, 46}}, kRed, kInk, 2));
        // The keep with its pointed roof, behind the wall.
        s.push_back(rect(104, 86, 48, 70, kShade, kInk, 4));
        // The roof has to follow the keep and the pole: its base at 90 covers the keep's top edge
        // at 86, and its tip at 54 hides the foot of the pole at 58.
        s.push_back(polygon({{98, 90}, {128, 54}, {158, 90}}, kRed, kInk, 4));
        s.push_back(arch(121, 104, 14, 22, kDark));
        // The curtain wall and its battlements.
        merlons(s, 96, 64, 130);
        // The merlons reach down to 144 and the wall starts at 142, so drawing the wall second
        // hides their lower outline.
        s.push_back(rect(92, 142, 72, 68, kStone, kInk, 4));
        // Two towers.
        for (double x : {64.0, 158.0}) {
            merlons(s, x, 34, 100);
            s.push_back(rect(x, 112, 34, 98, kStone, kInk, 4));
            s.push_back(arch(x + 12, 130, 10, 18, kDark));
        }
        // The gate and the ground.
        s.push_back(arch(114, 168, 28, 42, kDark));
        s.push_back(rect(58, 208, 140, 8, kShade, kInk, 3, 3));
        return s;
    }();
    return picture;
}

std::string number(double v) {
    char text[32];
    // %g keeps six significant digits and drops trailing zeros: 256 stays 256, and 64 / 4.2
    // becomes 15.2381.
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::string svgPaint(const Shape& s) {
    std::string paint = " fill=\"" + std::string(s.fill) + "\"";
    if (s.stroke) {
        paint += " stroke=\"" + std::string(s.stroke) + "\" stroke-width=\"" + number(s.strokeWidth) +
                 "\" stroke-linejoin=\"round\"";
    }
    return paint;
}

QPainterPath pathOf(const Shape& s) {
    QPainterPath path;
    switch (s.kind) {
    case Shape::Rect: path.addRoundedRect(QRectF(s.x, s.y, s.w, s.h), s.r, s.r); break;
    case Shape::Arch: {
        // The gate, 28 wide and 42 high at y 168, has a radius of 14: its sides rise from 210 to
        // 182 and the curve peaks at 168. An arch must be at least as high as its radius.
        const double radius = s.w / 2;
        path.moveTo(s.x, s.y + s.h);
        path.lineTo(s.x, s.y + radius);
        // Qt counts angles anticlockwise from three o'clock, so -180 from the left end goes over
        // the top to the right end. A positive sweep would bulge downwards.
        path.arcTo(QRectF(s.x, s.y, s.w, s.w), 180, -180);
        path.lineTo(s.x + s.w, s.y + s.h);
        path.closeSubpath();
        break;
    }
    case Shape::Polygon: {
        QPolygonF polygon;
        for (const Point& p : s.points) polygon << QPointF(p.x, p.y);
        path.addPolygon(polygon);
        path.closeSubpath();
        break;
    }
    }
    return path;
}

} // namespace

std::string iconSvg() {
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
        "  <title>Merlonia</title>\n";
    for (const Shape& s : shapes()) {
        switch (s.kind) {
        case Shape::Rect:
            svg += "  <rect x=\"" + number(s.x) + "\" y=\"" + number(s.y) + "\" width=\"" + number(s.w) +
                   "\" height=\"" + number(s.h) + "\"";
            if (s.r > 0) svg += " rx=\"" + number(s.r) + "\"";
            break;
        case Shape::Arch: {
            const double radius = s.w / 2;
            // The same outline as in pathOf. The sweep flag 1 means clockwise on SVG's downward y
            // axis, which carries the arc over the top.
            svg += "  <path d=\"M" + number(s.x) + "," + number(s.y + s.h) + " V" + number(s.y + radius) + " A" +
                   number(radius) + "," + number(radius) + " 0 0 1 " + number(s.x + s.w) + "," + number(s.y + radius) +
                   " V" + number(s.y + s.h) + " Z\"";
            break;
        }
        case Shape::Polygon: {
            svg += "  <polygon points=\"";
            for (std::size_t i = 0; i < s.points.size(); ++i) {
                if (i) svg += ' ';
                svg += number(s.points[i].x) + "," + number(s.points[i].y);
            }
            svg += "\"";
            break;
        }
        }
        svg += svgPaint(s) + "/>\n";
    }
    return svg + "</svg>\n";
}

QImage iconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, which would show through wherever no shape is
    // painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Pen widths scale with the shapes: at size 64 the factor is 0.25, and the card's outline of 6
    // becomes 1.5 pixels.
    painter.scale(size / kCanvas, size / kCanvas);
    for (const Shape& s : shapes()) {
        QPen pen(Qt::NoPen);
        if (s.stroke) {
            pen = QPen(QColor(s.stroke), s.strokeWidth);
            pen.setJoinStyle(Qt::RoundJoin);
        }
        painter.setPen(pen);
        painter.setBrush(QColor(s.fill));
        painter.drawPath(pathOf(s));
    }
    // The painter has to let go of the image before it is handed out.
    painter.end();
    return image;
}

QImage storedIconImage(int size) {
    QFile file(QStringLiteral(":/window_icon/%1.pixels").arg(size));
    if (size <= 0 || !file.open(QIODevice::ReadOnly)) return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    const auto bytes = static_cast<qint64>(image.sizeInBytes());
    // The resource is bare pixels in this image format with no header, so the length must match
    // exactly: 16 x 16 pixels of 4 bytes make 1024. A short read also gives a null image.
    if (file.size() != bytes || file.read(reinterpret_cast<char*>(image.bits()), bytes) != bytes) return {};
    return image;
}

namespace {

QImage iconAt(int side) {
    QImage stored = storedIconImage(side);
    return stored.isNull() ? iconImage(side) : stored;
}

// The picture made afresh whenever a window asks for it, at the size asked:
// a window hands its icon to the window manager once, when it is made, and
// the icon of every size kept between windows would stay with the program
// for good (the largest alone is 256 KiB).
class DrawnIcon final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        // The picture stays square: a rectangle of 40 x 30 gets 30 x 30 pixels at its top left
        // corner.
        const int side = std::min(rect.width(), rect.height());
        if (side <= 0) return;
        painter->drawImage(QRect(rect.topLeft(), QSize(side, side)), iconAt(side));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return side > 0 ? QPixmap::fromImage(iconAt(side)) : QPixmap();
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int size : kIconSizes) sizes.append(QSize(size, size));
        return sizes;
    }
    // The engine holds no state, so a new one serves as the copy.
    QIconEngine* clone() const override { return new DrawnIcon; }
    QString key() const override { return QStringLiteral("merlonia-drawn"); }
};

} // namespace

QIcon windowIcon() { return QIcon(new DrawnIcon); }

} // namespace merlonia
