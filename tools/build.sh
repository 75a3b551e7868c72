#!/usr/bin/env bash
# Builds everything into build/: the native core and unit tests, the stored
# screen blocks, and through them the cross build (build/windows/tavernix.exe
# and the helper programs), the fuzz target and the sanitized unit tests
# (build/sanitize/unit_tests). Configures first when build/ has not been
# configured yet. Needs the packages of tools/setup.sh.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

if ! command -v cmake >/dev/null; then
  echo "build: cmake is not installed; run bash tools/setup.sh first" >&2
  exit 1
fi

# A configure that failed half way leaves a cache but no Makefile.
if [[ ! -f build/Makefile ]]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
fi
cmake --build build -j"$(nproc)"
