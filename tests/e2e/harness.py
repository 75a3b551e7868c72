"""Runs the real tavernix.exe under Wine on a private X display and tells what
a user of it sees; clicks and types as a user would.

Used by every tests/e2e/test_*.py:

    class TitleScreenTest(harness.WineTestCase):
        def test_opens(self):
            self.desktop.start()
            title = self.desktop.wait_for_window("Some caption")
            self.desktop.click_control(title, 120, 240, 1215, 495)
            self.assertEqual(self.desktop.wait_exit(5), 0)

Reads TAVERNIX_WINDOWS_DIR (the folder with tavernix.exe and probe.exe),
TAVERNIX_WINE_ARCH (win32 or win64: the Wine to run them with, as
tools/wine_arch.py chose) and TAVERNIX_WORK_DIR (a folder it may write to)
from the environment; ctest sets all three. Where this machine runs 32-bit
programs that is the product itself under 32-bit Wine; elsewhere a 64-bit
build of the same sources under 64-bit Wine. The Wine prefix of that arch is
made once under the work folder, in a folder of its own, by
tools/wine_prefix.sh. Each Desktop starts its own Xvfb and stops it, and the
prefix's wineserver, when it closes, whatever happened.

Coordinates are desktop pixels: Wine's virtual desktop fills the Xvfb screen
from its top-left corner, so a pixel of the desktop is the same pixel of the
X root window (checked by clicking at client coordinates that probe.exe
reported, and by reading back pixels the program painted).
"""

import atexit
import fcntl
import json
import os
import pathlib
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest

from PIL import ImageGrab

import twips
from child_process import die_with_parent
from twips import centre_on_screen, pixel_rect, twips_to_pixels  # noqa: F401 (for the tests)
from xvfb import Xvfb

REPO_ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO_ROOT / "tools"))
import wine_arch  # noqa: E402

PREFIX_SCRIPT = REPO_ROOT / "tools" / "wine_prefix.sh"

PROGRAM = "tavernix.exe"
PROBE = "probe.exe"
# The size of the virtual desktop that tools/wine_prefix.sh sets up.
DESKTOP_WIDTH, DESKTOP_HEIGHT = 1024, 768
EXPECTED_DPI = twips.DEFAULT_DPI
PROBE_TIMEOUT_S = 30
PREFIX_TIMEOUT_S = 300  # making a prefix takes 10 to 15 s
WINESERVER_TIMEOUT_S = 30
POLL_S = 0.02
# The PE machine field of an exe that each Wine arch runs here.
EXE_MACHINES = {"win32": 0x14C, "win64": 0x8664}  # i386, x86-64


class HarnessError(RuntimeError):
    """The machinery failed (not the program under test)."""


def _run_to_files(command, env, timeout):
    """Runs a command with its output in files, not pipes: Wine's background
    processes (the wineserver, the desktop, a program the probe started)
    inherit the output and would keep a pipe open long after the command
    ended. Returns (status, stdout, stderr); status is None on a timeout."""
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=out, stderr=err)
        try:
            status = process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
            status = None
        out.seek(0)
        err.seek(0)
        return status, out.read(), err.read()


def _required_value(variable):
    value = os.environ.get(variable)
    if not value:
        raise HarnessError(
            f"{variable} is not set: run the end-to-end tests through ctest "
            f"(bash tools/test.sh), which sets it")
    return value


def _required_dir(variable, must_hold=()):
    path = pathlib.Path(_required_value(variable))
    for name in must_hold:
        if not (path / name).is_file():
            raise HarnessError(
                f"{name} is not in {path} ({variable}): the Windows build has not "
                f"made it; run bash tools/build.sh and read its errors")
    return path


def _check_machine(exe, arch):
    """Fails unless exe is built for the machine that Wine of `arch` runs."""
    try:
        with open(exe, "rb") as file:
            header = file.read(4096)
        pe_offset = struct.unpack_from("<I", header, 0x3C)[0]
        signature, machine = struct.unpack_from("<4sH", header, pe_offset)
    except (OSError, struct.error) as error:
        raise HarnessError(f"cannot read the PE header of {exe}: {error}") from None
    if header[:2] != b"MZ" or signature != b"PE\0\0":
        raise HarnessError(f"{exe} is not a Windows executable")
    if machine != EXE_MACHINES[arch]:
        raise HarnessError(f"{exe} is built for machine 0x{machine:X}, but {arch} Wine runs 0x{EXE_MACHINES[arch]:X} "
                           f"here: the Windows folder and the Wine arch disagree")


class Desktop:
    """One Wine desktop on a private Xvfb, and at most one running tavernix.exe.

    Open it with open() or `with Desktop() as desktop:`; close() stops the
    program, the prefix's wineserver and the X server, and is safe to call
    twice."""

    def __init__(self, windows_dir=None, work_dir=None, program=PROGRAM, arch=None):
        self.windows_dir = pathlib.Path(windows_dir) if windows_dir else _required_dir(
            "TAVERNIX_WINDOWS_DIR", must_hold=(program, PROBE))
        self.work_dir = pathlib.Path(work_dir) if work_dir else _required_dir("TAVERNIX_WORK_DIR")
        self.program = program
        self.arch = arch or _required_value("TAVERNIX_WINE_ARCH")
        try:
            self.wine = wine_arch.loader(self.arch)
        except wine_arch.WineArchError as error:
            raise HarnessError(str(error)) from None
        # One folder per arch: a prefix of the other arch is never reused.
        self.prefix = self.work_dir / f"prefix-{self.arch}"
        self._lock_file = None
        self._xvfb = None
        self._process = None
        self._program_log = None
        self._last_click = (0.0, -100, -100)
        self._double_click = None
        self.env = None

    # --- set-up and tear-down ---------------------------------------------

    def open(self):
        self.work_dir.mkdir(parents=True, exist_ok=True)
        atexit.register(self.close)
        try:
            self._open()
        except BaseException:
            self.close()
            raise
        return self

    def _open(self):
        for exe in (self.program, PROBE):
            _check_machine(self.windows_dir / exe, self.arch)
        self._take_lock()
        started = time.monotonic()
        # Made with no display, so that nothing of it shows on the user's screen.
        headless = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        status, stdout, stderr = _run_to_files(["bash", str(PREFIX_SCRIPT), str(self.prefix), self.arch],
                                               headless, PREFIX_TIMEOUT_S)
        if status != 0:
            raise HarnessError(f"making the Wine prefix {self.prefix} failed (status {status}):\n"
                               f"{stdout.decode(errors='replace')}{stderr.decode(errors='replace')}")
        self.prefix_seconds = time.monotonic() - started
        self._xvfb = Xvfb(DESKTOP_WIDTH, DESKTOP_HEIGHT, self.work_dir / "xvfb.log")
        self.env = dict(os.environ)
        # A loader chosen by hand, or for the other arch, would run the wrong Wine.
        self.env.pop("WINELOADER", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.update(wine_arch.environment(self.arch), WINEPREFIX=str(self.prefix), DISPLAY=self._xvfb.display)
        # A server left by a run that was killed still serves a desktop on a
        # display that is gone.
        self._stop_wineserver()
        self._check_desktop()

    def close(self):
        try:
            self.stop()
        finally:
            try:
                if self.env is not None:
                    self._stop_wineserver()
            finally:
                if self._xvfb is not None:
                    self._xvfb.stop()
                    self._xvfb = None
                self.env = None
                if self._lock_file is not None:
                    self._lock_file.close()
                    self._lock_file = None

    def __enter__(self):
        return self.open()

    def __exit__(self, *exc):
        self.close()

    def _take_lock(self):
        # One desktop per prefix at a time: a second run would kill this
        # one's wineserver.
        self._lock_file = open(self.work_dir / "desktop.lock", "w")
        try:
            fcntl.flock(self._lock_file, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except BlockingIOError:
            print(f"waiting for another end-to-end run that uses {self.prefix}", file=sys.stderr)
            fcntl.flock(self._lock_file, fcntl.LOCK_EX)

    def _stop_wineserver(self):
        # -k fails when no server runs, which is what is wanted anyway.
        _run_to_files(["wineserver", "-k"], self.env, WINESERVER_TIMEOUT_S)
        if _run_to_files(["wineserver", "-w"], self.env, WINESERVER_TIMEOUT_S)[0] is None:
            raise HarnessError(f"the wineserver of {self.prefix} still runs {WINESERVER_TIMEOUT_S} s "
                               f"after being told to stop")

    def _check_desktop(self):
        facts = self.probe("desktop")
        size = (facts["width"], facts["height"])
        if size != (DESKTOP_WIDTH, DESKTOP_HEIGHT) or facts["dpi"] != EXPECTED_DPI:
            raise HarnessError(
                f"the Wine desktop is {size[0]}x{size[1]} at {facts['dpi']} dpi, not "
                f"{DESKTOP_WIDTH}x{DESKTOP_HEIGHT} at {EXPECTED_DPI}: remove {self.prefix} "
                f"so that it is made anew")
        self._double_click = (facts["double_click_ms"] / 1000.0,
                              facts["double_click_width"], facts["double_click_height"])

    # --- the program ------------------------------------------------------

    def start(self, *args):
        """Starts tavernix.exe (does not wait for a window)."""
        self._require_open()
        if self.is_running():
            raise HarnessError(f"{self.program} is already running")
        exe = self.windows_dir / self.program
        if self._program_log is not None:  # the last run ended by itself
            self._program_log.close()
        self._program_log = open(self.work_dir / "program.log", "wb")
        self._process = subprocess.Popen([self.wine, str(exe), *args], cwd=self.windows_dir, env=self.env,
                                         stdin=subprocess.DEVNULL, stdout=self._program_log,
                                         stderr=subprocess.STDOUT, preexec_fn=die_with_parent)

    def is_running(self):
        return self._process is not None and self._process.poll() is None

    def wait_exit(self, timeout):
        """The program's exit status, as Windows gave it (Wine passes it through,
        modulo 256). Fails if it is still running after `timeout` seconds."""
        if self._process is None:
            raise HarnessError(f"{self.program} was never started")
        try:
            return self._process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.fail(f"{self.program} was expected to end within {timeout} s but still runs")

    def stop(self):
        """Ends the program if it still runs."""
        if self.is_running():
            try:
                self.probe("kill", self.program)
                self._process.wait(timeout=5)
            except (HarnessError, subprocess.TimeoutExpired):
                self._process.kill()
                self._process.wait()
        if self._program_log is not None:
            self._program_log.close()
            self._program_log = None

    def program_output(self):
        """What the program (and Wine) wrote to stdout and stderr."""
        log = self.work_dir / "program.log"
        return log.read_text(errors="replace") if log.exists() else ""

    # --- what the user sees -----------------------------------------------

    def probe(self, *args):
        """Runs probe.exe in the desktop; its JSON answer as a dict."""
        return self.run_tool(PROBE, *args)

    def run_tool(self, exe_name, *args):
        """Runs one of our helper programs (from the windows folder) in the
        desktop; the JSON object on the last line of its output, as a dict."""
        self._require_open()
        words = [str(a) for a in args]
        status, stdout, stderr = _run_to_files([self.wine, str(self.windows_dir / exe_name), *words],
                                               self.env, PROBE_TIMEOUT_S)
        if status is None:
            raise HarnessError(f"{exe_name} {' '.join(words)} gave no answer within {PROBE_TIMEOUT_S} s")
        text = stdout.decode("utf-8", errors="replace").strip()
        try:
            answer = json.loads(text) if text.startswith("{") else None
        except json.JSONDecodeError:
            answer = None
        if not isinstance(answer, dict):
            raise HarnessError(f"{exe_name} {' '.join(words)} answered no JSON (status {status}): "
                               f"{stdout[:500]!r} {stderr[:500]!r}")
        if status != 0 or "error" in answer:
            raise HarnessError(f"{exe_name} {' '.join(words)}: {answer.get('error', answer)}")
        return answer

    def windows(self, include_hidden=False):
        """The program's top-level windows, topmost first, as probe.exe
        describes them (caption, client and window rects, focus, children...).
        With include_hidden, Wine's own hidden "Default IME" window is among them."""
        args = ["windows", self.program] + (["--all"] if include_hidden else [])
        return self.probe(*args)["windows"]

    def visible_captions(self):
        return [w["caption"] for w in self.windows()]

    def find_window(self, caption):
        """The visible window with exactly this caption, or None."""
        return next((w for w in self.windows() if w["caption"] == caption), None)

    def window(self, caption):
        """The visible window with exactly this caption; fails if there is none."""
        found = self.find_window(caption)
        if found is None:
            self.fail(f"no visible window captioned {caption!r}")
        return found

    def wait_for(self, predicate, timeout=10, what="the expected state"):
        """Polls predicate() until it returns something truthy, and returns that."""
        deadline = time.monotonic() + timeout
        while True:
            value = predicate()
            if value:
                return value
            if time.monotonic() > deadline:
                self.fail(f"{what} did not come within {timeout} s")
            time.sleep(POLL_S)

    def wait_for_window(self, caption, timeout=10):
        return self.wait_for(lambda: self.find_window(caption), timeout,
                             f"a visible window captioned {caption!r}")

    def wait_until_gone(self, caption, timeout=10):
        self.wait_for(lambda: self.find_window(caption) is None, timeout,
                      f"the window captioned {caption!r} to disappear")

    def what_user_sees(self):
        """One line per visible window, for failure messages."""
        if self._process is None:
            return f"{self.program} was not started"
        if not self.is_running():
            return f"{self.program} is not running (it ended with status {self._process.returncode})"
        try:
            shown = self.windows()
        except HarnessError as error:
            return f"(could not ask: {error})"
        if not shown:
            return f"{self.program} runs but shows no window"
        lines = []
        for w in shown:
            c = w["client"]
            traits = [t for t in ("foreground",) if w[t]]
            focus = w["focus"]
            if focus:
                traits.append(f"focus on {focus['class']} {focus['text']!r}")
            lines.append(f"  {w['caption']!r}: client {c['width']}x{c['height']} at ({c['left']}, {c['top']})"
                         + (f" [{', '.join(traits)}]" if traits else ""))
        return "visible windows, topmost first:\n" + "\n".join(lines)

    def fail(self, message):
        """Raises AssertionError with what the user sees, and saves the screen."""
        text = f"{message}\n{self.what_user_sees()}"
        try:
            shot = self.work_dir / "screenshots" / f"failure-{time.strftime('%H%M%S')}-{os.getpid()}.png"
            shot.parent.mkdir(exist_ok=True)
            self.screenshot().save(shot)
            text += f"\nthe screen is saved in {shot}"
        except Exception as error:  # the message matters more than the picture
            text += f"\n(no screenshot: {error})"
        raise AssertionError(text)

    def screenshot(self):
        """The whole desktop as an RGB PIL image."""
        self._require_open()
        # Read from the X server in this process: about 30 ms, where a run of
        # ImageMagick's `import -window root` takes about 300, too much of the
        # one second that some looks must fall within.
        try:
            return ImageGrab.grab(xdisplay=self._xvfb.display).convert("RGB")
        except OSError as error:
            raise HarnessError(f"taking a screenshot of {self._xvfb.display} failed: {error}") from None

    def pixel(self, x, y):
        """(r, g, b) of one desktop pixel."""
        return self.screenshot().getpixel((x, y))

    # --- acting as the user -----------------------------------------------

    def click(self, x, y):
        """A left click at desktop pixel (x, y), through the X server."""
        self._require_open()
        when, last_x, last_y = self._last_click
        gap, width, height = self._double_click
        if abs(x - last_x) <= width // 2 and abs(y - last_y) <= height // 2:
            # A second click this soon at this spot would arrive as a double-click.
            time.sleep(max(0.0, when + gap + 0.05 - time.monotonic()))
        # The pause lets the pointer settle before the press, as with SendInput.
        # (Not "mousemove --sync": it waits 15 s when the pointer is there already.)
        self._xdotool("mousemove", str(x), str(y), "sleep", "0.06", "mousedown", "1", "mouseup", "1")
        self._last_click = (time.monotonic(), x, y)

    def click_control(self, window, left, top, width, height):
        """Clicks the centre of a control placed in twips inside `window`'s
        client area (window as returned by window())."""
        client = window["client"]
        x, y = centre_on_screen((client["left"], client["top"]), left, top, width, height)
        self.click(x, y)

    def key(self, name):
        """A key as xdotool names it: "Tab", "shift+Tab", "space", "Return"."""
        self._xdotool("key", name)

    def _xdotool(self, *args):
        self._require_open()
        result = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True, timeout=30)
        if result.returncode != 0:
            raise HarnessError(f"xdotool {' '.join(args)} failed: {result.stderr.strip()}")

    def _require_open(self):
        if self.env is None:
            raise HarnessError("the desktop is not open: call open() first")


def _stop_on_sigterm(signum, frame):
    # ctest and CI stop a test with SIGTERM. Stopping as on Ctrl+C runs no
    # further test, and the exit handlers still stop Xvfb and the wineserver.
    raise KeyboardInterrupt(f"stopped by signal {signum}")


class WineTestCase(unittest.TestCase):
    """One Desktop for all the tests of a class; each test ends with no
    tavernix.exe running."""

    desktop = None

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        if signal.getsignal(signal.SIGTERM) is signal.SIG_DFL:
            signal.signal(signal.SIGTERM, _stop_on_sigterm)
        cls.desktop = Desktop()
        cls.addClassCleanup(cls.desktop.close)
        cls.desktop.open()

    def setUp(self):
        super().setUp()
        self.addCleanup(self.desktop.stop)
