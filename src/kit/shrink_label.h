#pragma once
// A label whose text is drawn smaller when it would not fit its width at the
// label's own font, so that a long name is shown whole instead of cut off.
#include <QFont>
#include <QLabel>

namespace merlonia {

class ShrinkToFitLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The label's font, made smaller until the text fits its contents width
    // (never below a readable floor); the font itself for a text that fits.
    QFont fittedFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace merlonia
