#!/usr/bin/env bash
# cpack makes the Debian package a user installs with apt: the name apt
# expects, the font and the library dependencies (dpkg-shlibdeps), and the
# installed tree under /usr.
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
         ./usr/share/metainfo/org.merlonia.Merlonia.metainfo.xml ./usr/share/icons/hicolor/48x48/apps/merlonia.png; do
  grep -q " $f\$" <<<"$contents" || fail "the package lacks $f"
done
echo "package $(basename "$deb"): Depends: $depends"
