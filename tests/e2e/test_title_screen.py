"""The title screen on the real tavernix.exe under Wine: what opens, the
hand-over one second after "Enter", the small buttons, the version message,
the keyboard, and the end."""
import time
import unittest

import harness
import places as P
import random_run_checks as checks
import shell_rules
from seen import (asset, child, client_rect, control_origin, focus_of, origin, settled_look, shows_picture_at,
                  visible_children)

TITLE_ART = asset("title_art.jpg")
ART_POINTS = [(40, 60), (250, 110), (420, 300), (100, 470), (300, 470)]
FOUR_BUTTONS = ["Coming soon...", "Credits.", "Exit.", "Enter"]


class TitleScreen(harness.WineTestCase):
    def open_title(self):
        self.desktop.start()
        return self.desktop.wait_for_window(P.TITLE)

    def message_box(self):
        return self.desktop.find_window("tavernix")

    def test_opens_alone_borderless_at_its_place_with_the_art_and_four_buttons(self):
        title = self.open_title()
        self.assertEqual(self.desktop.visible_captions(), [P.TITLE])
        self.assertFalse(title["has_caption"] or title["has_border"], "the title screen has no frame")
        self.assertFalse(shell_rules.has_taskbar_button(title), "the title screen has no taskbar button")
        self.assertTrue(shell_rules.in_window_switcher(title), "Alt+Tab brings the title screen back")
        self.assertEqual(client_rect(title), (265, 88, 493, 496))
        self.assertEqual(title["window"], title["client"], "the window is its client area alone")
        self.assertEqual(sorted(visible_children(title)), sorted(FOUR_BUTTONS + [""]))  # "" is the picture box

        shot = self.desktop.screenshot()
        inner = (265 + 2, 88 + 2)  # inside the picture box's sunken edge
        worst = shows_picture_at(shot, TITLE_ART, inner, ART_POINTS)
        self.assertLess(worst, 12, "the title art should show unscaled from the picture box's inner corner")
        # The window ends after the image's 491st column: its last column shows image column 490.
        last = shows_picture_at(shot, TITLE_ART, inner, [(481, 200)], size=10)
        self.assertLess(last, 12)

    def test_focus_starts_on_enter_and_space_hands_over_one_second_later(self):
        title = self.open_title()
        self.assertEqual(focus_of(title), ("Button", "Enter"))
        started = time.monotonic()
        self.desktop.key("space")
        title = self.desktop.wait_for(
            lambda: (w := self.desktop.find_window(P.TITLE)) and not child(w, "Enter")["visible"] and w,
            what="'Enter' hidden")
        self.assertIn("Exit.", visible_children(title))
        form2 = self.desktop.wait_for_window(P.FORM2, timeout=5)
        elapsed = time.monotonic() - started
        self.assertGreater(elapsed, 0.9, "the hand-over comes one second after 'Enter', not before")
        self.assertEqual(self.desktop.visible_captions(), [P.FORM2])
        self.assertEqual(origin(form2), (269, 99))
        self.assertTrue(shell_rules.has_taskbar_button(form2) and shell_rules.in_window_switcher(form2),
                        "a framed screen has its taskbar button")
        self.assertEqual((form2["client"]["width"], form2["client"]["height"]), (428, 522))
        hidden = next(w for w in self.desktop.windows(include_hidden=True) if w["caption"] == P.TITLE)
        self.assertEqual(visible_children(hidden), ["Coming soon...", ""],
                         "the hand-over hides 'Exit.' and 'Credits.' but not 'Coming soon...'")

    def test_enter_vanishes_at_once_and_the_art_shows_where_it_stood(self):
        title = self.open_title()
        self.desktop.click_control(title, *P.ENTER)
        clicked = time.monotonic()
        # Both looks must come before the tick, one second after the click, and
        # each takes a few tenths of a second (a probe run under 64-bit Wine, a
        # screen grab). The captions first: the grab waits for the repaint.
        captions = self.desktop.visible_captions()
        time.sleep(max(0.0, clicked + 0.2 - time.monotonic()))
        shot = self.desktop.screenshot()
        looked = time.monotonic() - clicked
        self.assertLess(looked, 0.95, "the looks came too late to tell anything about the second before the tick")
        left, top = control_origin(title, P.ENTER)
        ox, oy = origin(title)
        points = [(left - ox - 2 + dx, top - oy - 2 + dy) for dx, dy in ((20, 20), (110, 25), (200, 30))]
        self.assertLess(shows_picture_at(shot, TITLE_ART, (ox + 2, oy + 2), points), 12,
                        "where 'Enter' stood, the plate of the title art shows, not a button face")
        self.assertIn(P.TITLE, captions, "the title screen stays until the tick")

    def test_exit_within_the_second_after_enter_ends_at_once(self):
        title = self.open_title()
        self.desktop.click_control(title, *P.ENTER)
        self.desktop.click_control(title, *P.EXIT)
        self.assertEqual(self.desktop.wait_exit(5), 0)

    def test_the_version_message_again_and_again_changes_nothing(self):
        title = self.open_title()
        for _ in range(3):
            self.desktop.click_control(title, *P.TITLE_LABELS)  # the labels lie beneath the picture box
            box = self.desktop.wait_for(self.message_box, what="the version message")
            self.assertIsNotNone(child(box, "Tavernix Version 1.1"), box["children"])
            self.assertIsNotNone(child(box, "OK", "Button"))
            self.desktop.key("Return")
            self.desktop.wait_until_gone("tavernix")
        title = self.desktop.window(P.TITLE)
        self.assertEqual(sorted(visible_children(title)), sorted(FOUR_BUTTONS + [""]))
        self.assertEqual(self.desktop.visible_captions(), [P.TITLE])

    def test_the_hand_over_waits_while_the_version_message_is_open(self):
        title = self.open_title()
        self.desktop.key("space")  # "Enter": the second starts
        self.desktop.click_control(title, *P.TITLE_LABELS)
        self.desktop.wait_for(self.message_box, what="the version message")
        time.sleep(1.5)
        self.assertEqual(sorted(self.desktop.visible_captions()), sorted([P.TITLE, "tavernix"]),
                         "no screen opens behind the open message")
        self.desktop.click_control(title, *P.EXIT)  # the screens take no click while it is open
        self.assertTrue(self.desktop.is_running())
        self.desktop.key("Return")
        self.desktop.wait_for(lambda: self.desktop.visible_captions() == [P.FORM2], timeout=3,
                              what="the hand-over right after the message is closed")

    def close_version_message_with_enter(self, title):
        self.desktop.click_control(title, *P.TITLE_LABELS)
        self.desktop.wait_for(self.message_box, what="the version message")
        self.desktop.key("Return")
        self.desktop.wait_until_gone("tavernix")

    def test_after_the_version_message_the_keyboard_works_on_the_title_screen(self):
        title = self.open_title()
        self.close_version_message_with_enter(title)
        title = self.desktop.wait_for(lambda: (w := self.desktop.find_window(P.TITLE)) and w["active"] and w,
                                      what="the title screen active again")
        self.assertEqual(focus_of(title), ("TavernixPictureBox", ""), "the focus is back where it was")
        for _ in range(4):
            if focus_of(self.desktop.window(P.TITLE)) == ("Button", "Exit."):
                break
            self.desktop.key("Tab")
        self.assertEqual(focus_of(self.desktop.window(P.TITLE)), ("Button", "Exit."))
        self.desktop.key("space")
        self.assertEqual(self.desktop.wait_exit(5), 0)

    def test_after_the_version_message_the_pending_hand_over_opens_the_guide_in_front(self):
        title = self.open_title()
        self.desktop.key("space")  # "Enter": the second starts
        self.close_version_message_with_enter(title)
        form2 = self.desktop.wait_for(lambda: (w := self.desktop.find_window(P.FORM2)) and w["active"] and w,
                                      timeout=3, what="Form2 open and active")
        self.assertTrue(form2["foreground"])
        self.assertEqual(self.desktop.visible_captions(), [P.FORM2])

    def test_what_the_version_message_covered_is_painted_again_as_it_was(self):
        # Closing the box repaints only the part of the screen it covered: that
        # part must come back exactly as the rest of the screen stayed.
        title = self.open_title()
        self.close_version_message_with_enter(title)  # the focus is now on the art
        c = title["client"]
        before = settled_look(self.desktop, title)
        self.desktop.click_control(title, *P.TITLE_LABELS)
        box = self.desktop.wait_for(self.message_box, what="the version message")
        r = box["window"]
        self.assertTrue(r["left"] < c["right"] and c["left"] < r["right"] and r["top"] < c["bottom"]
                        and c["top"] < r["bottom"], "the box lies over the title screen")
        self.desktop.key("Return")
        self.desktop.wait_until_gone("tavernix")
        after = settled_look(self.desktop, title)
        share = checks.differing_share(before, after)
        self.assertLessEqual(share, checks.MOST_DIFFERING_SHARE,
                             f"{share:.1%} of the title screen differs where the box lay")

    def test_the_overlap_of_two_small_buttons_goes_to_the_right_hand_one(self):
        title = self.open_title()
        ox, oy = origin(title)
        self.desktop.click(ox + 88, oy + 24)  # the one pixel column that "Exit." and "Credits." share
        self.desktop.wait_for_window(P.FORM12)
        self.assertEqual(self.desktop.visible_captions(), [P.FORM12])

    def test_tab_walks_picture_exit_credits_coming_soon_and_back_to_enter(self):
        self.open_title()
        walked = []
        for _ in range(5):
            self.desktop.key("Tab")
            walked.append(focus_of(self.desktop.window(P.TITLE)))
        self.assertEqual(walked, [("TavernixPictureBox", ""), ("Button", "Exit."), ("Button", "Credits."),
                                  ("Button", "Coming soon..."), ("Button", "Enter")])
        self.desktop.key("shift+Tab")
        self.assertEqual(focus_of(self.desktop.window(P.TITLE)), ("Button", "Coming soon..."))

    def test_a_hidden_button_takes_no_key(self):
        title = self.open_title()
        self.desktop.click_control(title, *P.ENTER)  # hides "Enter", which had the focus
        self.desktop.key("space")
        self.desktop.key("Return")
        form2 = self.desktop.wait_for_window(P.FORM2, timeout=5)
        self.assertEqual(self.desktop.visible_captions(), [P.FORM2],
                         "a key on the hidden 'Enter' started nothing more")
        self.assertIsNotNone(form2)

    def test_closing_the_last_visible_screen_ends_the_program(self):
        self.open_title()
        self.desktop.key("alt+F4")
        self.assertEqual(self.desktop.wait_exit(5), 0)


if __name__ == "__main__":
    unittest.main()
