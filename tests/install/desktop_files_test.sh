#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass the freedesktop and
# AppStream validators, and they name each other and the generated icon.
#   desktop_files_test.sh DESKTOP_SOURCE_DIR ICON_THEME_DIR
set -euo pipefail
src=$1
icons=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

entry=$src/org.merlonia.Merlonia.desktop
meta=$src/org.merlonia.Merlonia.metainfo.xml
desktop-file-validate "$entry"
appstreamcli validate --no-net "$meta"

grep -qx 'Categories=Game;CardGame;' "$entry" || fail "categories"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$icons/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
for size in 16 22 24 32 48 64 128 256; do
  png=$icons/${size}x${size}/apps/$icon.png
  [ -f "$png" ] || fail "no $png"
  file "$png" | grep -q "PNG image data, $size x $size" || fail "$png is not $size x $size"
done
grep -q "<launchable type=\"desktop-id\">$(basename "$entry")</launchable>" "$meta" || fail "launchable"
grep -q '<caption>' "$meta" || fail "no screenshot caption"
echo "desktop entry, metainfo and icon agree"
