"""Resizing a framed screen moves and scales nothing: the controls keep their
stored places and sizes, and a smaller window cuts them off."""
import unittest

import harness
import places as P
from road import walk_to


class Resizing(harness.WineTestCase):
    def shrink_by_keyboard(self, steps):
        # The window menu's Size command, as a keyboard user sizes a window:
        # the right border moves left, then the bottom border moves up.
        self.desktop.key("alt+space")
        self.desktop.key("s")
        self.desktop.key("Right")
        for _ in range(steps):
            self.desktop.key("Left")
        self.desktop.key("Down")
        for _ in range(steps):
            self.desktop.key("Up")
        self.desktop.key("Return")

    def test_a_smaller_window_cuts_the_controls_off_and_moves_none(self):
        before = walk_to(self.desktop, P.FORM2)
        places = {c["text"] + c["class"]: c["rect_in_parent"] for c in before["children"]}
        self.shrink_by_keyboard(20)
        after = self.desktop.wait_for(
            lambda: (w := self.desktop.window(P.FORM2)) and w["client"]["width"] < before["client"]["width"] and w,
            what="a narrower Form2")
        self.assertEqual({c["text"] + c["class"]: c["rect_in_parent"] for c in after["children"]}, places)
        picture = next(c for c in after["children"] if c["class"] == "TavernixPictureBox")
        self.assertGreater(picture["rect_in_parent"]["right"], after["client"]["width"],
                           "the picture box keeps its size and is cut off at the window's right edge")


if __name__ == "__main__":
    unittest.main()
