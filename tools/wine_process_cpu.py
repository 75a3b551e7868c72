"""CPU time of Windows programs running under Wine, as Linux counts it.

Wine 8's GetProcessTimes, asked about another process, does not give that
process's time: for a program that Linux sees idle it answers 0, 20 or 40 ms
by turns, going down as often as up, and 20 ms for a start-up that Linux
counts as 70 ms. Each Windows process under Wine is one Linux process,
whose command line starts with the program's Windows path; /proc/<pid>/stat
counts its user and system time in clock ticks (10 ms here)."""

import os
import pathlib

TICK_MS = 1000.0 / os.sysconf("SC_CLK_TCK")


def _read(path):
    try:
        return path.read_bytes()
    except OSError:  # gone meanwhile, or not ours to read
        return None


def processes_of(exe_name, prefix):
    """Linux process ids of the running instances of `exe_name` (e.g.
    "tavernix.exe") in the Wine prefix `prefix`. Instances in other prefixes
    (other people's runs) are left out."""
    wanted_name = exe_name.lower().encode()
    wanted_prefix = b"WINEPREFIX=" + str(prefix).encode()
    found = []
    for entry in pathlib.Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        command = _read(entry / "cmdline")
        if not command:
            continue
        program = command.split(b"\0", 1)[0].replace(b"\\", b"/").rsplit(b"/", 1)[-1].lower()
        if program != wanted_name:
            continue
        environment = _read(entry / "environ")
        if environment and wanted_prefix in environment.split(b"\0"):
            found.append(int(entry.name))
    return sorted(found)


def cpu_ms(pid):
    """User plus system time of a Linux process so far, in milliseconds."""
    stat = (pathlib.Path("/proc") / str(pid) / "stat").read_text()
    # The command name in parentheses may hold spaces: count fields after it.
    fields = stat[stat.rindex(")") + 2:].split()
    user_ticks, system_ticks = int(fields[11]), int(fields[12])  # fields 14 and 15 of proc(5)
    return (user_ticks + system_ticks) * TICK_MS
