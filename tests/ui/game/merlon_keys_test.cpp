// Playing the game window and the gamble by keys, and the hint.
#include <QAccessible>
#include <QApplication>
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>

#include "core/solver/round_solver.h"
#include "core/table/keyboard_play.h"
#include "fakes/scale_guard.h"
#include "fakes/shown_text.h"
#include "kit/window_scale.h"
#include "ports/card_faces.h"
#include "ui/gamble/hilo_window.h"
#include "ui/game/merlon_fixture.h"
#include "ui/game/table_accessible.h"

namespace merlonia::testing {
namespace {

constexpr int card(int rank, int suit = 0) { return 4 * rank + suit; }

// Answers at once, on the test's thread, with a node budget in place of
// the real search's time budget: nothing depends on a thread's timing.
class InlineHintSearch final : public HintSearch {
public:
    void start(const RoundPosition& position, Done done) override {
        ++starts;
        if (scripted) {
            done(*scripted);
            return;
        }
        if (holdAnswer) {
            held = [this, position, done] { done(solver.solve(position)); };
            return;
        }
        done(solver.solve(position));
    }
    void cancel() override {
        ++cancels;
        held = nullptr;
    }
    RoundSolver solver;
    std::optional<SolveResult> scripted;
    bool holdAnswer = false;
    std::function<void()> held;
    int starts = 0;
    int cancels = 0;
};

class MerlonKeysTest : public MerlonTest {
protected:
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A key as the player types it: to the focused control of that window.
    static void key(QWidget& window, Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != &window) target = &window;
        QTest::keyClick(target, k, modifiers);
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) { key(game, k, modifiers); }
    static HiLo* gamble() {
        for (auto* widget : QApplication::topLevelWidgets()) {
            if (auto* hilo = qobject_cast<HiLo*>(widget); hilo && hilo->isLoaded()) return hilo;
        }
        return nullptr;
    }
    InlineHintSearch& inlineHints() {
        auto search = std::make_unique<InlineHintSearch>();
        InlineHintSearch& ref = *search;
        game.keys().setHintSearch(std::move(search));
        return ref;
    }
};

TEST_F(MerlonKeysTest, AWholeRoundAndTheGambleByKeys) {
    arrangeIdentityDeck(card(4)); // a Five; the bottom row holds Sixes and Sevens
    auto& table = game.view().table();
    key(Qt::Key_Right);
    EXPECT_EQ(game.view().focusRing(), 20) << "the first key only shows the ring";
    key(Qt::Key_Right);
    EXPECT_EQ(game.view().focusRing(), 21);
    key(Qt::Key_Return); // the Six at 21
    EXPECT_EQ(table.intCardState[21], kTaken);
    EXPECT_EQ(shownText(&game, "LbScore"), "2,600");
    EXPECT_TRUE(game.round().clockRunning());
    ASSERT_TRUE(game.view().focusRing());
    EXPECT_NE(*game.view().focusRing(), 21) << "the ring left the card it took";

    // A Seven on the Six, by arrows to place 24 and Space.
    key(Qt::Key_Escape);
    EXPECT_FALSE(game.view().focusRing());
    key(Qt::Key_Down); // shows the ring on the leftmost card of the bottom row
    EXPECT_EQ(game.view().focusRing(), 20);
    for (int i = 0; i < 3; ++i) key(Qt::Key_Right);
    EXPECT_EQ(game.view().focusRing(), 24);
    key(Qt::Key_Space);
    EXPECT_EQ(table.intCardState[24], kTaken);
    EXPECT_EQ(shownText(&game, "LbScore"), "2,800");

    // A refused card buzzes, exactly as its click.
    f.time.advance(5);
    const auto before = f.sound.played.size();
    key(Qt::Key_Right);
    EXPECT_EQ(game.view().focusRing(), 25);
    key(Qt::Key_Return); // a Seven on the Seven: no
    f.time.advance(5);
    EXPECT_EQ(soundsSince(before), std::vector<std::string>{"wrongcrd.wav"});
    EXPECT_EQ(table.intCardState[25], kFaceUp);

    // The stack by S, and by Down to the stack card and Return.
    key(Qt::Key_S);
    EXPECT_EQ(table.pileCount(), 24);
    EXPECT_EQ(shownText(&game, "LbScore"), "2,700");
    key(Qt::Key_Down);
    EXPECT_EQ(game.view().focusRing(), kStackPlace);
    key(Qt::Key_Return);
    EXPECT_EQ(table.pileCount(), 23);
    EXPECT_EQ(state.score.lngScore, 2600);

    // Take Score by T; the gamble by Space (the Smiley) and H (High) while
    // a high card shows: 2,600 x 1.5.
    f.random.sequence = {0.5, 0.5, 0.1};                                      // the high sequence shows first
    for (int k = 0; k < 52; ++k) f.random.sequence.push_back((k + 0.5) / 52); // the next deal
    f.random.next = 0;
    f.time.at(100, [] {
        ASSERT_NE(gamble(), nullptr);
        key(*gamble(), Qt::Key_Space);
    });
    f.time.at(100 + 190 + 10, [] {
        ASSERT_NE(gamble(), nullptr);
        EXPECT_GE(gamble()->cardShown(), 28);
        key(*gamble(), Qt::Key_H);
    });
    key(Qt::Key_T);
    f.time.waitUntil([this] { return state.round.intRound == 2 && state.intCardsDealt == 1; });
    EXPECT_EQ(shownText(&game, "LbRound"), "Round 2");
    EXPECT_EQ(state.score.lngScore, 3900);
}

TEST_F(MerlonKeysTest, TheGambleTakesLowByItsKeyAndSpaceNeverBets) {
    state.score.lngScore = 3000;
    f.random.sequence = {0.5, 0.5, 0.9}; // the low sequence shows first
    f.random.next = 0;
    f.time.at(100, [] { key(*gamble(), Qt::Key_Space); });
    f.time.at(100 + 190 + 10, [this] {
        key(*gamble(), Qt::Key_Space); // the Smiley has gone: no bet
        EXPECT_EQ(state.score.lngScore, 3000);
        EXPECT_LT(gamble()->cardShown(), 28);
        key(*gamble(), Qt::Key_Down); // Low
    });
    bool over = false;
    game.round().subCallHiLo([&] { over = true; });
    f.time.waitUntil([&] { return over; });
    EXPECT_EQ(state.score.lngScore, 4500);
}

TEST_F(MerlonKeysTest, AStrayClickOnTheGameWindowLeavesTheKeysWithTheGambleAndEscapeEndsNothing) {
    // Typed as the player types: to whatever window has the keyboard.
    const auto typed = [](Qt::Key k) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, k);
    };
    state.score.lngScore = 3000;
    f.random.sequence = {0.5, 0.5, 0.9}; // the low sequence shows first
    f.random.next = 0;
    bool gambleHasKeys = false;
    f.time.at(50, [&] {
        gamble()->activateWindow();
        QCoreApplication::processEvents();
        typed(Qt::Key_Escape);
        // The window manager activates the disabled game window under a click.
        game.activateWindow();
        QCoreApplication::processEvents();
    });
    f.time.at(100, [&] {
        gambleHasKeys = QApplication::activeWindow() == gamble();
        typed(Qt::Key_Space);
    });
    f.time.at(100 + 190 + 10, [&] { typed(Qt::Key_L); });
    bool over = false;
    game.round().subCallHiLo([&] { over = true; });
    f.time.waitUntil([&] { return over; });
    EXPECT_TRUE(gambleHasKeys);
    EXPECT_EQ(state.score.lngScore, 4500) << "Escape left the offer, Space took it, L bet Low";
}

TEST_F(MerlonKeysTest, TheRingStaysInsideItsCardClearOfTheNeighboursIndex) {
    arrangeIdentityDeck(card(4));
    const QImage without = game.grab().toImage();
    key(Qt::Key_Right); // the ring on place 20; place 21 overlaps its right edge
    ASSERT_EQ(game.view().focusRing(), 20);
    const QImage with = game.grab().toImage();
    const int x = placeX(20), y = placeY(20);
    EXPECT_NE(with.pixel(x + 1, y + 48), without.pixel(x + 1, y + 48)) << "the ring shows on its card's edge";
    const auto unchanged = [&](const QRect& area) {
        for (int px = area.left(); px <= area.right(); ++px)
            for (int py = area.top(); py <= area.bottom(); ++py)
                if (with.pixel(px, py) != without.pixel(px, py)) return false;
        return true;
    };
    EXPECT_TRUE(unchanged(QRect(placeX(21) + 1, y + 1, 13, 14))) << "the neighbour's rank index";
    EXPECT_TRUE(unchanged(QRect(x - 6, y, 6, kCardHeight))) << "the table left of the card";
    EXPECT_TRUE(unchanged(QRect(x, y + kCardHeight, kCardWidth, 6))) << "the table below it";
}

// A deck whose cards are narrower than the game's box (Dondorf's) draws
// each card centred in it, the table showing either side: every outline
// goes round the card as drawn, at every factor, not round the box.
TEST_F(MerlonKeysTest, TheOutlinesGoRoundACardNarrowerThanItsBox) {
    const ScaleGuard scale;
    constexpr qreal kMargin = 8;
    f.cards.area = {kMargin, 0, kCardWidth - 2 * kMargin, kCardHeight};
    struct Case {
        const char* cue;
        std::function<void()> show;
        qreal onCard; // a point of the stroke, from the card's left edge (units)
        qreal offBox; // a point it must leave alone, from the box's left edge
    };
    const Case cases[] = {
        {"focus ring", [&] { game.view().setFocusRing(20); }, 1, 1},
        {"refused press", [&] { game.view().showRefusal(20); }, 1, 1},
        {"hint",
         [&] {
             game.view().setHint({HintKind::BestLine, {20}});
         },
         -2, -2},
    };
    for (const qreal factor : {1.0, 1.25, 2.0, 3.0}) {
        WindowScale::instance().setFactor(factor);
        QApplication::processEvents();
        arrangeIdentityDeck(card(4));
        QApplication::processEvents();
        const RetainedSurface& surface = game.view().tableSurface();
        // A column down the card's side, clear of its corners: the dashes
        // of a stroke leave gaps along it, never all of it.
        const auto column = [&](const QImage& image, qreal x) {
            std::vector<QRgb> pixels;
            for (int y = placeY(20) + 20; y < placeY(20) + kCardHeight - 20; ++y)
                pixels.push_back(image.pixel((QPointF(surface.origin()) + QPointF(x, y) * factor).toPoint()));
            return pixels;
        };
        const QImage without = game.grab().toImage();
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.cue << " at " << factor);
            c.show();
            QApplication::processEvents();
            const QImage with = game.grab().toImage();
            const qreal onCard = placeX(20) + kMargin + c.onCard;
            const qreal offBox = placeX(20) + c.offBox;
            EXPECT_NE(column(with, onCard), column(without, onCard));
            EXPECT_EQ(column(with, offBox), column(without, offBox));
            game.view().setFocusRing(std::nullopt);
            game.view().setHint({});
            f.time.advance(1000); // the refusal's outline goes by itself
            QApplication::processEvents();
            EXPECT_EQ(game.grab().toImage(), without);
        }
    }
}

TEST_F(MerlonKeysTest, TakeScoreByKeyBeepsWhereTheControlWouldAndTheGameStillSwallowsF10AndAlt) {
    arrangeIdentityDeck(card(4));
    key(Qt::Key_Right);
    key(Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(game.view().table().intCardState[20], kFaceUp) << "Alt+Return does nothing";
    key(Qt::Key_F10);
    key(Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(state.round.intRound, 0);
    // During the castle sound Take Score is not taken: the key beeps.
    game.view().table().intCardState[0] = kFaceUp;
    state.intDeck[0] = card(5); // a Six on castle 1's top
    const int beeps = f.dialogs.beeps;
    f.time.at(0, [this] { key(Qt::Key_T); });
    pressPlace(0);
    f.time.advance(5);
    EXPECT_EQ(f.dialogs.beeps, beeps + 1);
    EXPECT_EQ(state.round.intRound, 0);
}

TEST_F(MerlonKeysTest, TheHintOutlinesTheBestFirstPressForASecondAndChangesNothingElse) {
    // Identity deck on a Five: every card of the bottom row is a Six or a
    // Seven, and the solver knows which to take first.
    arrangeIdentityDeck(card(4));
    InlineHintSearch& hints = inlineHints();
    const std::int32_t score = state.score.lngScore;
    key(Qt::Key_H);
    const HintOutline outline = game.view().hint();
    RoundSolver solver;
    const SolveResult best = solver.solve(positionOf(state, game.view().table()));
    ASSERT_TRUE(best.proven);
    EXPECT_EQ(outline.places, std::vector<int>{best.line.front()});
    EXPECT_EQ(outline.kind, best.lineClears ? HintKind::ClearsAll : HintKind::BestLine);
    EXPECT_EQ(lastAnnouncement(game).toStdString(),
              std::string(best.lineClears ? "Hint, clears all five castles: " : "Hint, best line: ") +
                  cardName(best.line.front()))
        << "a screen reader says what the outline shows";
    EXPECT_EQ(state.score.lngScore, score);
    EXPECT_FALSE(game.round().clockRunning());
    f.time.advance(990);
    EXPECT_EQ(game.view().hint(), outline);
    f.time.advance(20);
    EXPECT_EQ(game.view().hint().kind, HintKind::None);

    // Out of budget: the best line found so far, or with none the cards
    // that fit on the Five.
    SolveResult unproven;
    unproven.line = {21, kPressTakeScore};
    hints.scripted = unproven;
    key(Qt::Key_Question, Qt::ShiftModifier);
    EXPECT_EQ(game.view().hint(), (HintOutline{HintKind::BestLine, {21}}));
    f.time.advance(1010);
    unproven.line = {kPressTakeScore};
    hints.scripted = unproven;
    key(Qt::Key_H);
    EXPECT_EQ(game.view().hint(), (HintOutline{HintKind::Playable, {20, 21, 22, 23}}));

    // A proven Take Score outlines the control.
    SolveResult takeScore;
    takeScore.proven = true;
    takeScore.line = {kPressTakeScore};
    hints.scripted = takeScore;
    key(Qt::Key_H);
    EXPECT_EQ(control<TakeScorePanel>(&game, "cmdtakescore")->outline(), Cue::HintBestLine);
    EXPECT_EQ(lastAnnouncement(game).toStdString(), "Hint, best line: Take Score");
    f.time.advance(1010);
    EXPECT_FALSE(control<TakeScorePanel>(&game, "cmdtakescore")->outline());
    EXPECT_EQ(state.score.lngScore, score);
}

// Records the regions a widget is painted in.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget& widget) : m_widget(widget) { widget.installEventFilter(this); }
    ~PaintRecorder() override { m_widget.removeEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    QWidget& m_widget;
};

int area(const QRegion& region) {
    int pixels = 0;
    for (const QRect& rect : region) pixels += rect.width() * rect.height();
    return pixels;
}

// The pixels where two pictures of a widget differ, in its coordinates.
QRegion differing(const QImage& a, const QImage& b) {
    QRegion region;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) region += QRect(x, y, 1, 1);
    return region;
}

TEST_F(MerlonKeysTest, TheHintAndTheFocusRingRepaintOnlyWhereTheyAreDrawn) {
    // At a factor whose card edges fall between pixels, on the table and
    // on the stack picture, the hint and the focus ring on the same card.
    WindowScale::instance().setFactor(1.25);
    QApplication::processEvents();
    arrangeIdentityDeck(card(4));
    QApplication::processEvents();
    struct Case {
        HintOutline hint;
        std::optional<int> ring;
    };
    const Case cases[] = {{{HintKind::BestLine, {21}}, std::nullopt},
                          {{HintKind::Playable, {20, 22}}, 22},
                          {{HintKind::BestLine, {kStackPlace}}, kStackPlace}};
    for (const Case& c : cases) {
        QWidget& owner =
            c.hint.places.front() == kStackPlace ? *control(&game, "PicStack") : static_cast<QWidget&>(game);
        const QImage without = owner.grab().toImage();
        // What the event loop paints, not the grabs of the whole widget.
        const auto paintedBy = [&](const std::function<void()>& change) {
            PaintRecorder recorder(owner);
            change();
            QApplication::processEvents();
            return recorder.painted;
        };
        const QRegion shown = paintedBy([&] {
            game.view().setHint(c.hint);
            game.view().setFocusRing(c.ring);
        });
        const QRegion drawn = differing(without, owner.grab().toImage());
        ASSERT_FALSE(drawn.isEmpty());
        EXPECT_TRUE((drawn - shown).isEmpty()) << "every pixel of the rings is painted";
        // The rings' own places, not the window: about twice the rings'
        // pixels, a frame round each with its smoothed edges.
        EXPECT_LE(area(shown), 2 * area(drawn));
        const QRegion hidden = paintedBy([&] {
            game.view().setHint({});
            game.view().setFocusRing(std::nullopt);
        });
        EXPECT_TRUE((drawn - hidden).isEmpty()) << "every pixel of the rings is painted away";
        EXPECT_LE(area(hidden), 2 * area(drawn));
        EXPECT_EQ(owner.grab().toImage(), without);
    }
    WindowScale::instance().setFactor(1.0);
}

TEST_F(MerlonKeysTest, APressCancelsTheHintAndALateAnswerForTheOldTableIsDropped) {
    arrangeIdentityDeck(card(4));
    InlineHintSearch& hints = inlineHints();
    hints.holdAnswer = true;
    key(Qt::Key_H);
    ASSERT_TRUE(hints.held);
    const std::function<void()> lateAnswer = hints.held;
    pressPlace(20); // a Six on the Five: the table changes
    EXPECT_EQ(hints.cancels, 1);
    EXPECT_FALSE(hints.held);
    lateAnswer(); // a search that finished all the same
    EXPECT_EQ(game.view().hint().kind, HintKind::None);
}

TEST_F(MerlonKeysTest, AScreenReaderFindsThePlacesToPressAndThePanelsValues) {
    EXPECT_EQ(cardName(0), "Ace of Clubs");
    EXPECT_EQ(cardName(4 * 6 + 2), "Seven of Hearts");
    EXPECT_EQ(cardName(51), "King of Spades");

    arrangeIdentityDeck(card(4, 3)); // the Five of Spades
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&game);
    ASSERT_NE(table, nullptr);
    std::vector<std::string> places;
    std::vector<QRect> shownAt;
    int faceDown = 0;
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface* child = table->child(i);
        if (!child || child->object()) continue;
        if (child->role() == QAccessible::Graphic) {
            EXPECT_EQ(child->text(QAccessible::Name).toStdString(), "face down");
            EXPECT_TRUE(child->actionInterface()->actionNames().isEmpty());
            ++faceDown;
        } else if (child->role() == QAccessible::Button) {
            places.push_back(
                (child->text(QAccessible::Name) + ", " + child->text(QAccessible::Description)).toStdString());
            shownAt.push_back(child->rect());
        }
    }
    EXPECT_EQ(faceDown, 20) << "what covers the castles can be counted";
    // A screen reader's outline lies on the card: the stack card's on the
    // stack picture, which stands in the panel, not on the table.
    const TableState& cards = game.view().table();
    const std::vector<int> pressable = pressablePlaces(cards);
    ASSERT_EQ(shownAt.size(), pressable.size());
    for (std::size_t i = 0; i < pressable.size(); ++i) {
        const auto p = static_cast<std::size_t>(pressable[i]);
        const QWidget* owner = pressable[i] == kStackPlace ? control(&game, "PicStack") : &game;
        EXPECT_EQ(shownAt[i],
                  QRect(owner->mapToGlobal(QPoint(cards.lngPosX[p], cards.lngPosY[p])), QSize(kCardWidth, kCardHeight)))
            << pressable[i];
    }
    EXPECT_EQ(places, (std::vector<std::string>{"Six of Clubs, playable", "Six of Diamonds, playable",
                                                "Six of Hearts, playable", "Six of Spades, playable",
                                                "Seven of Clubs, does not fit", "Seven of Diamonds, does not fit",
                                                "Stack card, Five of Spades, 25 CARDS LEFT"}));
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    QAccessibleInterface* focused = table->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name).toStdString(), "Six of Diamonds");
    EXPECT_TRUE(focused->state().focused);

    // Each value is labelled by its caption.
    QAccessibleInterface* score = QAccessible::queryAccessibleInterface(control(&game, "LbScore"));
    const auto labels = score->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->text(QAccessible::Name).toStdString(), "Score");
    EXPECT_EQ(score->text(QAccessible::Name).toStdString(), "2,500");
}

// A screen reader's Press on a card, the stack card and Take Score is the
// click on it, refused and ignored as a click would be.
TEST_F(MerlonKeysTest, AScreenReaderPlaysTheTableByItsActions) {
    arrangeIdentityDeck(card(4)); // a Five; the bottom row holds Sixes and Sevens
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&game);
    const auto named = [&](const std::string& name) -> QAccessibleInterface* {
        for (int i = 0; i < table->childCount(); ++i) {
            QAccessibleInterface* child = table->child(i);
            if (child && child->text(QAccessible::Name).toStdString() == name) return child;
        }
        return nullptr;
    };
    const auto press = [](QAccessibleInterface* control) {
        ASSERT_NE(control, nullptr);
        ASSERT_EQ(control->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    TableState& cards = game.view().table();

    press(named("Seven of Clubs")); // place 24: refused
    EXPECT_EQ(cards.intCardState[24], kFaceUp);
    EXPECT_EQ(game.view().refusal(), 24);
    EXPECT_EQ(lastAnnouncement(game).toStdString(), "Refused: Seven of Clubs does not fit on Five of Clubs");
    press(named("Six of Hearts")); // place 22
    EXPECT_EQ(cards.intCardState[22], kTaken);
    EXPECT_EQ(shownText(&game, "LbScore"), "2,600");
    press(named("Stack card, Six of Hearts"));
    EXPECT_EQ(cards.pileCount(), 24);

    // While the window takes no clicks (the gamble's, the high scores'), a
    // Press does nothing.
    game.setEnabled(false);
    press(named("Six of Clubs"));
    EXPECT_EQ(cards.intCardState[20], kFaceUp);
    game.setEnabled(true);

    QAccessibleInterface* takeScore = QAccessible::queryAccessibleInterface(control(&game, "cmdtakescore"));
    EXPECT_EQ(takeScore->role(), QAccessible::PushButton);
    EXPECT_EQ(takeScore->text(QAccessible::Name).toStdString(), "Take Score");
    EXPECT_EQ(takeScore->childCount(), 0);
    control(&game, "Pictakescore")->setFocus();
    EXPECT_TRUE(takeScore->state().focused);
    bool gambled = false;
    f.time.at(100, [&] { gambled = gamble() != nullptr; });
    press(takeScore);
    f.time.advance(200);
    EXPECT_TRUE(gambled) << "the round ended and the gamble was offered";
}

TEST_F(MerlonKeysTest, AScreenReaderHearsTheCastlesStandingOrClearedAndTheirBonuses) {
    const auto name = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).toStdString();
    };
    arrangeIdentityDeck(card(6, 1)); // a Seven
    auto& table = game.view().table();
    table.intCardState[2] = kFaceUp;
    state.intDeck[2] = card(7); // an Eight on castle 3
    EXPECT_EQ(name(control(&game, "PanCastle3")), "Castle 3, standing");
    EXPECT_EQ(name(control(&game, "LbCastle3")), "Castle 3 bonus, 2,000 when cleared");
    pressPlace(2);
    f.time.advance(1); // the castle pays once its sound has played
    EXPECT_EQ(name(control(&game, "PanCastle3")), "Castle 3, cleared");
    EXPECT_EQ(name(control(&game, "PanCastle2")), "Castle 2, standing");
    EXPECT_EQ(name(control(&game, "LbCastle3")), "Castle 3 bonus 2,000");
    EXPECT_EQ(name(control(&game, "LbCastle2")), "Castle 2 bonus, 4,000 when cleared");
    f.time.advance(1500);
    EXPECT_EQ(name(control(&game, "LbCastle3")), "Castle 3 bonus 2,000, paid");
    // A new round stands them all again.
    bool dealt = false;
    game.round().subNewRound([&] { dealt = true; });
    f.time.waitUntil([&] { return dealt; });
    EXPECT_EQ(name(control(&game, "PanCastle3")), "Castle 3, standing");
}

} // namespace
} // namespace merlonia::testing
