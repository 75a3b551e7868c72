# Sourced by the shell scripts that run Wine (tools/wine_prefix.sh,
# tools/run.sh):
#
#   use_wine ARCH PREFIX_DIR
#
# exports what every Wine command for a prefix of ARCH (win32 or win64, as
# tools/wine_arch.py answers) needs, and sets WINE to the command that runs a
# Windows program there. The values come from tools/wine_arch.py, as the
# end-to-end harness takes them.

use_wine() {
  local arch="$1" prefix="$2" script variables assignment
  script="$(dirname "${BASH_SOURCE[0]}")/wine_arch.py"
  variables="$(/usr/bin/python3 "$script" --environment "$arch")" || return 1
  # A loader chosen by hand, or for the other arch, would run the wrong Wine.
  unset WINELOADER
  while IFS= read -r assignment; do
    export "${assignment?}"
  done <<<"$variables"
  export WINEPREFIX="$prefix"
  WINE="$(/usr/bin/python3 "$script" --loader "$arch")" || return 1
}
