#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the native unit tests
# in parallel, the end-to-end tests under Wine one at a time (they share one
# Wine prefix; ctest keeps them apart with RESOURCE_LOCK wine), the unit tests
# under the sanitizers, the fuzz run and clang-tidy.
# Ends with one line "N passed, M failed"; exits non-zero if any test failed.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

bash tools/setup.sh
bash tools/build.sh

RESULTS="$ROOT/build/test-results.xml"
rm -f "$RESULTS"
status=0
ctest --test-dir build --output-on-failure -j"$(nproc)" --output-junit "$RESULTS" || status=$?

if [[ ! -f "$RESULTS" ]]; then
  echo "test: ctest wrote no results to $RESULTS (status $status)" >&2
  exit 1
fi
# Counts from ctest's own record of each test: run, failed or skipped.
summary="$(/usr/bin/python3 - "$RESULTS" <<'PY'
import sys
import xml.etree.ElementTree as ET

passed = failed = skipped = 0
for case in ET.parse(sys.argv[1]).getroot().iter("testcase"):
    status = case.get("status")
    skip = case.find("skipped")
    # ctest's own skips (SKIP_RETURN_CODE, SKIP_REGULAR_EXPRESSION) and disabled
    # tests are skipped; a test that could not start at all has failed.
    if status == "run" and case.find("failure") is None:
        passed += 1
    elif status == "disabled" or (skip is not None and skip.get("message", "").startswith("SKIP_")):
        skipped += 1
    else:
        failed += 1
line = f"{passed} passed, {failed} failed"
print(line + (f", {skipped} skipped" if skipped else ""))
PY
)"
echo "$summary"
if [[ $status -ne 0 || ! "$summary" =~ ^[0-9]+\ passed,\ 0\ failed ]]; then
  exit 1
fi
