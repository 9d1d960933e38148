// The score panel draws the model's panel values: only what changed is set,
// and a step paced by a sound paints at once.
#include <QApplication>
#include <QEvent>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "fakes/shown_text.h"
#include "ui/game/score_panel.h"

namespace merlonia::testing {
namespace {

// Counts the paint events of the panel's controls, by object name.
class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget& panel) {
        // Finds children at every depth, but only those that exist now; a control made later would
        // go uncounted.
        for (auto* child : panel.findChildren<QWidget*>()) child->installEventFilter(this);
    }
    std::map<std::string, int> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++painted[watched->objectName().toStdString()];
        // False passes the event on, so the control still paints itself while being counted.
        return false;
    }
};

class ScorePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        values.setScore(2500);
        values.setRun(0);
        values.setSpeed(1200);
        values.round = "Round 1";
        panel.show(values);
        // Filling the panel and opening it are two calls: show with values sets the controls,
        // QWidget's show makes the widget visible.
        panel.QWidget::show();
        // Lets the first paints happen here, so that a PaintLog made in a test counts only what
        // follows.
        QApplication::processEvents();
    }
    ScorePanel panel{nullptr};
    PanelValues values;
};

TEST_F(ScorePanelTest, AClockTickRepaintsOnlyTheGaugeAndTheSpeedBonus) {
    PaintLog log(panel);
    values.clockSteps = 1;
    values.setSpeed(1150);
    panel.show(values);
    QApplication::processEvents();
    EXPECT_EQ(shownText(&panel, "LbSpeed"), "1,150");
    EXPECT_GT(log.painted["Gauge1"], 0);
    // A control that was never painted has no entry in the map, and looking it up yields 0.
    for (const char* still : {"LbScore", "LbRun", "LbRound", "LbHiScore", "LbHiName", "LbHiRun", "cmdtakescore"})
        EXPECT_EQ(log.painted[still], 0) << still;
}

TEST_F(ScorePanelTest, AStepPacedByItsSoundPaintsItsScoreAtOnceAndNothingElse) {
    PaintLog log(panel);
    values.setScore(2550);
    // The test does not run the event loop after this, so a count of 1 has to come from a paint
    // made inside the call.
    panel.show(values, true);
    EXPECT_EQ(log.painted["LbScore"], 1) << "before the event loop runs";
    EXPECT_EQ(shownText(&panel, "LbScore"), "2,550");
    panel.show(values, true);
    EXPECT_EQ(log.painted["LbScore"], 1) << "an unchanged value is not painted again";
    EXPECT_EQ(log.painted["LbSpeed"] + log.painted["LbRun"] + log.painted["Gauge1"], 0);
}

} // namespace
} // namespace merlonia::testing
