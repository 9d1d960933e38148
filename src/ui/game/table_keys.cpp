#include "ui/game/table_keys.h"

#include "core/game/durations.h"
#include "core/game/game_flow.h"
#include "core/game/shared_state.h"
#include "core/solver/hint_outline.h"
#include "core/table/keyboard_play.h"
#include "core/table/moves.h"
#include "kit/form.h"
#include "ports/dialogs.h"
#include "ports/time_port.h"
#include "ui/game/table_view.h"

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

TableKeys::TableKeys(TableView& view, const SharedState& state, const GameFlow& flow, Dialogs& dialogs, Window window)
    : m_view(view), m_state(state), m_flow(flow), m_dialogs(dialogs), m_window(std::move(window)) {
    m_hintShown = &m_window.addTimer(kHintShownMs, [this] {
        m_hintShown->stop();
        m_view.setHint({});
    });
}

TableKeys::~TableKeys() = default;

bool TableKeys::key(std::int16_t keyCode) {
    const TableState& table = m_view.table();
    const std::optional<int> ring = m_view.focusRing();
    const auto move = [&](FocusMove direction) {
        if (m_state.intCardsDealt != 1) return;
        // The first key shows the ring where it starts; the next ones move it.
        m_view.setFocusRing(ring ? movedFocus(table, *ring, direction) : firstFocus(table));
        m_window.ringMoved();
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

void TableKeys::pressFocused() {
    if (const std::optional<int> ring = m_view.focusRing()) pressPlace(*ring);
}

void TableKeys::pressPlace(int place) {
    // Exactly the click on that card: the hit test, the rules, the sounds.
    const KeyPress press = pressPointOf(m_view.table(), place);
    m_window.press(press.x, press.y, press.source);
}

void TableKeys::takeScoreByKey() {
    // As the mouse on the control: a beep where it would beep, else the click.
    if (!m_flow.takesScore()) {
        m_dialogs.beep();
        return;
    }
    m_window.takeScore();
}

void TableKeys::setHintSearch(std::unique_ptr<HintSearch> search) {
    if (m_hintSearch) m_hintSearch->cancel();
    m_hintSearch = std::move(search);
}

void TableKeys::showHint() {
    if (m_state.intCardsDealt != 1 || m_flow.state() != FlowState::Play) return;
    if (m_window.hintAsked) m_window.hintAsked();
    const RoundPosition position = positionOf(m_state, m_view.table());
    if (!m_hintSearch) m_hintSearch = std::make_unique<ThreadedHintSearch>();
    m_hintSearch->start(position, [this, position](const SolveResult& result) { hintFound(position, result); });
}

void TableKeys::hintFound(const RoundPosition& position, const SolveResult& result) {
    if (m_flow.state() != FlowState::Play || !sameTable(positionOf(m_state, m_view.table()), position)) return;
    m_view.setHint(hintOutline(m_state, m_view.table(), result));
    m_hintShown->start();
}

void TableKeys::dropHint() {
    if (m_hintSearch) m_hintSearch->cancel();
    m_hintShown->stop();
    if (m_view.hint().kind != HintKind::None) m_view.setHint({});
}

void TableKeys::unload() {
    dropHint();
    m_hintSearch.reset();
}

} // namespace merlonia
