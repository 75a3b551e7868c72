#!/usr/bin/env bash
# Installs what is missing, builds, and runs tavernix.exe under Wine on your
# X display. The program runs inside one Wine virtual desktop of 1024x768 (a
# window of its own on your screen), in its own Wine prefix build/wine-prefix-ARCH,
# made like the one the end-to-end tests use: Wine then draws every frame and
# title bar itself, the same whatever window manager you have, and the
# borderless title screen looks as it does in the tests.
# Where this machine cannot run 32-bit programs it runs, as the end-to-end
# tests do, the 64-bit build of the same sources under 64-bit Wine
# (tools/wine_arch.py).
# Exits with the program's own exit status.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

if [[ -z "${DISPLAY:-}" ]]; then
  cat >&2 <<'HELP'
run: DISPLAY is not set, so there is no screen to show Tavernix on.
Without a desktop, run it on a virtual X server and look at it as a picture:

  Xvfb :99 -screen 0 1024x768x24 &
  DISPLAY=:99 bash tools/run.sh &
  sleep 5; import -display :99 -window root shot.png     # a screenshot (ImageMagick)
  DISPLAY=:99 xdotool mousemove 300 200 click 1           # a click at a desktop pixel
HELP
  exit 1
fi

bash tools/setup.sh
bash tools/build.sh

ARCH="$(/usr/bin/python3 tools/wine_arch.py)"
case "$ARCH" in
  win32) EXE="$ROOT/build/windows/tavernix.exe" ;;
  win64) EXE="$ROOT/build/windows64/tavernix.exe" ;;
esac
if [[ ! -f "$EXE" ]]; then
  echo "run: the build finished but made no $EXE" >&2
  exit 1
fi

# Made with no display, so that nothing of it flashes on your screen.
PREFIX="$ROOT/build/wine-prefix-$ARCH"
env -u DISPLAY bash tools/wine_prefix.sh "$PREFIX" "$ARCH"
source tools/wine_env.sh
use_wine "$ARCH" "$PREFIX"

echo "run: starting $EXE ($ARCH) on $DISPLAY"
status=0
"$WINE" "$EXE" || status=$?
echo "run: tavernix.exe ended with status $status"
exit "$status"
