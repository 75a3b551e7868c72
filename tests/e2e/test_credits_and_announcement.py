"""The credits and announcement screens on the real tavernix.exe under Wine,
and the title screen's timer across them."""
import time
import unittest

import harness
import places as P
import random_run_checks as checks
from seen import asset, child, client_rect, control_origin, origin, settled_look, shows_picture_at, visible_children
from twips import twips_to_pixels

TITLE_ART = asset("title_art.jpg")
ANNOUNCEMENT = asset("announcement_art.jpg")
FOUR_BUTTONS = sorted(["Coming soon...", "Credits.", "Exit.", "Enter", ""])  # "" is the picture box

# (title screen button, its place, the screen it opens, that screen's button)
SIDE_TRIPS = [
    ("Credits.", P.CREDITS, P.FORM12, P.BACK),
    ("Coming soon...", P.COMING_SOON, P.FORM13, P.CONTINUE),
]


class CreditsAndAnnouncement(harness.WineTestCase):
    def open_title(self):
        self.desktop.start()
        return self.desktop.wait_for_window(P.TITLE)

    def only(self, *captions):
        """Waits until these screens alone are visible; their windows, from that one look."""
        def look():
            shown = self.desktop.windows()
            return shown if sorted(w["caption"] for w in shown) == sorted(captions) else None
        return self.desktop.wait_for(look, what=" and ".join(repr(c) for c in captions) + " alone")

    def test_there_and_back_before_enter_brings_back_all_four_buttons_and_no_hand_over(self):
        for name, place, screen, back in SIDE_TRIPS:
            with self.subTest(name):
                title = self.open_title()
                self.desktop.click_control(title, *place)
                self.only(screen)
                opened = self.desktop.window(screen)
                self.assertTrue(opened["has_caption"] and opened["sizable"])
                width, height = P.DEFAULT_PLACED_SIZES[screen]
                self.assertEqual(client_rect(opened)[2:], (twips_to_pixels(width), twips_to_pixels(height)))
                self.desktop.click_control(opened, *back)
                self.only(P.TITLE)
                self.assertEqual(sorted(visible_children(self.desktop.window(P.TITLE))), FOUR_BUTTONS)
                time.sleep(1.5)
                self.assertEqual(self.desktop.visible_captions(), [P.TITLE], "no hand-over without 'Enter'")
                self.desktop.stop()

    def test_within_the_second_after_enter_the_guide_opens_beside_it(self):
        for name, place, screen, back in SIDE_TRIPS:
            with self.subTest(name):
                title = self.open_title()
                self.desktop.click_control(title, *P.ENTER)
                self.desktop.click_control(title, *place)
                self.only(P.FORM2, screen)
                # Form2 opened in front and may cover the button: bring the screen
                # forward by its title bar first, as a reader would.
                window = self.desktop.window(screen)["window"]
                self.desktop.click(window["left"] + 60, window["top"] + 10)
                self.desktop.wait_for(lambda: self.desktop.window(screen)["foreground"], what=f"{screen!r} in front")
                self.desktop.click_control(self.desktop.window(screen), *back)
                self.only(P.TITLE, P.FORM2)
                title = self.desktop.window(P.TITLE)
                self.assertEqual(visible_children(title), ["Coming soon...", ""],
                                 "the title art and 'Coming soon...' alone")
                shot = self.desktop.screenshot()
                ox, oy = origin(title)
                # Where "Exit." stood, the art shows.
                self.assertLess(shows_picture_at(shot, TITLE_ART, (ox + 2, oy + 2), [(20, 12), (60, 20)]), 12)
                self.desktop.stop()

    def test_enter_there_and_back_within_the_second_still_hands_over(self):
        title = self.open_title()
        self.desktop.click_control(title, *P.ENTER)
        entered = time.monotonic()
        self.desktop.click_control(title, *P.CREDITS)
        # One look between the clicks: each takes a few tenths of a second (more
        # under 64-bit Wine), and "Back" must come within the second.
        credits, = self.only(P.FORM12)
        self.desktop.click_control(credits, *P.BACK)
        self.assertLess(time.monotonic() - entered, 0.95, "'Back' came too late to be within the second")
        title = self.desktop.wait_for(lambda: self.desktop.find_window(P.TITLE), what="the title screen")
        self.assertEqual(sorted(visible_children(title)), sorted(["Coming soon...", "Credits.", "Exit.", ""]),
                         "back without 'Enter'")
        self.only(P.FORM2)

    def test_a_second_visit_shows_the_same_window_where_it_was_left(self):
        for name, place, screen, back in SIDE_TRIPS:
            with self.subTest(name):
                title = self.open_title()
                self.desktop.click_control(title, *place)
                first = self.only(screen) and self.desktop.window(screen)
                self.desktop.click_control(first, *back)
                self.only(P.TITLE)
                self.desktop.click_control(self.desktop.window(P.TITLE), *place)
                self.only(screen)
                second = self.desktop.window(screen)
                self.assertEqual(second["hwnd"], first["hwnd"], "the one window, not a second one")
                self.assertEqual(second["client"], first["client"])
                self.desktop.stop()

    def test_the_credits_look_the_same_when_shown_again_after_the_announcement(self):
        # Four clicks after the first visit, the credits list was once drawn
        # from memory that no longer held its text.
        title = self.open_title()
        self.desktop.click_control(title, *P.CREDITS)
        self.only(P.FORM12)
        first = settled_look(self.desktop, self.desktop.window(P.FORM12))
        self.desktop.click_control(self.desktop.window(P.FORM12), *P.BACK)
        self.only(P.TITLE)
        self.desktop.click_control(self.desktop.window(P.TITLE), *P.COMING_SOON)
        self.only(P.FORM13)
        self.desktop.click_control(self.desktop.window(P.FORM13), *P.CONTINUE)
        self.only(P.TITLE)
        self.desktop.click_control(self.desktop.window(P.TITLE), *P.CREDITS)
        self.only(P.FORM12)
        again = settled_look(self.desktop, self.desktop.window(P.FORM12))
        share = checks.differing_share(first, again)
        if share > checks.MOST_DIFFERING_SHARE:
            shots = self.desktop.work_dir / "screenshots"
            shots.mkdir(exist_ok=True)
            first.save(shots / "credits-first.png")
            again.save(shots / "credits-again.png")
            self.fail(f"{share:.1%} of the credits' pixels differ on the second visit; both looks are in {shots}")

    def test_the_announcement_shows_its_art_clipped_by_its_box(self):
        title = self.open_title()
        self.desktop.click_control(title, *P.COMING_SOON)
        self.only(P.FORM13)
        form13 = self.desktop.window(P.FORM13)
        shot = self.desktop.screenshot()
        left, top = control_origin(form13, P.FORM13_PICTURE)
        inner = (left + 2, top + 2)
        self.assertLess(shows_picture_at(shot, ANNOUNCEMENT, inner, [(10, 10), (250, 120), (490, 240)], size=8), 12)
        # The art is 512 wide but the inner area only 509: its last columns never show.
        self.assertGreater(shows_picture_at(shot, ANNOUNCEMENT, inner, [(510, 100)], size=2), 12)

    def test_clicks_on_the_texts_and_pictures_do_nothing(self):
        for name, place, screen, back in SIDE_TRIPS:
            with self.subTest(name):
                title = self.open_title()
                self.desktop.click_control(title, *place)
                self.only(screen)
                window = self.desktop.window(screen)
                ox, oy = origin(window)
                for x, y in ((20, 20), (100, 120), (30, window["client"]["height"] - 5)):
                    self.desktop.click(ox + x, oy + y)
                time.sleep(0.4)
                self.assertEqual(self.desktop.visible_captions(), [screen])
                self.desktop.stop()


if __name__ == "__main__":
    unittest.main()
