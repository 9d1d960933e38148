#include "kit/gauge.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionProgressBar>
#include <algorithm>
#include <cmath>

namespace merlonia {

namespace {

// Columns either side of the bar's end that the style draws differently
// from the bar's inside and from the empty groove: the rounded end, its
// outline and the shadow beside it.
constexpr int kEndColumns = 4;

// A screen reader hears the gauge as the progress bar it looks like.
class GaugeAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit GaugeAccessible(Gauge* gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QVariant currentValue() const override { return gauge()->value(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return gauge()->maximum(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 0; }

private:
    Gauge* gauge() const { return static_cast<Gauge*>(widget()); }
};

QAccessibleInterface* gaugeAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("merlonia::Gauge") || !object || !object->isWidgetType()) return nullptr;
    return new GaugeAccessible(static_cast<Gauge*>(object));
}

} // namespace

Gauge::Gauge(QWidget* parent) : QWidget(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(gaugeAccessible);
        return true;
    }();
    (void)factoryInstalled;
    // Like a progress bar: it takes no focus and no input of its own.
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Every pixel is its own (the pictures carry the parent's colour round
    // the rounded corners): nothing under it is painted again.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Gauge::setValue(int value) {
    const int kept = std::clamp(value, 0, m_maximum);
    if (kept == m_value) return;
    m_value = kept;
    // Both ends of the bar, old and new, lie in the columns between them.
    update();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, m_value);
        QAccessible::updateAccessibility(&event);
    }
}

void Gauge::setMaximum(int maximum) {
    const int kept = std::max(maximum, 0);
    if (kept == m_maximum) return;
    m_maximum = kept;
    m_value = std::min(m_value, m_maximum);
    m_empty = m_full = m_half = QImage();
    update();
}

QSize Gauge::sizeHint() const {
    QStyleOptionProgressBar option;
    initStyleOption(option, m_value);
    return style()->sizeFromContents(QStyle::CT_ProgressBar, &option, QSize(100, fontMetrics().height() + 2), this);
}

void Gauge::changeEvent(QEvent* event) {
    // A new palette, style or state may draw every picture differently.
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange: m_empty = m_full = m_half = QImage(); break;
    default: break;
    }
    QWidget::changeEvent(event);
}

void Gauge::initStyleOption(QStyleOptionProgressBar& option, int value) const {
    option.initFrom(this);
    option.minimum = 0;
    option.maximum = m_maximum;
    option.progress = value;
    option.textVisible = false;
    option.textAlignment = Qt::AlignLeft;
    option.state |= QStyle::State_Horizontal;
    // No style object: a style that animates a bar in progress would wake
    // the program for frames nobody asked for.
    option.styleObject = nullptr;
}

QImage Gauge::styleDrawn(int value) const {
    const qreal ratio = devicePixelRatioF();
    QImage image(QSize(static_cast<int>(std::ceil(width() * ratio)), static_cast<int>(std::ceil(height() * ratio))),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // What the parent shows under a progress bar: its own window colour.
    image.fill(palette().color(QPalette::Window));
    QStyleOptionProgressBar option;
    initStyleOption(option, value);
    QPainter painter(&image);
    style()->drawControl(QStyle::CE_ProgressBar, &option, &painter, this);
    return image;
}

int Gauge::barWidth(int value) const {
    QStyleOptionProgressBar option;
    initStyleOption(option, value);
    const int inside = style()->subElementRect(QStyle::SE_ProgressBarContents, &option, this).width();
    return static_cast<int>(static_cast<qint64>(value) * inside / std::max(1, m_maximum));
}

bool Gauge::picturesReady() {
    const qreal ratio = devicePixelRatioF();
    // Columns are moved by whole pixels of the pictures only.
    if (ratio != std::round(ratio) || isRightToLeft()) return false;
    const QSize device = size() * static_cast<int>(ratio);
    if (m_empty.size() != device || m_empty.devicePixelRatio() != ratio) {
        m_empty = styleDrawn(0);
        m_full = styleDrawn(m_maximum);
        m_half = styleDrawn(m_maximum / 2);
    }
    return true;
}

bool Gauge::composable(int value) const {
    // The bar's end must lie clear of both ends of the groove, in this
    // value as in the half-full picture.
    const auto clear = [this](int end) { return end >= 3 * kEndColumns && end + 3 * kEndColumns <= width(); };
    return m_maximum >= 4 && clear(barWidth(value)) && clear(barWidth(m_maximum / 2));
}

void Gauge::paintComposed(QPainter& painter, int value) {
    const int bar = barWidth(value);
    const int half = barWidth(m_maximum / 2);
    const int h = height();
    const auto copy = [&](const QImage& from, int left, int right, int shift) {
        const qreal ratio = from.devicePixelRatio();
        painter.drawImage(QRectF(left, 0, right - left, h), from,
                          QRectF((left - shift) * ratio, 0, (right - left) * ratio, h * ratio));
    };
    // The inside of the full bar, the end of the half-full one moved to
    // where this bar ends, and the empty groove after it.
    copy(m_full, 0, bar - kEndColumns, 0);
    copy(m_half, bar - kEndColumns, bar + kEndColumns, bar - half);
    copy(m_empty, bar + kEndColumns, width(), 0);
}

void Gauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (picturesReady()) {
        if (m_value == 0 || m_value == m_maximum) {
            painter.drawImage(QPoint(0, 0), m_value == 0 ? m_empty : m_full);
            return;
        }
        if (composable(m_value)) {
            paintComposed(painter, m_value);
            return;
        }
    }
    painter.drawImage(QPoint(0, 0), styleDrawn(m_value));
}

} // namespace merlonia
