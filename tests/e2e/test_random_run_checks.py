"""The random run's checks on made-up window lists and process figures, shaped
as the probe reports them: each fault it is meant to catch is caught, and what
a healthy program shows passes. Needs no Wine."""
import unittest

import random_run_checks as checks

TITLE = "Welcome to Tavernix"


def child(cls, text):
    return {"class": cls, "text": text, "visible": True}


def window(caption, *children):
    return {"caption": caption, "children": list(children),
            "client": {"left": 0, "top": 0, "right": 10, "bottom": 10, "width": 10, "height": 10}}


# The boxes as Wine's MessageBoxA builds them: an icon, the text, "OK".
VERSION_BOX = window("tavernix", child("Static", ""), child("Button", "OK"), child("Static", "Tavernix Version 1.1"))
ERROR_BOX = window("tavernix", child("Static", ""), child("Button", "OK"),
                   child("Static", "The program cannot go on and will close.\n\nShow failed on Form12: no window"))
TITLE_SCREEN = window(TITLE, child("Button", "Enter"), child("Button", "Exit."), child("TavernixPictureBox", ""))


def stats(windows=45, peak=40 << 20, working=39 << 20, gdi=None, user=None):
    return {"windows": windows, "peak_working_set_bytes": peak, "working_set_bytes": working,
            "gdi_objects": gdi, "user_objects": user}


FIRST = stats(windows=7, peak=25 << 20, working=25 << 20)


class MessageBoxes(unittest.TestCase):
    def test_the_error_box_is_found_above_a_screen(self):
        self.assertIs(checks.error_box([ERROR_BOX, TITLE_SCREEN]), ERROR_BOX)

    def test_the_version_box_and_plain_screens_are_no_error(self):
        self.assertIsNone(checks.error_box([VERSION_BOX, TITLE_SCREEN]))
        self.assertIsNone(checks.error_box([TITLE_SCREEN]))

    def test_the_error_text_on_a_screen_of_another_caption_is_no_error_box(self):
        # A screen's label or button with that text is not the program's error message.
        lookalike = window(TITLE, child("Static", "The program cannot go on"))
        self.assertIsNone(checks.error_box([lookalike]))

    def test_the_error_text_must_begin_the_static_text(self):
        quoted = window("tavernix", child("Static", "Why 'The program cannot go on'?"), child("Button", "OK"))
        self.assertIsNone(checks.error_box([quoted]))
        self.assertIs(checks.unknown_box([quoted]), quoted)

    def test_the_version_box_is_found_and_is_not_unknown(self):
        self.assertIs(checks.version_box([VERSION_BOX, TITLE_SCREEN]), VERSION_BOX)
        self.assertIsNone(checks.version_box([ERROR_BOX, TITLE_SCREEN]))
        self.assertIsNone(checks.unknown_box([VERSION_BOX, ERROR_BOX, TITLE_SCREEN]))

    def test_another_box_of_the_program_is_unknown(self):
        other = window("tavernix", child("Static", "Tavernix Version 1.2"), child("Button", "OK"))
        self.assertIs(checks.unknown_box([TITLE_SCREEN, other]), other)
        self.assertIsNone(checks.version_box([other]))

    def test_screens_leave_the_boxes_out(self):
        self.assertEqual(checks.screens_of([VERSION_BOX, TITLE_SCREEN]), [TITLE])

    def test_box_text_joins_what_the_box_says(self):
        self.assertEqual(checks.box_text(VERSION_BOX), "OK | Tavernix Version 1.1")


class Endings(unittest.TestCase):
    def test_only_status_zero_is_a_good_ending(self):
        self.assertIsNone(checks.ending_problem(0))
        self.assertIn("unhandled error", checks.ending_problem(1))
        self.assertIn("crash", checks.ending_problem(5))  # an access violation, as Wine passes it on


class Resources(unittest.TestCase):
    def test_the_window_limit_counts_screens_controls_a_box_the_owner_and_wines_window(self):
        self.assertEqual(len(checks.WINDOWED_CONTROLS), checks.SCREENS)
        self.assertEqual(checks.MOST_WINDOWS, 13 + 31 + 4 + 1 + 1)

    def test_a_program_with_every_screen_built_and_a_box_open_passes(self):
        self.assertEqual(checks.resource_problems(stats(windows=checks.MOST_WINDOWS), FIRST), [])

    def test_one_window_too_many_is_caught(self):
        problems = checks.resource_problems(stats(windows=checks.MOST_WINDOWS + 1), FIRST)
        self.assertEqual(len(problems), 1)
        self.assertIn(f"{checks.MOST_WINDOWS + 1} windows", problems[0])

    def test_a_peak_working_set_beyond_the_growth_limit_is_caught(self):
        limit = int(FIRST["working_set_bytes"] * checks.WORKING_SET_GROWTH_LIMIT)
        self.assertEqual(checks.resource_problems(stats(peak=limit), FIRST), [])
        problems = checks.resource_problems(stats(peak=limit + 1), FIRST)
        self.assertEqual(len(problems), 1)
        self.assertIn("peak working set", problems[0])

    def test_gdi_and_user_counts_are_checked_where_the_system_gives_them(self):
        first = dict(FIRST, gdi_objects=20, user_objects=10)
        self.assertEqual(checks.resource_problems(stats(gdi=260, user=130), first), [])
        problems = checks.resource_problems(stats(gdi=261, user=131), first)
        self.assertEqual(len(problems), 2)
        self.assertIn("261 gdi objects", problems[0])
        self.assertIn("131 user objects", problems[1])

    def test_missing_gdi_and_user_counts_as_under_wine_are_left_to_the_window_count(self):
        self.assertEqual(checks.resource_problems(stats(), FIRST), [])


if __name__ == "__main__":
    unittest.main()


class SamePixelsOnReturn(unittest.TestCase):
    """The oracle for a screen shown again: what decides its pixels, when it
    can be seen whole, and how different two looks at it are."""

    @staticmethod
    def screen(caption="Credits.", left=0, top=0, width=100, height=80, children=(), focus=None, foreground=True):
        return {"caption": caption, "children": list(children), "focus": focus, "foreground": foreground,
                "client": {"left": left, "top": top, "right": left + width, "bottom": top + height,
                           "width": width, "height": height},
                "window": {"left": left - 4, "top": top - 24, "right": left + width + 4, "bottom": top + height + 4}}

    def test_the_state_changes_with_what_decides_the_pixels(self):
        base = self.screen(children=[dict(child("Button", "Back."), id=1)])
        same = self.screen(children=[dict(child("Button", "Back."), id=1)])
        self.assertEqual(checks.screen_state(base), checks.screen_state(same))
        different = [
            self.screen(children=[]),
            self.screen(children=[dict(child("Button", "Back."), id=1)], focus={"id": 1}),
            self.screen(children=[dict(child("Button", "Back."), id=1)], foreground=False),
            self.screen(children=[dict(child("Button", "Back."), id=1)], width=120),
        ]
        for other in different:
            self.assertNotEqual(checks.screen_state(base), checks.screen_state(other))

    def test_a_screen_is_seen_whole_only_on_the_desktop_and_uncovered(self):
        target = self.screen(left=100, top=100)
        self.assertTrue(checks.wholly_seen([target], target, 1024, 768))
        over = self.screen(caption="Tavernix....", left=150, top=150)
        self.assertFalse(checks.wholly_seen([over, target], target, 1024, 768))
        self.assertTrue(checks.wholly_seen([target, over], target, 1024, 768), "a window beneath does not cover")
        apart = self.screen(caption="Form13", left=400, top=400)
        self.assertTrue(checks.wholly_seen([apart, target], target, 1024, 768))
        off = self.screen(left=1000, top=100)
        self.assertFalse(checks.wholly_seen([off], off, 1024, 768))

    def test_garbled_text_differs_and_the_same_picture_does_not(self):
        from PIL import Image, ImageDraw
        first = Image.new("RGB", (200, 100), (212, 208, 200))
        ImageDraw.Draw(first).text((10, 10), "Main development : Vaskel", fill=(0, 0, 0))
        garbled = Image.new("RGB", (200, 100), (212, 208, 200))
        ImageDraw.Draw(garbled).text((10, 10), "BM6....(..........", fill=(0, 0, 0))
        self.assertEqual(checks.differing_share(first, first.copy()), 0.0)
        self.assertGreater(checks.differing_share(first, garbled), checks.MOST_DIFFERING_SHARE)
        self.assertEqual(checks.differing_share(first, first.crop((0, 0, 199, 100))), 1.0)
