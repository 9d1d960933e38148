#!/bin/sh
# Without a display the program says so in its own words and ends with
# status 1 (Qt alone would abort with its own text), touching no file.
#   no_display_test.sh PROGRAM_FOLDER
set -u
program="$1/merlonia"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
err=$(env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
  QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$program" 2>&1 >/dev/null)
status=$?
fail() { echo "no_display_test: $1" >&2; echo "$err" >&2; exit 1; }
[ "$status" = 1 ] || fail "exit status $status, not 1"
echo "$err" | grep -q "^merlonia: no display" || fail "the program's own words are missing"
echo "$err" | grep -q "platform plugin" && fail "Qt's own text is shown"
[ -z "$(ls -A "$home")" ] || fail "files were made: $(ls -A "$home")"
exit 0
