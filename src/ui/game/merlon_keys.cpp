// Playing the game window by keys: the arrows move a focus ring over the
// places a player can press, Return or Space presses it as a click would,
// S turns the stack, T takes the score, H (or ?) shows a hint. F10 and every
// key with Alt stay swallowed, as the game has it.
#include "core/game/shared_state.h"
#include "core/solver/hint_outline.h"
#include "core/table/keyboard_play.h"
#include "core/table/moves.h"
#include "ports/dialogs.h"
#include "ports/ports.h"
#include "ports/time_port.h"
#include "ui/game/merlon_window.h"
#include "ui/game/table_accessible.h"

namespace merlonia {

namespace {
constexpr std::int16_t kKeyEscape = 27;
constexpr std::int16_t kKeySpace = 32;
constexpr std::int16_t kKeyLeft = 37;
constexpr std::int16_t kKeyUp = 38;
constexpr std::int16_t kKeyRight = 39;
constexpr std::int16_t kKeyDown = 40;
constexpr std::int16_t kKeyH = 'H';
constexpr std::int16_t kKeyS = 'S';
constexpr std::int16_t kKeyT = 'T';

// The speed bonus runs down while the solver thinks; the table is what
// makes an answer stale.
bool sameTable(RoundPosition a, const RoundPosition& b) {
    a.speedBonus = b.speedBonus;
    return a == b;
}
} // namespace

void Merlon::Form_KeyDown(std::int16_t& keyCode, int shift) {
    if (shift & kCtrlMask) return;
    if (tableKey(keyCode)) keyCode = 0;
}

bool Merlon::tableKey(std::int16_t keyCode) {
    const TableState& table = m_view.table();
    const std::optional<int> ring = m_view.focusRing();
    const auto move = [&](FocusMove direction) {
        if (m_state.intCardsDealt != 1) return;
        // The first key shows the ring where it starts; the next ones move it.
        m_view.setFocusRing(ring ? movedFocus(table, *ring, direction) : firstFocus(table));
        announceFocusRing(*this);
    };
    switch (keyCode) {
    case kKeyLeft: move(FocusMove::Left); return true;
    case kKeyRight: move(FocusMove::Right); return true;
    case kKeyUp: move(FocusMove::Up); return true;
    case kKeyDown: move(FocusMove::Down); return true;
    case kKeyReturn:
    case kKeySpace:
        // A press where no ring shows yet would take a card the player has
        // not seen chosen: the first one only shows the ring.
        if (ring) pressFocused();
        else move(FocusMove::Down);
        return true;
    case kKeyS: pressPlace(kStackPlace); return true;
    case kKeyT: takeScoreByKey(); return true;
    case kKeyH:
    case kKeyQuestion: showHint(); return true;
    case kKeyEscape:
        if (!ring) return false;
        m_view.setFocusRing(std::nullopt);
        return true;
    default: return false;
    }
}

void Merlon::pressFocused() {
    if (const std::optional<int> ring = m_view.focusRing()) pressPlace(*ring);
}

void Merlon::pressPlace(int place) {
    // Exactly the click on that card: the hit test, the rules, the sounds.
    const KeyPress press = pressPointOf(m_view.table(), place);
    if (press.source == kSourceStack && m_state.intStackEnabled == 0) return;
    subCardValue(press.x, press.y, press.source);
}

void Merlon::takeScoreByKey() {
    // As the mouse on the control: a beep where it would beep, else the click.
    if (!m_flow.takesScore()) {
        ports().dialogs.beep();
        return;
    }
    cmdtakescore_Click();
}

void Merlon::setHintSearch(std::unique_ptr<HintSearch> search) {
    if (m_hintSearch) m_hintSearch->cancel();
    m_hintSearch = std::move(search);
}

void Merlon::showHint() {
    if (m_state.intCardsDealt != 1 || m_flow.state() != FlowState::Play) return;
    const RoundPosition position = positionOf(m_state, m_view.table());
    if (!m_hintSearch) m_hintSearch = std::make_unique<ThreadedHintSearch>();
    m_hintSearch->start(position, [this, position](const SolveResult& result) { hintFound(position, result); });
}

void Merlon::hintFound(const RoundPosition& position, const SolveResult& result) {
    if (m_flow.state() != FlowState::Play || !sameTable(positionOf(m_state, m_view.table()), position)) return;
    m_view.setHint(hintOutline(m_state, m_view.table(), result));
    TimerHint->start();
}

void Merlon::dropHint() {
    if (m_hintSearch) m_hintSearch->cancel();
    TimerHint->stop();
    if (m_view.hint().kind != HintKind::None) m_view.setHint({});
}

} // namespace merlonia
