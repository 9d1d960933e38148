#!/usr/bin/env bash
# cpack makes the Debian package a user installs with apt: the name apt
# expects, the font and the library dependencies (dpkg-shlibdeps), the
# installed tree under /usr with the game in /usr/games, the licence in
# Debian's machine-readable copyright file, with no address in its fields
# that the project does not own. lintian finds nothing in it but the missing
# address; dpkg installs it into a root of its own and removes it without a
# trace.
#   debian_package_test.sh BUILD_DIR CPACK BUILD_TYPE
set -euo pipefail
build=$1
cpack=$2
build_type=${3:-}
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
for f in ./usr/games/merlonia ./usr/games/merlonia-solve ./usr/share/merlonia/castle.bmp \
         ./usr/share/applications/org.merlonia.Merlonia.desktop \
         ./usr/share/metainfo/org.merlonia.Merlonia.metainfo.xml ./usr/share/icons/hicolor/48x48/apps/merlonia.png \
         ./usr/share/man/man6/merlonia.6.gz ./usr/share/man/man6/merlonia-solve.6.gz \
         ./usr/share/doc/merlonia/changelog.gz ./usr/share/doc/merlonia/copyright \
         ./usr/lib/x86_64-linux-gnu/merlonia/merlonia_sound.so; do
  grep -q " $f\$" <<<"$contents" || fail "the package lacks $f"
done
! grep -q ' \./usr/bin/' <<<"$contents" || fail "a program in /usr/bin"
# A package with no library of the system's runs no maintainer script (the
# ldconfig that CPack adds kept the package in state rc after a remove).
control=$(dpkg-deb -I "$deb")
! grep -qE '^ +[0-9]+ bytes, +[0-9]+ lines +\*? *(pre|post)(inst|rm)' <<<"$control" || fail "maintainer scripts: $control"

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

# The changelog is Debian's, of this version.
[ "$(zcat "$out/tree/usr/share/doc/merlonia/changelog.gz" | head -n1)" = "merlonia (4.1.1) unstable; urgency=medium" ] ||
  fail "the changelog does not start at 4.1.1"

# lintian as Debian's archive would run it. The one finding allowed is the
# missing address: the Maintainer field and the changelog's trailer name the
# developers without one (README, Installing). A build that is not Debug
# also has every hardening flag and no info either.
findings=$(lintian --pedantic --display-info --display-experimental "$deb" 2>&1 | grep -v '^running with root' || true)
argued='^E: merlonia: (malformed-contact Maintainer |bogus-mail-host-in-debian-changelog The Merlonia developers <> )'
if [ "$build_type" = Debug ]; then refused='^[EW]: '; else refused='^[A-Z]: '; fi
unargued=$(grep -E "$refused" <<<"$findings" | grep -vE "$argued" || true)
[ -z "$unargued" ] || fail "lintian: $unargued"
grep -qE '^E: merlonia: malformed-contact' <<<"$findings" || fail "lintian no longer minds the Maintainer: drop it from the allowed"

# dpkg installs it into a root of its own, with no library to hand (hence
# --force-depends), lists what it installed, and removes every trace: no
# conffiles and no maintainer scripts, so nothing is left in state rc.
root=$out/root
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info"
touch "$root/var/lib/dpkg/status"
export PATH=$PATH:/usr/sbin:/sbin
dpkg --root="$root" --force-not-root --force-depends --log=/dev/null -i "$deb" >"$out/dpkg.log" 2>&1 ||
  { cat "$out/dpkg.log" >&2; fail "dpkg -i"; }
installed=$(dpkg --root="$root" -L merlonia)
for f in /usr/games/merlonia /usr/share/man/man6/merlonia.6.gz /usr/share/doc/merlonia/changelog.gz; do
  grep -qx "$f" <<<"$installed" || fail "dpkg did not install $f"
done
# The installed program finds its data beside it, wherever the root is.
paths=$(env -i HOME="$out" XDG_DATA_HOME="$out/data" ASAN_OPTIONS=detect_leaks=0 "$root/usr/games/merlonia" --paths)
grep -qx "Data folder: $root/usr/share/merlonia" <<<"$paths" || fail "--paths: $paths"
grep -q '^Exec=/usr/games/merlonia$' "$root/usr/share/applications/org.merlonia.Merlonia.desktop" || fail "Exec"
dpkg --root="$root" --force-not-root --log=/dev/null -r merlonia >>"$out/dpkg.log" 2>&1 || { cat "$out/dpkg.log" >&2; fail "dpkg -r"; }
! dpkg-query --root="$root" -W merlonia >/dev/null 2>&1 || fail "state after remove: $(dpkg-query --root="$root" -W -f='${db:Status-Abbrev}' merlonia)"
left=$(find "$root" -path "$root/var" -prune -o -print | grep -vx "$root" || true)
[ -z "$left" ] || fail "left after remove: $left"
echo "lintian: $(grep -c . <<<"$findings") findings, the argued ones only"
