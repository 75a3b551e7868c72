#!/usr/bin/env bash
# Installs what is missing, builds, and runs tavernix.exe under Wine on your
# X display. The program runs inside one Wine virtual desktop of 1024x768 (a
# window of its own on your screen), in its own Wine prefix build/wine-prefix,
# made like the one the end-to-end tests use: Wine then draws every frame and
# title bar itself, the same whatever window manager you have, and the
# borderless title screen looks as it does in the tests.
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

EXE="$ROOT/build/windows/tavernix.exe"
if [[ ! -f "$EXE" ]]; then
  echo "run: the build finished but made no $EXE" >&2
  exit 1
fi

# Made with no display, so that nothing of it flashes on your screen.
env -u DISPLAY bash tools/wine_prefix.sh build/wine-prefix
export WINEPREFIX="$ROOT/build/wine-prefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

echo "run: starting tavernix.exe on $DISPLAY"
status=0
wine "$EXE" || status=$?
echo "run: tavernix.exe ended with status $status"
exit "$status"
