#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy at the top) over every C++ source
# file of the program, its tools and its tests, and fails on any finding.
#   tidy.sh [BUILD_DIR]      (default: build/, after tools/build.sh)
# Each file is parsed the way it is really compiled: the portable code from the
# native build's compile commands, the Win32 layer and its helper programs from
# the cross build's (as i686 mingw-w64 code, with mingw's headers and its GCC's
# C++ library), the fuzz target from the fuzz build's. A source file that none
# of them compiles is an error, so that no file drops out of the check unseen.
# Set TAVERNIX_TIDY_JOBS to change the number of parallel runs (default: nproc).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
JOBS="${TAVERNIX_TIDY_JOBS:-$(nproc)}"
TIDY="${CLANG_TIDY:-clang-tidy}"
CROSS_CXX=i686-w64-mingw32-g++
CROSS_SYSROOT=/usr/i686-w64-mingw32

fail() {
  echo "tidy: $*" >&2
  exit 1
}

command -v "$TIDY" >/dev/null || fail "$TIDY not found: install clang-tidy (tools/setup.sh)"
command -v "$CROSS_CXX" >/dev/null || fail "$CROSS_CXX not found: install mingw-w64 (tools/setup.sh)"
for db in "$BUILD" "$BUILD/windows" "$BUILD/fuzz"; do
  [[ -f "$db/compile_commands.json" ]] ||
    fail "no $db/compile_commands.json: build first (tools/build.sh; the fuzz build needs clang++)"
done

WORK="$BUILD/tidy"
rm -rf "$WORK"
mkdir -p "$WORK/logs"

# clang finds mingw's C headers through the sysroot, but not the C++ library of
# Debian's mingw GCC (its folder is named 12-win32, not a plain version): take
# those folders from the cross compiler itself. One argument a line.
{
  echo "--extra-arg=--target=i686-w64-mingw32"
  echo "--extra-arg=--sysroot=$CROSS_SYSROOT"
  echo | "$CROSS_CXX" -x c++ -E -v - 2>&1 |
    sed -n '/^#include <...> search starts here:/,/^End of search list./p' |
    sed -n 's|^ \(.*/c++.*\)$|--extra-arg=-isystem\1|p'
} >"$WORK/cross_args"
grep -q -- -isystem "$WORK/cross_args" || fail "could not find the C++ library folders of $CROSS_CXX"

# Which build parses which files; every source file must fall in one of them.
/usr/bin/python3 - "$ROOT" "$BUILD" "$WORK" <<'PY'
import json, os, re, sys

root, build, work = sys.argv[1:]
parsed_by = [  # (compile database, files it parses for tidy)
    (build, r"(ui/[^/]+|ui/memory/.+|app/.+|screens/.+|tools/write_blocks|tests/(unit|contract)/.+)\.cpp"),
    (os.path.join(build, "windows"), r"(ui/win32/.+|app/main|tools/win32/.+)\.cpp"),
    (os.path.join(build, "fuzz"), r"tests/fuzz/.+\.cpp"),
]
chosen = {}
for db, pattern in parsed_by:
    with open(os.path.join(db, "compile_commands.json")) as f:
        for entry in json.load(f):
            path = os.path.relpath(os.path.join(entry["directory"], entry["file"]), root)
            if re.fullmatch(pattern, path):
                chosen[path] = db
sources = set()
for top in ("ui", "app", "screens", "tools", "tests"):
    for folder, _, files in os.walk(os.path.join(root, top)):
        sources.update(os.path.relpath(os.path.join(folder, f), root) for f in files if f.endswith(".cpp"))
unparsed = sorted(sources - chosen.keys())
if unparsed:
    sys.exit("tidy: no build compiles these files, so they would go unchecked: " + ", ".join(unparsed))
# Largest first, so that no long file starts last and runs on alone.
order = sorted(chosen, key=lambda path: -os.path.getsize(os.path.join(root, path)))
with open(os.path.join(work, "files"), "w") as f:
    for path in order:
        f.write(f"{chosen[path]}\n{os.path.join(root, path)}\n")
PY

export TIDY BUILD WORK ROOT
# One clang-tidy per file, its output kept in its own log (named .failed when
# it found something) so that parallel runs do not interleave.
start=$SECONDS
status=0
xargs -d '\n' -n 2 -P "$JOBS" bash -c '
  db=$0 file=$1
  log="$WORK/logs/$(echo "${file#"$ROOT"/}" | tr / _)"
  extra=()
  [[ "$db" == "$BUILD/windows" ]] && mapfile -t extra <"$WORK/cross_args"
  if ! "$TIDY" --quiet -p "$db" --header-filter="^$ROOT/(ui|app|screens|tools|tests)/" \
       "${extra[@]}" "$file" >"$log.log" 2>&1; then
    mv "$log.log" "$log.failed"
    exit 1
  fi' <"$WORK/files" || status=$?

count=$(($(wc -l <"$WORK/files") / 2))
failed=("$WORK"/logs/*.failed)
if [[ $status -ne 0 || -e "${failed[0]}" ]]; then
  [[ -e "${failed[0]}" ]] || fail "clang-tidy failed (status $status) but left no log of it in $WORK/logs"
  cat "${failed[@]}" >&2
  # A header included by several files is reported once per file: count each finding once.
  { grep -h -E '^/.*:[0-9]+:[0-9]+: (warning|error): ' "${failed[@]}" || true; } | sort -u >"$WORK/findings"
  echo "tidy: $(wc -l <"$WORK/findings") distinct findings in ${#failed[@]} of $count files ($((SECONDS - start)) s); logs in $WORK/logs" >&2
  exit 1
fi
echo "tidy: no findings in $count files ($((SECONDS - start)) s)"
