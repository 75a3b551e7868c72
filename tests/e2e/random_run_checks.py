"""What the random run checks after each event, as plain functions of what the
probe reported, so that they can be tried on made-up window lists and figures
(test_random_run_checks.py) as well as on the real program.

Window lists are the probe's `windows` answer (harness.Desktop.windows());
process figures are one entry of its `process-stats` answer."""

MESSAGE_BOX_CAPTION = "tavernix"
ERROR_TEXT_START = "The program cannot go on"
VERSION_TEXT = "Tavernix Version 1.1"

# Windows that one tavernix.exe can own at most, each counted on its own:
SCREENS = 13
# the buttons and picture boxes of each screen are child windows (labels are
# drawn by the screen itself, the timer has no window):
WINDOWED_CONTROLS = {
    "Welcome to Tavernix": 5,  # four buttons, the title art
    "Tavernix....": 2,
    "Get those sims coming...": 3,  # Yes, NO, the picture
    "More money More money More money": 2,
    "The Sims": 2,
    "Shown in the picture is the old dancing floor": 1,
    "Velvetlanes... the wonderland of night clubs": 2,
    "The last sim went home in 8.00 AM ": 2,
    "Sorry but where is the bathroom ?": 3,  # the reveal's two buttons, the picture
    "Late night.... more like morning... the club is closed": 2,
    "ROCK ROCK DANCE DANCE THAT BODY !": 4,  # two buttons, two pictures
    "Credits.": 1,
    "Form13": 2,
}
# one message box at a time: its frame, its icon, its text and "OK";
MESSAGE_BOX_WINDOWS = 4
# the hidden window that owns the title screen, so that it has no taskbar
# button;
OWNER_WINDOWS = 1
# and Wine's own hidden "Default IME" window of the program's one UI thread.
SYSTEM_WINDOWS = 1
MOST_WINDOWS = SCREENS + sum(WINDOWED_CONTROLS.values()) + MESSAGE_BOX_WINDOWS + OWNER_WINDOWS + SYSTEM_WINDOWS

# The peak working set may reach this many times the working set with the
# title screen just open. With all thirteen screens built and every picture
# decoded it was measured at 1.6 times (25 MB -> 40 MB under Wine 8); three
# times leaves room for Wine's own variation and still catches a screen or a
# picture kept again on every visit.
WORKING_SET_GROWTH_LIMIT = 3.0


def _texts(window):
    return [child["text"] for child in window.get("children", [])]


def is_message_box(window):
    return window["caption"] == MESSAGE_BOX_CAPTION


def error_box(windows):
    """The message box of an unhandled error, or None."""
    for window in windows:
        if is_message_box(window) and any(
                child["class"].lower() == "static" and child["text"].startswith(ERROR_TEXT_START)
                for child in window.get("children", [])):
            return window
    return None


def version_box(windows):
    """The version message box, or None."""
    for window in windows:
        if is_message_box(window) and VERSION_TEXT in _texts(window):
            return window
    return None


def unknown_box(windows):
    """A message box that is neither the version message nor an error, or None."""
    for window in windows:
        if is_message_box(window) and window is not error_box([window]) and window is not version_box([window]):
            return window
    return None


def box_text(window):
    """The texts a message box shows, for a failure message."""
    return " | ".join(text for text in _texts(window) if text)


def covers(windows, target, x, y):
    """The window stacked above `target` (windows topmost first) that holds
    desktop pixel (x, y), or None: what a click there would reach instead."""
    for window in windows:
        if window is target:
            return None
        rect = window["window"]
        if rect["left"] <= x < rect["right"] and rect["top"] <= y < rect["bottom"]:
            return window
    raise ValueError(f"{target['caption']!r} is not among the windows")


def screens_of(windows):
    """The captions of the visible screens, message boxes left out."""
    return [window["caption"] for window in windows if not is_message_box(window)]


def ending_problem(status):
    """Why an exit status is wrong, or None. The program's own endings (its
    three ending buttons, closing the last screen) give 0."""
    if status == 0:
        return None
    if status == 1:
        return "the program ended with status 1, as after an unhandled error"
    return f"the program ended with status {status}, which none of its own endings gives (a crash?)"


def resource_problems(stats, first):
    """What is wrong with one process-stats entry, as a list of sentences
    (empty when all is well). `first` is the entry taken with the title
    screen just open in the first program run."""
    problems = []
    if stats["windows"] > MOST_WINDOWS:
        problems.append(f"it owns {stats['windows']} windows, more than the {MOST_WINDOWS} that thirteen screens "
                        f"with all their controls, a message box and Wine's own window come to")
    # Where the system counts GDI and USER objects (Windows; Wine does not),
    # thirteen screens hold at most thirteen times what the title screen and
    # the start-up held.
    for key in ("gdi_objects", "user_objects"):
        if stats.get(key) is not None and first.get(key) and stats[key] > SCREENS * first[key]:
            problems.append(f"it holds {stats[key]} {key.replace('_', ' ')}, more than {SCREENS} times the "
                            f"{first[key]} it held with the title screen just open")
    limit = int(first["working_set_bytes"] * WORKING_SET_GROWTH_LIMIT)
    if stats["peak_working_set_bytes"] > limit:
        problems.append(f"its peak working set is {stats['peak_working_set_bytes'] // 1024} KiB, more than "
                        f"{WORKING_SET_GROWTH_LIMIT:g} times the {first['working_set_bytes'] // 1024} KiB it had "
                        f"with the title screen just open ({limit // 1024} KiB)")
    return problems


# A screen shown again in a state it had before shows the same pixels as the
# first time: its labels, pictures and buttons never change by themselves. A
# repaint from memory that is no longer the screen's (a label drawn from
# freed text) shows as a share of differing pixels far above this.
MOST_DIFFERING_SHARE = 0.002
# Smaller channel differences than this are the same pixel.
PIXEL_TOLERANCE = 24


def screen_state(window):
    """What decides a screen's client pixels, as the probe reports it: the
    screen, its client size, the children shown, which has the focus, and
    whether it is in front (a focused button draws its focus rectangle)."""
    client = window["client"]
    shown = tuple(sorted((c["class"], c["text"], c["id"]) for c in window["children"] if c["visible"]))
    focus = window["focus"]["id"] if window.get("focus") else None
    return window["caption"], client["width"], client["height"], shown, focus, window["foreground"]


def wholly_seen(windows, target, desktop_width, desktop_height):
    """Whether the client area of `target` lies on the desktop with no window
    stacked above it (windows topmost first) over any part of it."""
    c = target["client"]
    if c["left"] < 0 or c["top"] < 0 or c["right"] > desktop_width or c["bottom"] > desktop_height:
        return False
    for window in windows:
        if window is target:
            return True
        r = window["window"]
        if r["left"] < c["right"] and c["left"] < r["right"] and r["top"] < c["bottom"] and c["top"] < r["bottom"]:
            return False
    raise ValueError(f"{target['caption']!r} is not among the windows")


def differing_share(first, again):
    """The share of pixels (0..1) that differ between two same-sized images by
    more than PIXEL_TOLERANCE in any channel."""
    if first.size != again.size:
        return 1.0
    from PIL import ImageChops  # only this check needs pixels
    difference = ImageChops.difference(first, again).convert("L").point(lambda v: 255 if v > PIXEL_TOLERANCE else 0)
    histogram = difference.histogram()
    total = first.size[0] * first.size[1]
    return (total - histogram[0]) / total if total else 0.0
