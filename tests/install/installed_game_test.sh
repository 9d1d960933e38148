#!/usr/bin/env bash
# The installed game as a player meets it: installed into a temporary prefix
# whose files nobody may write, started by the desktop entry's Exec line with
# a home folder of its own, playing one scripted game (the test player built
# in with MERLONIA_TEST_HOOKS). The password and the score must land in the
# player's own folder and the installed tree must stay exactly as it was.
#
#   installed_game_test.sh BUILD_DIR self        as the user running the test
#   installed_game_test.sh BUILD_DIR other-user  as an unprivileged user made
#                                                with useradd (needs root;
#                                                exit 77 = skipped otherwise)
set -euo pipefail
build=$1
mode=$2
player=merlonia-player

fail() { echo "FAIL: $*" >&2; exit 1; }

if [ "$mode" = other-user ] && [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: running the game as another user needs root (useradd, setpriv)"
  exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/merlonia-installed-XXXXXX")
cleanup() { chmod -R u+w "$work" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
chmod 755 "$work"
prefix=$work/usr
"${CMAKE:-cmake}" --install "$build" --prefix "$prefix" >/dev/null

# The tree a desktop expects.
for f in games/merlonia games/merlonia-solve share/merlonia/castle.bmp share/merlonia/name.log share/merlonia/Photavo.hlp \
         share/merlonia/images share/applications/org.merlonia.Merlonia.desktop \
         share/metainfo/org.merlonia.Merlonia.metainfo.xml share/icons/hicolor/scalable/apps/merlonia.svg \
         share/icons/hicolor/16x16/apps/merlonia.png share/icons/hicolor/256x256/apps/merlonia.png \
         share/man/man6/merlonia.6.gz share/doc/merlonia/copyright share/doc/merlonia/changelog.gz; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
done
for f in Scores.log Inf.log; do
  [ ! -e "$prefix/share/merlonia/$f" ] || fail "a player's $f was installed"
done

# Nobody may write the installed program; root could anyway, and the game
# must still leave it alone.
chmod -R a-w "$prefix"
snapshot() { (cd "$prefix" && find . -printf '%p %M %s %T@\n' | sort && find . -type f -exec sha256sum {} + | sort); }
before=$(snapshot)

exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/org.merlonia.Merlonia.desktop")
# The entry names the program where this install put it, the PATH aside.
[ "$exec_line" = "$prefix/games/merlonia" ] || fail "unexpected Exec line: $exec_line"

home=$work/home
mkdir -p "$home"
run=()
if [ "$mode" = other-user ]; then
  id "$player" >/dev/null 2>&1 ||
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$player" 2>/dev/null ||
    id "$player" >/dev/null 2>&1 || fail "cannot create the user $player"
  chown "$player:" "$home"
  run=(setpriv --reuid="$player" --regid="$player" --clear-groups --)
fi

# Everything the game is given comes from here, nothing from the caller.
# Without a display, as the command line must need none.
bare() {
  "${run[@]}" env -i PATH="$prefix/games:/usr/bin:/bin" HOME="$home" ASAN_OPTIONS=detect_leaks=0 \
    UBSAN_OPTIONS=halt_on_error=1 "$@"
}
game() { bare QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$@"; }

# The command line answers without a window and without touching a file.
[ "$(cd / && bare "$exec_line" --version)" = "merlonia 4.1.1" ] || fail "--version"
paths=$(cd / && bare XDG_DATA_HOME="$work/xdg" "$exec_line" --paths)
grep -qx "Player files (Scores.log, Inf.log, Statistics.log): $work/xdg/merlonia" <<<"$paths" || fail "XDG_DATA_HOME: $paths"
paths=$(cd / && bare "$exec_line" --paths)
grep -qx "Data folder: $prefix/share/merlonia" <<<"$paths" || fail "--paths data folder: $paths"
grep -qx "Player files (Scores.log, Inf.log, Statistics.log): $home/.local/share/merlonia" <<<"$paths" || fail "--paths user folder: $paths"
# Installed under the player's own ~/.local without XDG_DATA_HOME, the data
# folder is where the player's files would go: they go apart from it.
local_home=$work/local-home
mkdir -p "$local_home/.local/games" "$local_home/.local/share"
cp "$prefix/games/merlonia" "$local_home/.local/games/"
ln -s "$prefix/share/merlonia" "$local_home/.local/share/merlonia"
paths=$(cd / && bare HOME="$local_home" "$local_home/.local/games/merlonia" --paths)
grep -qx "Data folder: $local_home/.local/share/merlonia" <<<"$paths" || fail "~/.local data folder: $paths"
grep -qx "Player files (Scores.log, Inf.log, Statistics.log): $local_home/.local/state/merlonia" <<<"$paths" ||
  fail "~/.local player folder: $paths"
set +e
err=$(cd / && bare "$exec_line" --no-such-option 2>&1 >/dev/null)
code=$?
set -e
[ "$code" -eq 2 ] || fail "an unknown option exits with $code, not 2"
grep -q "Unknown option 'no-such-option'" <<<"$err" || fail "unknown option message: $err"
[ -z "$(ls -A "$home")" ] || fail "the command line touched the home folder"

# One scripted game: a first password, two rounds, a name, Exit.
set +e
(cd / && game MERLONIA_TEST_PLAYER=TestSecret timeout 300 "$exec_line") >"$work/game.log" 2>&1
code=$?
set -e
[ "$code" -eq 0 ] || { cat "$work/game.log" >&2; fail "the scripted game ended with $code"; }

folder=$home/.local/share/merlonia
[ -d "$folder" ] || fail "no user folder $folder"
[ "$(stat -c %a "$folder")" = 700 ] || fail "user folder mode $(stat -c %a "$folder")"
[ "$(stat -c %a "$folder/Inf.log")" = 600 ] || fail "Inf.log mode $(stat -c %a "$folder/Inf.log")"
if [ "$mode" = other-user ]; then
  [ "$(stat -c %U "$folder/Inf.log")" = "$player" ] || fail "Inf.log not owned by $player"
fi
[ "$(stat -c %s "$folder/Inf.log")" = 48 ] || fail "Inf.log is not one record"
[ "$(dd if="$folder/Inf.log" bs=1 skip=18 count=10 status=none)" = "TestSecret" ] || fail "password not stored"
[ "$(stat -c %s "$folder/Scores.log")" = 240 ] || fail "Scores.log is not five records"
[ "$(dd if="$folder/Scores.log" bs=1 count=18 status=none)" = "2500  0 TESTER    " ] || fail "score not saved"

[ "$(snapshot)" = "$before" ] || fail "the installed tree changed"

# A portable copy that lost its castle picture is still a portable copy: its
# own folder is its data folder and keeps its player's files.
damaged=$work/damaged
cp -r "$prefix/share/merlonia" "$damaged"
cp "$prefix/games/merlonia" "$damaged/"
chmod -R u+w "$damaged"
[ "$mode" = other-user ] && chown -R "$player:" "$damaged"
rm "$damaged/castle.bmp"
paths=$(cd / && bare "$damaged/merlonia" --paths)
grep -qx "Data folder: $damaged" <<<"$paths" || fail "a damaged portable copy: $paths"
grep -qx "Player files (Scores.log, Inf.log, Statistics.log): $damaged" <<<"$paths" || fail "a damaged portable copy: $paths"

if [ "$mode" = other-user ]; then
  # A portable copy in another user's folder keeps the player's files in the
  # player's own folder, even when everyone may write there; in the
  # player's own folder they stay beside it, until another player's private
  # Inf.log lies there.
  portable=$work/portable
  cp -r "$prefix/share/merlonia" "$portable"
  cp "$prefix/games/merlonia" "$portable/"
  chmod -R u+w "$portable"
  chmod 777 "$portable"
  files_of() { (cd / && bare "$portable/merlonia" --paths) | sed -n 's/^Player files (Scores.log, Inf.log, Statistics.log): //p'; }
  [ "$(files_of)" = "$home/.local/share/merlonia" ] || fail "another user's folder open to all: $(files_of)"
  chown "$player:" "$portable"
  [ "$(files_of)" = "$portable" ] || fail "the player's own portable folder: $(files_of)"
  head -c 48 /dev/zero >"$portable/Inf.log"
  chmod 600 "$portable/Inf.log"
  [ "$(files_of)" = "$home/.local/share/merlonia" ] || fail "another player's Inf.log: $(files_of)"
fi
echo "installed game ($mode): password and score kept in $folder, installed tree unchanged"
