"""A random run on the real tavernix.exe under Wine: clicks at random points of
the screens it shows and presses of Tab, shift+Tab, space and Return, drawn
from a fixed seed, restarting the program whenever it ends. After every event:
no crash, no unhandled error, an ending only with status 0, no more windows
or memory than thirteen screens need, and a screen shown again in a state it
had before looks as it did the first time.

    TAVERNIX_RANDOM_EVENTS  how many events (default DEFAULT_EVENTS, about
                            a minute and a half; 3000 make a long run)
    TAVERNIX_RANDOM_SEED    the seed (default DEFAULT_SEED)

The same seed gives the same events as long as the program answers each one
the same way; only the moment the title screen's timer fires can change what
is on the screen when the next event comes. A long run takes longer than
ctest allows a test: run it by hand, from tests/e2e,
    TAVERNIX_RANDOM_EVENTS=3000 /usr/bin/python3 -m unittest -v test_random_run
with TAVERNIX_WINDOWS_DIR, TAVERNIX_WINE_ARCH and TAVERNIX_WORK_DIR set as ctest
sets them (ctest --test-dir build --show-only=json-v1 shows them).
"""
import collections
import os
import random
import sys
import time
import unittest

import harness
import places as P
import random_run_checks as checks
import seen

DEFAULT_EVENTS = 250
DEFAULT_SEED = 20_111
KEY_SHARE = 0.2  # one event in five is a key
KEYS = ("Tab", "shift+Tab", "space", "Return")
# A version message that three tries in a row have not closed is a fault.
MOST_TRIES_AT_A_BOX = 3
# Between a screen's hiding and the program's end there is no moment without a
# visible window longer than this.
NO_WINDOW_GRACE_S = 5
START_TIMEOUT_S = 10
# Wine's crash dialog belongs to winedbg.exe, not to the program, and the
# crashed program waits behind it: look for it whenever the program is not in
# front, and at least this often.
CRASH_DIALOG_CHECK_EVERY = 20
HISTORY_LENGTH = 8
# How long a screen that has just appeared may take to paint itself.
SETTLE_S = 1.0


def _whole_number(variable, default):
    text = os.environ.get(variable, "").strip()
    if not text:
        return default
    try:
        value = int(text)
    except ValueError:
        raise ValueError(f"{variable} must be a whole number, not {text!r}") from None
    if value < 0:
        raise ValueError(f"{variable} must not be negative, not {value}")
    return value


class RandomRunner:
    """Drives one random run on a Desktop and fails at the first fault."""

    def __init__(self, desktop, seed, events):
        self.desktop = desktop
        self.seed = seed
        self.events = events
        self.random = random.Random(seed)
        self.event = 0
        self.history = collections.deque(maxlen=HISTORY_LENGTH)
        self.shown = []
        self.first_stats = None
        self.runs = 0
        self.ends = 0
        self.clicks = 0
        self.keys = 0
        self.version_messages = 0
        self.tries_at_box = 0
        self.screens_seen = set()
        self.first_looks = {}  # screen_state -> the client pixels the first time
        self.returns_compared = 0
        self.most_windows = 0
        self.highest_peak = 0

    # --- the run ----------------------------------------------------------

    def run(self):
        started = time.monotonic()
        self.start_program()
        for self.event in range(1, self.events + 1):
            if not self.desktop.is_running():
                if self.shown:  # it ended after the last look: its status is still to check
                    self.ended()
                self.check_no_crash_dialog()
                self.start_program()
            self.act()
            self.observe()
            if self.event % CRASH_DIALOG_CHECK_EVERY == 0:
                self.check_no_crash_dialog()
        self.check_no_crash_dialog()
        if self.desktop.is_running():
            self.observe()  # the last run's resources, at the end of the whole run
        return time.monotonic() - started

    def start_program(self):
        self.desktop.start()
        self.runs += 1
        self.history.append(f"(start of program run {self.runs})")
        deadline = time.monotonic() + START_TIMEOUT_S
        while not any(w["caption"] == P.TITLE for w in self.desktop.windows()):
            if not self.desktop.is_running():
                self.fail(f"the program ended before showing its title screen (run {self.runs})")
            if time.monotonic() > deadline:
                self.fail(f"the title screen did not show within {START_TIMEOUT_S} s of start {self.runs}")
            time.sleep(harness.POLL_S)
        if self.first_stats is None:
            time.sleep(0.3)  # let it paint before taking the yardstick
            self.first_stats = self.stats()
        self.observe()

    # --- one event --------------------------------------------------------

    def act(self):
        box = checks.version_box(self.shown)
        if box is None:
            self.tries_at_box = 0
        else:
            self.close_version_message(box)
            return
        if self.random.random() < KEY_SHARE:
            self.press(self.random.choice(KEYS))
            return
        # Sorted, so that the choice does not hang on the order the windows are stacked in.
        screens = sorted((w for w in self.shown if not checks.is_message_box(w)),
                         key=lambda w: (w["caption"], w["client"]["left"], w["client"]["top"]))
        if not screens:
            self.fail("the program shows message boxes but no screen to click")
        window = self.random.choice(screens)
        x, y = self.random_point(window["client"])
        self.history.append(f"event {self.event}: click at ({x}, {y}) on {window['caption']!r}")
        self.clicks += 1
        self.desktop.click(x, y)

    def close_version_message(self, box):
        """Closes the version message as a user would: with Return when it is
        in front, else with a click on its OK button. Nothing may cover it:
        while it is open no screen opens and no click reaches a screen."""
        ok = next((c for c in box["children"] if c["class"].lower() == "button" and c["text"] == "OK"), None)
        if ok is None:
            self.fail(f"the version message has no OK button: {box['children']}")
        x, y = (ok["rect"]["left"] + ok["rect"]["right"]) // 2, (ok["rect"]["top"] + ok["rect"]["bottom"]) // 2
        above = checks.covers(self.shown, box, x, y)
        if above is not None and not box["foreground"]:
            self.fail(f"the version message lies behind {above['caption']!r}, where nobody can see it")
        self.tries_at_box += 1
        if self.tries_at_box > MOST_TRIES_AT_A_BOX:
            self.fail(f"the version message is still open after {MOST_TRIES_AT_A_BOX} tries to close it")
        if box["foreground"]:
            self.press("Return", "on the version message")
        else:
            self.history.append(f"event {self.event}: click at ({x}, {y}) on OK of the version message")
            self.clicks += 1
            self.desktop.click(x, y)

    def press(self, key, why=""):
        self.history.append(f"event {self.event}: key {key}" + (f" ({why})" if why else ""))
        self.keys += 1
        self.desktop.key(key)

    def random_point(self, client):
        """A uniformly drawn pixel of the client area, on the desktop."""
        left, top = max(client["left"], 0), max(client["top"], 0)
        right = min(client["right"], harness.DESKTOP_WIDTH)
        bottom = min(client["bottom"], harness.DESKTOP_HEIGHT)
        if right <= left or bottom <= top:
            self.fail(f"a screen's client area {client} lies off the {harness.DESKTOP_WIDTH}x"
                      f"{harness.DESKTOP_HEIGHT} desktop")
        return self.random.randrange(left, right), self.random.randrange(top, bottom)

    # --- after each event -------------------------------------------------

    def observe(self):
        """Looks at the program after an event: it has ended well, or it shows
        screens, no error and no more than it may hold."""
        deadline = time.monotonic() + NO_WINDOW_GRACE_S
        while True:
            if not self.desktop.is_running():
                self.ended()
                return
            shown = self.desktop.windows()
            if shown:
                break
            if time.monotonic() > deadline:
                self.fail(f"the program runs but has shown no window for {NO_WINDOW_GRACE_S} s")
            time.sleep(harness.POLL_S)
        if not any(w["foreground"] for w in shown):
            self.check_no_crash_dialog()  # it takes the foreground when it opens
        box = checks.error_box(shown)
        if box is not None:
            self.fail(f"an unhandled error: {checks.box_text(box)!r}")
        box = checks.unknown_box(shown)
        if box is not None:
            self.fail(f"a message box that is neither the version message nor an error: {checks.box_text(box)!r}")
        if checks.version_box(shown) is not None and checks.version_box(self.shown) is None:
            self.version_messages += 1
        self.screens_seen.update(checks.screens_of(shown))
        self.check_same_pixels(self.shown, shown)
        self.shown = shown
        try:
            stats = self.stats()
        except harness.HarnessError:
            if self.desktop.is_running():
                raise
            self.ended()  # it ended while being asked
            return
        self.check_resources(stats)

    def check_same_pixels(self, before, shown):
        """Each screen that has just appeared, seen whole, shows the pixels it
        showed the first time it was in the same state."""
        earlier = {w["hwnd"] for w in before}
        for window in shown:
            if checks.is_message_box(window) or window["hwnd"] in earlier:
                continue
            if not checks.wholly_seen(shown, window, harness.DESKTOP_WIDTH, harness.DESKTOP_HEIGHT):
                continue
            state = checks.screen_state(window)
            first = self.first_looks.get(state)
            if first is None:
                self.first_looks[state] = seen.settled_look(self.desktop, window, SETTLE_S)
                continue
            self.returns_compared += 1
            deadline = time.monotonic() + SETTLE_S
            while True:
                share = checks.differing_share(first, seen.client_look(self.desktop, window))
                if share <= checks.MOST_DIFFERING_SHARE:
                    break
                if time.monotonic() > deadline:
                    self.fail(f"{window['caption']!r} shown again in a state it had before looks different: "
                              f"{share:.1%} of its pixels differ from the first time")
                time.sleep(harness.POLL_S * 5)

    def ended(self):
        status = self.desktop.wait_exit(5)
        problem = checks.ending_problem(status)
        if problem:
            self.fail(problem)
        self.ends += 1
        self.shown = []
        self.history.append(f"(program run {self.runs} ended with status 0)")

    def stats(self):
        processes = self.desktop.probe("process-stats", harness.PROGRAM)["processes"]
        if len(processes) != 1:
            self.fail(f"{len(processes)} processes of {harness.PROGRAM} run, not one")
        return processes[0]

    def check_resources(self, stats):
        self.most_windows = max(self.most_windows, stats["windows"])
        self.highest_peak = max(self.highest_peak, stats["peak_working_set_bytes"])
        problems = checks.resource_problems(stats, self.first_stats)
        if problems:
            self.fail("the program holds more than its screens need: " + "; ".join(problems))

    def check_no_crash_dialog(self):
        dialogs = self.desktop.probe("windows", "winedbg.exe")["windows"]
        if dialogs:
            self.fail(f"Wine's crash dialog is open ({[w['caption'] for w in dialogs]}): the program crashed "
                      f"at or before this event")

    # --- reporting --------------------------------------------------------

    def fail(self, message):
        self.desktop.fail(f"event {self.event} of {self.events}, seed {self.seed}: {message}\n"
                          f"the last events:\n  " + "\n  ".join(self.history) + "\n"
                          f"(repeat with TAVERNIX_RANDOM_SEED={self.seed} TAVERNIX_RANDOM_EVENTS={self.event})")

    def summary(self, seconds):
        seen = sorted(self.screens_seen & set(checks.WINDOWED_CONTROLS))
        limit = int(self.first_stats["working_set_bytes"] * checks.WORKING_SET_GROWTH_LIMIT)
        return (f"random run, seed {self.seed}: {self.events} events ({self.clicks} clicks, {self.keys} keys) in "
                f"{seconds:.0f} s; {self.runs} program runs ({self.runs - 1} restarts), {self.ends} ended with "
                f"status 0; {self.version_messages} version messages; {self.returns_compared} screens shown again "
                f"and found as they first looked\n"
                f"  screens seen, {len(seen)} of {checks.SCREENS}: {', '.join(repr(s) for s in seen)}\n"
                f"  most windows {self.most_windows} (limit {checks.MOST_WINDOWS}); highest peak working set "
                f"{self.highest_peak // 1024} KiB (limit {limit // 1024} KiB, "
                f"{checks.WORKING_SET_GROWTH_LIMIT:g} x {self.first_stats['working_set_bytes'] // 1024} KiB "
                f"with the title screen just open)")


class RandomRun(harness.WineTestCase):
    # Every check is made by the runner, after every event; it fails the test
    # at the first fault, with the event, the seed and what the user saw.
    def test_random_clicks_and_keys_never_crash_err_or_pile_up(self):
        seed = _whole_number("TAVERNIX_RANDOM_SEED", DEFAULT_SEED)
        events = _whole_number("TAVERNIX_RANDOM_EVENTS", DEFAULT_EVENTS)
        print(f"random run: seed {seed}, {events} events", file=sys.stderr)
        runner = RandomRunner(self.desktop, seed, events)
        seconds = runner.run()
        print(runner.summary(seconds), file=sys.stderr)


if __name__ == "__main__":
    unittest.main()
