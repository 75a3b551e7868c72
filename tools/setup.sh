#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing Tavernix need.
# Installs only what is missing, so a second run changes nothing and does not
# touch the network. Run as root (or with sudo available).
set -euo pipefail

readonly PACKAGES=(
  # the native build and its unit tests
  cmake g++ make googletest libgtest-dev
  # the fuzz target (clang with libFuzzer, AddressSanitizer and UBSan), and
  # clang-tidy over every source file (tools/tidy.sh)
  clang libclang-rt-14-dev clang-tidy
  # the cross build of tavernix.exe for 32-bit Windows (and for 64-bit, which
  # the same package brings)
  mingw-w64
  # running it: 32-bit Wine with its own fonts, and 64-bit Wine for machines
  # that cannot run 32-bit programs (tools/wine_arch.py)
  wine wine32:i386 wine64 fonts-wine
  # the end-to-end tests: a private X server, input, screenshots, pixels
  xvfb xdotool imagemagick python3 python3-pil x11-utils
  # redrawing the pictures in assets/ (assets/make_pictures.py)
  fonts-dejavu-core fonts-urw-base35
)

is_installed() {
  [[ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" == "install ok installed" ]]
}

missing=()
for package in "${PACKAGES[@]}"; do
  is_installed "$package" || missing+=("$package")
done
if [[ ${#missing[@]} -eq 0 ]]; then
  echo "setup: all ${#PACKAGES[@]} packages are installed"
  exit 0
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    echo "setup: these packages are missing and installing them needs root: ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi

echo "setup: installing ${missing[*]}"
# wine32 is an i386 package: dpkg has to know that architecture first.
if [[ " ${missing[*]} " == *":i386 "* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${as_root[@]}" dpkg --add-architecture i386
fi
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"

still_missing=()
for package in "${missing[@]}"; do
  is_installed "$package" || still_missing+=("$package")
done
if [[ ${#still_missing[@]} -ne 0 ]]; then
  echo "setup: apt-get finished but these are still not installed: ${still_missing[*]}" >&2
  exit 1
fi
echo "setup: done"
