// The gauge against the style's own progress bar, pixel for pixel.
#include "kit/gauge.h"

#include <QApplication>
#include <QPaintEvent>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace merlonia {
namespace {

const QColor kPanelGrey(192, 192, 192);

// A panel that counts its paints, as the score panel under the gauge.
class Panel : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

void greyPanel(QWidget& panel) {
    QPalette colours = panel.palette();
    colours.setColor(QPalette::Window, kPanelGrey);
    panel.setPalette(colours);
    panel.setAutoFillBackground(true);
}

TEST(GaugeTest, EveryValueLooksAsTheProgressBarDrawsIt) {
    // The round clock's 24 steps at the sizes of factors 1, 1.25 and 2, and
    // a short gauge whose bar ends near the groove's ends.
    for (const QSize size : {QSize(520, 17), QSize(650, 21), QSize(1040, 34), QSize(60, 16)}) {
        QWidget panel;
        greyPanel(panel);
        panel.resize(size.width() + 20, size.height() + 20);
        Gauge gauge(&panel);
        gauge.setGeometry(QRect(QPoint(10, 10), size));
        gauge.setMaximum(24);
        QProgressBar bar(&panel);
        bar.setGeometry(gauge.geometry());
        bar.setRange(0, 24);
        bar.setTextVisible(false);
        bar.hide();
        for (int value = 0; value <= 24; ++value) {
            gauge.setValue(value);
            bar.setValue(value);
            const QImage ours = gauge.grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage style = bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(ours, style) << size.width() << "x" << size.height() << " at " << value;
        }
    }
}

TEST(GaugeTest, KeepsItsValueWithinRangeAndRepaintsOnlyItself) {
    Panel panel;
    greyPanel(panel);
    panel.resize(560, 40);
    Gauge gauge(&panel);
    gauge.setGeometry(10, 10, 520, 17);
    gauge.setMaximum(24);
    gauge.setValue(30);
    EXPECT_EQ(gauge.value(), 24);
    gauge.setValue(-1);
    EXPECT_EQ(gauge.value(), 0);
    gauge.setValue(20);
    gauge.setMaximum(10);
    EXPECT_EQ(gauge.value(), 10) << "a smaller maximum takes the value down with it";

    panel.show();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    const int paints = panel.paints;
    gauge.setValue(5);
    EXPECT_EQ(panel.paints, paints) << "a step is painted with the next event loop's flush, not at once";
    QApplication::processEvents();
    EXPECT_EQ(panel.paints, paints) << "the gauge covers its own pixels: the panel under it is left alone";
}

} // namespace
} // namespace merlonia
