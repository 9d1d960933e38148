#!/usr/bin/env bash
# A whole game played through the accessibility bus alone (atspi_game.py):
# the program on an X server of its own (Xvfb) with a session bus and the
# accessibility bus of its own. Skipped, with a message, where the machine
# lacks any of them (scripts/deps installs them).
#
#   atspi_game_test.sh PROGRAM_DIR
set -euo pipefail
program_dir=$1
here=$(cd "$(dirname "$0")" && pwd)
skip() { echo "SKIP: $*"; exit 77; }
launcher=/usr/libexec/at-spi-bus-launcher
command -v Xvfb >/dev/null || skip "Xvfb is missing (package xvfb)"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is missing (package dbus-daemon)"
[ -x "$launcher" ] || skip "the accessibility bus is missing (package at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "pyatspi is missing (package python3-pyatspi)"

work=$(mktemp -d "${TMPDIR:-/tmp}/merlonia-atspi-XXXXXX")
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; [ -f "$work/game.log" ] && cat "$work/game.log" >&2; exit 1; }

# A display of its own, whichever number is free.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
display=":$(cat "$work/display")"

# A portable copy of its own with no password yet: the first run's questions
# are part of the game a screen reader must get through.
cp -r "$program_dir" "$work/game"
rm -f "$work/game/Inf.log" "$work/game/Scores.log" "$work/game/Statistics.log"
mkdir -m 700 "$work/home" "$work/run"

cat >"$work/session.sh" <<'INNER'
#!/usr/bin/env bash
# Inside the session bus: the accessibility bus, the game, the player.
set -u
"$LAUNCHER" --launch-immediately &
(cd "$WORK/game" && exec ./merlonia) >"$WORK/game.log" 2>&1 &
game=$!
/usr/bin/python3 "$HERE/atspi_game.py" Secret BLIND
code=$?
kill "$game" 2>/dev/null
wait "$game" 2>/dev/null
exit "$code"
INNER
chmod +x "$work/session.sh"
set +e
env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/run" DISPLAY="$display" \
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=dummy \
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1 \
  LAUNCHER="$launcher" WORK="$work" HERE="$here" \
  timeout 150 dbus-run-session -- "$work/session.sh" >"$work/player.log" 2>&1
code=$?
set -e
grep -v '^dbus-daemon' "$work/player.log" | grep -v 'SpiRegistry daemon' || true
[ "$code" -eq 0 ] || fail "the game was not played through to its end by actions ($code)"
grep -q "BLIND" "$work/game/Scores.log" || fail "the name typed by the screen reader is not in Scores.log"
