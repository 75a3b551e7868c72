#!/usr/bin/python3
"""Which Wine runs the end-to-end tests, tools/run.sh and the benchmark on
this machine, and so which Windows build they run. Prints one word:

  win32  Debian's 32-bit Wine runs here: the product itself (build/windows,
         i686) under `wine` in a 32-bit prefix;
  win64  the kernel cannot execute 32-bit programs at all (no ia32
         emulation), so neither can Debian's 32-bit Wine loader: a 64-bit build
         of the same sources (build/windows64) under /usr/lib/wine/wine64 in
         a 64-bit prefix.

Anything else, such as Wine missing or 32-bit Wine failing for another
reason, is an error with a message and a non-zero status, never a quiet
move to the other build.

TAVERNIX_FORCE_WINE_ARCH=win32 or win64 forces the answer, to try the other
path by hand; under CI it is refused, so that CI always takes the machine's
own answer.

For a given arch, the variables and the loader that every Wine command
needs: environment() and loader() here, for tests/e2e/harness.py; for the
shell scripts, through tools/wine_env.sh:

  wine_arch.py --environment ARCH   NAME=VALUE lines
  wine_arch.py --loader ARCH        the loader's command
"""

import errno
import os
import subprocess
import sys
import tempfile

ARCHES = ("win32", "win64")
WINE32_LOADER = "/usr/lib/wine/wine"
WINE64_LOADER = "/usr/lib/wine/wine64"
FORCE_VARIABLE = "TAVERNIX_FORCE_WINE_ARCH"
VERSION_TIMEOUT_S = 60


class WineArchError(RuntimeError):
    pass


def _version(loader):
    """(status, output) of `loader --version`. Raises OSError when the
    loader cannot be started at all."""
    # A file, not a pipe, as for every Wine command (--version starts no
    # wineserver, but this keeps to the one rule).
    with tempfile.TemporaryFile() as output:
        try:
            status = subprocess.run([loader, "--version"], stdin=subprocess.DEVNULL, stdout=output,
                                    stderr=subprocess.STDOUT, timeout=VERSION_TIMEOUT_S).returncode
        except subprocess.TimeoutExpired:
            raise WineArchError(f"{loader} --version gave no answer within {VERSION_TIMEOUT_S} s") from None
        output.seek(0)
        return status, output.read().decode(errors="replace").strip()


def _forced():
    value = os.environ.get(FORCE_VARIABLE)
    if not value:
        return None
    if os.environ.get("CI"):
        raise WineArchError(f"{FORCE_VARIABLE}={value} is for trying the other build by hand; "
                            f"CI takes this machine's own answer: unset it")
    if value not in ARCHES:
        raise WineArchError(f"{FORCE_VARIABLE}={value}: expected one of {', '.join(ARCHES)}")
    return value


def _check_wine64():
    try:
        status, output = _version(WINE64_LOADER)
    except FileNotFoundError:
        raise WineArchError(f"this machine cannot execute 32-bit programs and 64-bit Wine is not "
                            f"installed ({WINE64_LOADER}; Debian package wine64, bash tools/setup.sh)") from None
    if status != 0:
        raise WineArchError(f"this machine cannot execute 32-bit programs, and 64-bit Wine fails too: "
                            f"{WINE64_LOADER} --version ended with status {status}: {output}")


def detect():
    """'win32' or 'win64', as described at the top."""
    forced = _forced()
    if forced:
        print(f"wine_arch: {forced}, forced by {FORCE_VARIABLE}", file=sys.stderr)
        return forced
    try:
        status, output = _version(WINE32_LOADER)
    except FileNotFoundError:
        raise WineArchError(f"32-bit Wine is not installed ({WINE32_LOADER}; Debian package "
                            f"wine32:i386, bash tools/setup.sh)") from None
    except OSError as error:
        if error.errno != errno.ENOEXEC:
            raise WineArchError(f"{WINE32_LOADER} cannot be started: {error}") from None
        # "Exec format error": the kernel refuses i386 programs outright.
        _check_wine64()
        return "win64"
    if status != 0:
        raise WineArchError(f"{WINE32_LOADER} --version ended with status {status}: {output}")
    return "win32"


def loader(arch):
    """The command that runs a Windows program in a prefix of `arch`."""
    if arch == "win32":
        return "wine"  # Debian's wrapper, which picks the 32-bit loader
    if arch == "win64":
        # Debian's wrapper would pick the 32-bit loader wherever it is
        # installed, even where it cannot run.
        return WINE64_LOADER
    raise WineArchError(f"unknown Wine architecture {arch!r}: expected one of {', '.join(ARCHES)}")


def environment(arch):
    """The variables, beyond WINEPREFIX, that every Wine command for a prefix
    of `arch` needs."""
    wine = loader(arch)  # rejects an unknown arch
    variables = {"WINEARCH": arch, "WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml="}
    if arch == "win64":
        # As Debian's wrapper sets it when it runs 64-bit Wine alone: Wine
        # takes it as the loader of further processes it starts.
        variables["WINELOADER"] = wine
    return variables


def main(args):
    try:
        if not args:
            print(detect())
        elif len(args) == 2 and args[0] == "--environment":
            print("\n".join(f"{name}={value}" for name, value in environment(args[1]).items()))
        elif len(args) == 2 and args[0] == "--loader":
            print(loader(args[1]))
        else:
            print("usage: wine_arch.py [--environment ARCH | --loader ARCH]", file=sys.stderr)
            return 2
    except WineArchError as error:
        print(f"wine_arch: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
