#!/usr/bin/env bash
# The program on a Wayland compositor with Qt's wayland platform: weston's
# headless backend, drawing without a GPU, which never activates a window.
# The scripted player must still find the start menu's buttons, start a game
# and see the first deal on the table, then leave by Exit.
#
#   wayland_game_test.sh PROGRAM_DIR
set -euo pipefail
program_dir=$1
fail() { echo "FAIL: $*" >&2; [ -f "$work/game.log" ] && cat "$work/game.log" >&2; exit 1; }
command -v weston >/dev/null || { echo "FAIL: weston is missing (scripts/deps installs it)" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/merlonia-wayland-XXXXXX")
weston_pid=
cleanup() {
  if [ -n "$weston_pid" ]; then kill "$weston_pid" 2>/dev/null || true; wait "$weston_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# A compositor of its own, on a socket of its own: nothing of a desktop the
# test may run in is touched.
mkdir -m 700 "$work/run"
socket=wayland-merlonia
XDG_RUNTIME_DIR=$work/run weston --backend=headless-backend.so --use-pixman --no-config --idle-time=0 \
  --socket="$socket" >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 200); do
  [ -S "$work/run/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || { cat "$work/weston.log" >&2; fail "weston did not start"; }
  sleep 0.05
done
[ -S "$work/run/$socket" ] || { cat "$work/weston.log" >&2; fail "weston made no socket"; }

# A portable copy of its own, so the password and scores land in it.
cp -r "$program_dir" "$work/game"
# A player's run from the build's folder leaves a password and scores there;
# they would make this run ask no password and store none.
rm -f "$work/game/Inf.log" "$work/game/Scores.log" "$work/game/Statistics.log"
mkdir "$work/home"
# QT_IM_MODULE: Qt 6.4's Wayland text input reaches for a seat that a
# headless compositor does not have, and crashes on the first text box; no
# input method is wanted here.
set +e
(cd "$work/game" && env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/run" \
  WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland QT_IM_MODULE=none SDL_AUDIODRIVER=dummy \
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1 \
  MERLONIA_TEST_PLAYER=TestSecret MERLONIA_TEST_PLAYER_UNTIL=table timeout 120 ./merlonia) >"$work/game.log" 2>&1
code=$?
set -e
[ "$code" -eq 0 ] || fail "the game ended with $code"
grep -qx "test player: the cards are dealt (wayland)" "$work/game.log" || fail "no deal reached the table on wayland"
[ "$(dd if="$work/game/Inf.log" bs=1 skip=18 count=10 status=none)" = "TestSecret" ] || fail "password not stored"
echo "wayland: the menu's buttons showed and the cards were dealt under weston"
