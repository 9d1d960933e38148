#!/usr/bin/env bash
# cpack makes the Debian package a user installs with apt: the name apt
# expects, the font and the library dependencies (dpkg-shlibdeps), the
# installed tree under /usr, and the licence in Debian's machine-readable
# copyright file, with no address in its fields that the project does not own.
#   debian_package_test.sh BUILD_DIR CPACK
set -euo pipefail
build=$1
cpack=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

out=$(mktemp -d "${TMPDIR:-/tmp}/merlonia-deb-XXXXXX")
trap 'rm -rf "$out"' EXIT
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log" >&2; fail cpack; }
deb=$out/merlonia_4.1.1_amd64.deb
[ -f "$deb" ] || { ls "$out" >&2; fail "no $(basename "$deb")"; }

depends=$(dpkg-deb -f "$deb" Depends)
for lib in fonts-liberation2 libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 libsdl2-2.0-0 libstdc++6 libc6; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/merlonia ./usr/share/merlonia/castle.bmp ./usr/share/applications/org.merlonia.Merlonia.desktop \
         ./usr/share/metainfo/org.merlonia.Merlonia.metainfo.xml ./usr/share/icons/hicolor/48x48/apps/merlonia.png \
         ./usr/share/doc/merlonia/copyright; do
  grep -q " $f\$" <<<"$contents" || fail "the package lacks $f"
done

# The copyright file as Debian reads it: the format named first, then a
# paragraph that gives every file the licence, whose short name points at
# the text Debian ships.
dpkg-deb -x "$deb" "$out/tree"
copyright=$out/tree/usr/share/doc/merlonia/copyright
[ "$(stat -c %a "$copyright")" = 644 ] || fail "copyright mode $(stat -c %a "$copyright")"
[ "$(head -n1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
  fail "the copyright file is not in the machine-readable format"
files_paragraph=$(awk -v RS= '/^Files: \*\n/' "$copyright")
grep -qx 'License: GPL-3+' <<<"$files_paragraph" || fail "no GPL-3+ for every file: $files_paragraph"
grep -qx 'Copyright: .*[0-9]\{4\}.*' <<<"$files_paragraph" || fail "no copyright line: $files_paragraph"
grep -q 'any later version' <<<"$files_paragraph" || fail "not the or-later grant"
grep -q '"/usr/share/common-licenses/GPL-3"' <<<"$files_paragraph" || fail "no pointer to the licence text"
# What that points at is what the source tree calls its licence.
cmp -s /usr/share/common-licenses/GPL-3 "$(dirname "$0")/../../LICENSE" || fail "LICENSE is not the text of GPL-3"
grep -q 'GPL-3.0-or-later' <<<"$(dpkg-deb -f "$deb" Description)" || fail "the description names no licence"
fields=$(dpkg-deb -f "$deb")
! grep -E '^Homepage:|@|[a-z]+://' <<<"$fields" || fail "an address in the package's fields"
echo "package $(basename "$deb"): Depends: $depends"
