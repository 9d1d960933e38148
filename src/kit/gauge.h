#pragma once
// A time gauge that looks exactly like the style's progress bar and costs
// a few copies of pixels when its value moves. The round clock moves its
// gauge every few seconds for the whole of a round; QProgressBar repaints at
// once on every step, outside the event loop's one flush, and the style
// builds its gradients anew each time, handing the fills to Qt's thread
// pool. The gauge has the style draw it empty, full and half full once per
// size and puts any value together from those three pictures.
#include <QImage>
#include <QWidget>

class QStyleOptionProgressBar;

namespace merlonia {

class Gauge : public QWidget {
    Q_OBJECT
public:
    explicit Gauge(QWidget* parent);

    int value() const { return m_value; }
    int maximum() const { return m_maximum; }
    // Kept within 0 and the maximum, as the progress bar keeps it.
    void setValue(int value);
    void setMaximum(int maximum);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initStyleOption(QStyleOptionProgressBar& option, int value) const;
    QImage styleDrawn(int value) const;
    // The bar's length at value, in pixels of the widget, as the style
    // works it out.
    int barWidth(int value) const;
    // The three pictures at the widget's size; false at a pixel ratio that
    // is not whole, where the style draws every value itself.
    bool picturesReady();
    // Whether value can be put together from the pictures: its bar ends
    // clear of the groove's ends.
    bool composable(int value) const;
    void paintComposed(QPainter& painter, int value);

    int m_value = 0;
    int m_maximum = 100;
    QImage m_empty;
    QImage m_full;
    QImage m_half;
};

} // namespace merlonia
