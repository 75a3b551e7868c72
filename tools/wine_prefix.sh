#!/usr/bin/env bash
# Makes the Wine prefix that tavernix.exe runs in, for the end-to-end tests and
# for tools/run.sh alike: of the arch that tools/wine_arch.py chose (win32, or
# win64 where 32-bit programs cannot run), Wine's own fonts installed where
# Wine looks for them, one virtual desktop of 1024x768, no Mono or Gecko
# installers.
#
#   bash tools/wine_prefix.sh PREFIX_DIR win32|win64
#
# Give each arch a folder of its own: a prefix made for the other arch is
# never used, it is made anew.
#
# Idempotent: a prefix that is complete is left as it is (about 10 ms); one that
# is missing, half made or made by an older recipe is made anew (10 to 15 s,
# about 590 MB).
# DISPLAY is not needed. Leaves no wineserver running.
set -euo pipefail

if [[ $# -ne 2 || -z "$1" ]]; then
  echo "usage: $0 PREFIX_DIR win32|win64" >&2
  exit 2
fi
readonly ARCH="$2"

# Bump when the steps below change, so that older prefixes are made anew.
readonly RECIPE="tavernix wine prefix, recipe 1, $ARCH"
readonly DESKTOP_SIZE="1024x768"
readonly WINE_FONTS=/usr/share/wine/fonts

mkdir -p "$(dirname "$1")"
PREFIX="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
readonly PREFIX
readonly MARKER="$PREFIX/.tavernix-prefix"

source "$(dirname "${BASH_SOURCE[0]}")/wine_env.sh"
use_wine "$ARCH" "$PREFIX"

for tool in "$WINE" wineserver; do
  if ! command -v "$tool" >/dev/null; then
    echo "error: '$tool' not found; install Debian's wine, wine32:i386 and wine64 (bash tools/setup.sh)" >&2
    exit 1
  fi
done
if [[ ! -f "$WINE_FONTS/tahoma.ttf" ]]; then
  echo "error: Wine's fonts are missing from $WINE_FONTS (Debian package fonts-wine)" >&2
  exit 1
fi

prefix_is_complete() {
  [[ -f "$MARKER" && "$(cat "$MARKER")" == "$RECIPE" ]] &&
    [[ -f "$PREFIX/system.reg" && -f "$PREFIX/user.reg" ]] &&
    grep -qx "#arch=$ARCH" "$PREFIX/system.reg" &&
    [[ -f "$PREFIX/drive_c/windows/system32/kernel32.dll" ]] &&
    [[ -f "$PREFIX/drive_c/windows/Fonts/tahoma.ttf" ]] &&
    grep -q "\"Default\"=\"$DESKTOP_SIZE\"" "$PREFIX/user.reg"
}

# One maker at a time for a given prefix.
exec {lock_fd}>"$PREFIX.lock"
flock "$lock_fd"

if prefix_is_complete; then
  exit 0
fi

started_ms=$(($(date +%s%N) / 1000000))
echo "Making the $ARCH Wine prefix $PREFIX" >&2
# A server left over from a broken prefix would keep serving the old files.
wineserver -k 2>/dev/null || true
rm -rf "$PREFIX"
mkdir -p "$PREFIX"

"$WINE" wineboot -i

# Debian's Wine looks for its fonts in the wrong folder; without these copies
# MS Sans Serif and Tahoma fall back to whatever fontconfig offers.
cp "$WINE_FONTS"/* "$PREFIX/drive_c/windows/Fonts/"

# One virtual desktop: Wine then draws frames and title bars itself and hiding
# a window does not wait for a window manager that is not there.
"$WINE" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null
"$WINE" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$DESKTOP_SIZE" /f >/dev/null
# The registry reaches user.reg when the server stops; the settings apply from
# the next server on.
wineserver -w

echo "$RECIPE" >"$MARKER"
if ! prefix_is_complete; then
  echo "error: the Wine prefix $PREFIX is still incomplete after making it" >&2
  exit 1
fi
echo "Made the Wine prefix in $(($(date +%s%N) / 1000000 - started_ms)) ms" >&2
