"""Closing screens through their title bar: a closed screen is hidden, the
others stay, and the program ends, with status 0, once no screen is visible."""
import unittest

import harness
import places as P


class Closing(harness.WineTestCase):
    def test_closing_hides_and_the_last_close_ends_the_program(self):
        self.desktop.start()
        title = self.desktop.wait_for_window(P.TITLE)
        self.desktop.click_control(title, *P.ENTER)
        self.desktop.click_control(title, *P.CREDITS)
        self.desktop.wait_for(lambda: sorted(self.desktop.visible_captions()) == sorted([P.FORM2, P.FORM12]),
                              what="Form2 beside the credits")
        self.desktop.probe("close", P.FORM2)
        self.desktop.wait_for(lambda: self.desktop.visible_captions() == [P.FORM12], what="the credits alone")
        self.assertTrue(self.desktop.is_running(), "a screen is still visible, so the program runs on")
        self.desktop.probe("close", P.FORM12)
        self.assertEqual(self.desktop.wait_exit(5), 0)

    def test_closing_the_title_screen_within_the_second_after_enter(self):
        self.desktop.start()
        title = self.desktop.wait_for_window(P.TITLE)
        self.desktop.click_control(title, *P.ENTER)
        self.desktop.probe("close", P.TITLE)
        # With nothing left to see the program ends; the pending hand-over never comes.
        self.assertEqual(self.desktop.wait_exit(5), 0)


if __name__ == "__main__":
    unittest.main()
