#!/usr/bin/python3
"""Measures tavernix.exe under Wine and prints one table, figures beside goals.

Run through tools/bench.sh, which sets up and builds first. Uses the
end-to-end harness (tests/e2e/harness.py) for the Wine prefix, the private X
display and probe.exe, with a work folder of its own, build/bench. Every
timing is taken by probe.exe inside the prefix, so that neither Python nor the
start of a Wine tool is in the figure:

- start-up: `probe launch-until-visible`, from CreateProcess to the title
  screen visible, beside the same for bench_floor.exe, a bare window showing
  the same picture decoded the same way;
- "Enter": `probe click-then-wait`, from the button press to the first guide
  screen visible;
- idle: CPU time over IDLE_S seconds with the title screen open, from
  `probe process-stats` and from Linux's own count (wine_process_cpu.py);
- peak working set: `probe process-stats` at the end of the idle time;
- size: the executable beside its thirteen stored blocks.

The timings are of the build that tools/wine_arch.py chooses: the product
itself (build/windows, i686) under 32-bit Wine, or, where this machine cannot
run 32-bit programs, the 64-bit build of the same sources (build/windows64)
under 64-bit Wine; the table says which. The sizes are always the product's.
"""
import pathlib
import statistics
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests" / "e2e"))
sys.path.insert(0, str(ROOT / "tools"))

import harness  # noqa: E402
import wine_arch  # noqa: E402
import wine_process_cpu  # noqa: E402

WORK_DIR = ROOT / "build" / "bench"
PRODUCT_DIR = ROOT / "build" / "windows"
# The build that each Wine arch runs, as cmake/native.cmake makes them.
WINDOWS_DIRS = {"win32": PRODUCT_DIR, "win64": ROOT / "build" / "windows64"}
BLOCKS_DIR = ROOT / "build" / "blocks"

RUNS = 10
# Start-ups are short and the machine's noise is large beside them; more runs
# cost little.
START_UP_RUNS = 20
PROGRAM, FLOOR = "tavernix.exe", "bench_floor.exe"
TITLE, FORM2, FLOOR_CAPTION = "Welcome to Tavernix", "Tavernix....", "floor"
ENTER_CENTRE = (228, 436)  # from the title screen's client origin, in pixels
LAUNCH_TIMEOUT_MS = 10_000
HAND_OVER_TIMEOUT_MS = 5_000
IDLE_S = 10
SETTLE_BEFORE_IDLE_S = 1.0  # the last instance started has painted and gone quiet

START_UP_RATIO_GOAL = 1.1
HAND_OVER_MS = 1000  # the title screen's timer interval
TIMER_TICK_MS = 1000 / 64  # Windows' default clock tick, 15.6 ms
STORED_SCREENS = 13
# What the executable may carry beyond its blocks: the code, the runtime
# linked in statically, and the resources.
CODE_GOAL_BYTES = 400 * 1024


class BenchError(RuntimeError):
    """The benchmark could not measure (not a figure that missed its goal)."""


# --- measurements -------------------------------------------------------------

def launch(desktop, exe, caption):
    """Starts a program inside the prefix; ms until its window is visible."""
    answer = desktop.probe("launch-until-visible", desktop.windows_dir / exe, caption, LAUNCH_TIMEOUT_MS)
    return answer["elapsed_ms"]


def kill(desktop, exe):
    desktop.probe("kill", exe)


def warm_up(desktop):
    """One untimed start of each program: the wineserver, the DLLs and the
    disk cache are then as warm for the first timed run as for the last."""
    for exe, caption in ((PROGRAM, TITLE), (FLOOR, FLOOR_CAPTION)):
        launch(desktop, exe, caption)
        kill(desktop, exe)


def start_up_times(desktop):
    """START_UP_RUNS start-up times of each program, taken in turns so that a
    drift of the machine touches both alike."""
    program, floor = [], []
    for _ in range(START_UP_RUNS):
        program.append(launch(desktop, PROGRAM, TITLE))
        kill(desktop, PROGRAM)
        floor.append(launch(desktop, FLOOR, FLOOR_CAPTION))
        kill(desktop, FLOOR)
    return program, floor


def hand_over_times(desktop):
    """RUNS delays from a click on "Enter" to the first guide screen visible."""
    delays = []
    for _ in range(RUNS):
        launch(desktop, PROGRAM, TITLE)
        title = next((w for w in desktop.windows() if w["caption"] == TITLE), None)
        if title is None:
            raise BenchError(f"the title screen vanished before the click: {desktop.visible_captions()}")
        x = title["client"]["left"] + ENTER_CENTRE[0]
        y = title["client"]["top"] + ENTER_CENTRE[1]
        delays.append(desktop.probe("click-then-wait", x, y, FORM2, HAND_OVER_TIMEOUT_MS)["elapsed_ms"])
        kill(desktop, PROGRAM)
    return delays


def probe_stats(desktop, exe):
    """process-stats of every instance of exe, by Windows process id."""
    return {p["pid"]: p for p in desktop.probe("process-stats", exe)["processes"]}


def linux_cpu(exe, prefix):
    return {pid: wine_process_cpu.cpu_ms(pid) for pid in wine_process_cpu.processes_of(exe, prefix)}


def idle_figures(desktop):
    """RUNS instances of each program side by side, all idle on their first
    window over the same IDLE_S seconds: per instance the CPU time used (as
    the probe and as Linux count it) and the peak working set at the end."""
    for _ in range(RUNS):
        launch(desktop, PROGRAM, TITLE)
        launch(desktop, FLOOR, FLOOR_CAPTION)
    time.sleep(SETTLE_BEFORE_IDLE_S)
    before = {exe: (probe_stats(desktop, exe), linux_cpu(exe, desktop.prefix)) for exe in (PROGRAM, FLOOR)}
    time.sleep(IDLE_S)
    after = {exe: (probe_stats(desktop, exe), linux_cpu(exe, desktop.prefix)) for exe in (PROGRAM, FLOOR)}
    figures = {}
    for exe in (PROGRAM, FLOOR):
        (probe_before, linux_before), (probe_after, linux_after) = before[exe], after[exe]
        for name, count in (("probe", probe_after), ("Linux", linux_after)):
            if len(count) != RUNS:
                raise BenchError(f"{name} sees {len(count)} instances of {exe} after the idle time, not {RUNS}")
        figures[exe] = {
            "probe_cpu_ms": [probe_after[p]["cpu_ms"] - probe_before[p]["cpu_ms"] for p in probe_after],
            "linux_cpu_ms": [linux_after[p] - linux_before[p] for p in linux_after],
            "peak_working_set": [probe_after[p]["peak_working_set_bytes"] for p in probe_after],
        }
        kill(desktop, exe)
    return figures


def sizes():
    exe = PRODUCT_DIR / PROGRAM
    blocks = sorted(BLOCKS_DIR.glob("Form*.bin"))
    if len(blocks) != STORED_SCREENS:
        raise BenchError(f"{BLOCKS_DIR} holds {len(blocks)} blocks Form*.bin, not {STORED_SCREENS}: "
                         f"run bash tools/build.sh")
    return exe.stat().st_size, sum(b.stat().st_size for b in blocks), (PRODUCT_DIR / FLOOR).stat().st_size


# --- the table -----------------------------------------------------------------

def median(values):
    return statistics.median(values)


def spread(values, unit=""):
    return f"{min(values):.1f}..{max(values):.1f}{unit}"


def verdict(met):
    return "met" if met else "MISSED"


def wine_version(desktop):
    result = subprocess.run([desktop.wine, "--version"], capture_output=True, text=True)
    return result.stdout.strip() or "wine (version unknown)"


def print_table(desktop, start_up, hand_over, idle, size_figures):
    program_start, floor_start = start_up
    ratio = median(program_start) / median(floor_start)
    hand_over_ms = median(hand_over)
    hand_over_goal = HAND_OVER_MS + TIMER_TICK_MS
    noise_ms = wine_process_cpu.TICK_MS
    exe_bytes, block_bytes, floor_bytes = size_figures

    rows = [
        (f"start to title screen visible ({START_UP_RUNS} runs)", f"{median(program_start):.1f} ms",
         f"{median(floor_start):.1f} ms", f"ratio <= {START_UP_RATIO_GOAL}",
         f"{verdict(ratio <= START_UP_RATIO_GOAL)}: {ratio:.3f}"),
        ('"Enter" to "Tavernix...." visible', f"{hand_over_ms:.1f} ms", "",
         f"{HAND_OVER_MS}..{hand_over_goal:.1f} ms",
         verdict(HAND_OVER_MS <= hand_over_ms <= hand_over_goal)),
    ]
    ours, floor = median(idle[PROGRAM]["linux_cpu_ms"]), median(idle[FLOOR]["linux_cpu_ms"])
    rows.append((f"CPU over {IDLE_S} s idle (Linux)", f"{ours:.1f} ms", f"{floor:.1f} ms",
                 f"<= floor + {noise_ms:.0f} ms", verdict(ours <= floor + noise_ms)))
    rows.append((f"CPU over {IDLE_S} s idle (probe)", f"{median(idle[PROGRAM]['probe_cpu_ms']):.1f} ms",
                 f"{median(idle[FLOOR]['probe_cpu_ms']):.1f} ms", "(not judged, see below)", ""))
    rows += [
        ("peak working set, title screen", f"{median(idle[PROGRAM]['peak_working_set']) / 1024:.0f} KiB",
         f"{median(idle[FLOOR]['peak_working_set']) / 1024:.0f} KiB", "(for the record)", ""),
        ("size of the .exe", f"{exe_bytes} B", f"{floor_bytes} B", f"<= blocks + {CODE_GOAL_BYTES // 1024} KiB",
         verdict(exe_bytes <= block_bytes + CODE_GOAL_BYTES)),
        ("size of its 13 stored blocks", f"{block_bytes} B", "",
         f"{100 * block_bytes / exe_bytes:.0f}% of the .exe", ""),
        ("the rest: code, runtime, resources", f"{exe_bytes - block_bytes} B", "",
         f"{100 * (exe_bytes - block_bytes) / exe_bytes:.0f}% of the .exe", ""),
    ]
    header = ("figure", PROGRAM, "floor", "goal", "result")
    widths = [max(len(str(row[i])) for row in rows + [header]) for i in range(len(header))]
    line = "  ".join("{:<%d}" % w for w in widths)

    print(f"Tavernix benchmark, {wine_version(desktop)} on Xvfb: medians over {RUNS} runs each unless said")
    if desktop.arch == "win64":
        print(f"(this machine cannot run 32-bit programs: the timings are of the 64-bit build, "
              f"{desktop.windows_dir}, under 64-bit Wine; the sizes are of the product, {PRODUCT_DIR})")
    print(f"(the wineserver was warmed by one untimed start of each program first; the prefix took "
          f"{desktop.prefix_seconds:.1f} s to check or make)")
    print()
    print(line.format(*header).rstrip())
    print(line.format(*("-" * w for w in widths)).rstrip())
    for row in rows:
        print(line.format(*row).rstrip())
    print()
    print("spreads (min..max): start-up " + spread(program_start, " ms") + " (floor " + spread(floor_start, " ms")
          + '); "Enter" ' + spread(hand_over, " ms") + f"; idle CPU (Linux) {spread(idle[PROGRAM]['linux_cpu_ms'])}"
          f" ms (floor {spread(idle[FLOOR]['linux_cpu_ms'])} ms)")
    print(f"the floor is {FLOOR}: one borderless window showing the same title art decoded the same way; "
          f"its .exe carries the same blocks")
    print(f"idle: {RUNS} instances of each program side by side, each on its first window, measured over the "
          f"same {IDLE_S} s; Linux counts each one's CPU time in {noise_ms:.0f} ms ticks. The probe's figure is "
          f"Wine's GetProcessTimes, which for another process is not that process's time (it answers 0, 20 or "
          f"40 ms by turns, going down as well as up, for a program Linux sees idle): for the record only")
    print(f'"Enter": timed inside the prefix from the button press to the window visible; the goal allows '
          f"one {TIMER_TICK_MS:.1f} ms clock tick beyond the {HAND_OVER_MS} ms interval")


def main():
    arch = wine_arch.detect()
    windows_dir = WINDOWS_DIRS[arch]
    for exe in (PROGRAM, FLOOR, harness.PROBE):
        for folder in {PRODUCT_DIR, windows_dir}:
            if not (folder / exe).is_file():
                raise BenchError(f"{folder / exe} is missing: run bash tools/build.sh and read its errors")
    size_figures = sizes()
    started = time.monotonic()
    with harness.Desktop(windows_dir=windows_dir, work_dir=WORK_DIR, arch=arch) as desktop:
        try:
            warm_up(desktop)
            start_up = start_up_times(desktop)
            hand_over = hand_over_times(desktop)
            idle = idle_figures(desktop)
        finally:
            for exe in (PROGRAM, FLOOR):
                try:
                    kill(desktop, exe)
                except harness.HarnessError as error:
                    print(f"bench: could not end {exe}: {error}", file=sys.stderr)
        print_table(desktop, start_up, hand_over, idle, size_figures)
    print(f"(measured in {time.monotonic() - started:.0f} s)")


if __name__ == "__main__":
    try:
        main()
    except (BenchError, harness.HarnessError, wine_arch.WineArchError) as error:
        print(f"bench: {error}", file=sys.stderr)
        sys.exit(1)
