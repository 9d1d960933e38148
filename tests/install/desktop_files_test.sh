#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass the freedesktop and
# AppStream validators, they name each other and the generated icon, and
# the metainfo states the licence and sends nobody to an address the
# project does not own.
#   desktop_files_test.sh DESKTOP_SOURCE_DIR ICON_THEME_DIR
set -euo pipefail
src=$1
icons=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

entry=$src/org.merlonia.Merlonia.desktop
meta=$src/org.merlonia.Merlonia.metainfo.xml
desktop-file-validate "$entry"
appstreamcli validate --no-net "$meta"
# With the network on, the validator also fetches every address the file
# names; with none named it has nothing to fetch, so this passes offline too.
appstreamcli validate "$meta"

grep -qx 'Categories=Game;CardGame;' "$entry" || fail "categories"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$icons/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
for size in 16 22 24 32 48 64 128 256; do
  png=$icons/${size}x${size}/apps/$icon.png
  [ -f "$png" ] || fail "no $png"
  file "$png" | grep -q "PNG image data, $size x $size" || fail "$png is not $size x $size"
done
grep -q "<launchable type=\"desktop-id\">$(basename "$entry")</launchable>" "$meta" || fail "launchable"
grep -qE '^ *<project_license>GPL-3.0-or-later</project_license>$' "$meta" || fail "project licence"
grep -qE '^ *<metadata_license>CC0-1.0</metadata_license>$' "$meta" || fail "metadata licence"
# A screenshot or a homepage comes back only with an address that is ours.
! grep -nE '[a-z]+://|<url|<screenshot' "$meta" "$entry" || fail "an address in the desktop files"
# Every language the game speaks names and describes it in the menus and the
# software centres too.
for lang in de es fr it nl pl pt_BR sv; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=." "$entry" || fail "no $key[$lang]"
  done
  grep -q "<summary xml:lang=\"$lang\">" "$meta" || fail "no summary in $lang"
  [ "$(grep -c "<p xml:lang=\"$lang\">" "$meta")" = 3 ] || fail "the description is not whole in $lang"
done
echo "desktop entry, metainfo and icon agree"
