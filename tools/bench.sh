#!/usr/bin/env bash
# Installs what is missing, builds, and measures tavernix.exe under Wine on a
# private X display (tools/bench.py): start-up beside a bare program showing
# the same picture, the delay from "Enter" to the first guide screen, CPU time
# while idle, peak working set, and the size of the executable beside its
# stored screens. Prints one table; takes about a minute once the Wine prefix
# in build/bench exists (making it adds 10 to 15 s).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

bash tools/setup.sh
bash tools/build.sh

exec /usr/bin/python3 tools/bench.py "$@"
