"""Resizing a framed screen moves and scales nothing: the controls keep their
stored places and sizes, and a smaller window cuts them off."""
import unittest

import harness
import places as P
from road import walk_to
from seen import asset, control_rect, shows_picture_at


class Resizing(harness.WineTestCase):
    def test_a_smaller_window_cuts_the_controls_off_and_moves_none(self):
        before = walk_to(self.desktop, P.FORM2)
        places = {c["text"] + c["class"]: c["rect_in_parent"] for c in before["children"]}
        outer = before["window"]
        # 120 pixels narrower and 100 lower: the picture box's right part and
        # the bottom of the screen fall outside.
        self.desktop.probe("resize", P.FORM2, outer["width"] - 120, outer["height"] - 100)
        after = self.desktop.wait_for(
            lambda: (w := self.desktop.window(P.FORM2)) and w["client"]["width"] == before["client"]["width"] - 120
            and w["client"]["height"] == before["client"]["height"] - 100 and w,
            what="Form2 120 pixels narrower and 100 lower")

        self.assertEqual({c["text"] + c["class"]: c["rect_in_parent"] for c in after["children"]}, places)

        # The picture is still drawn unscaled from its box's inner corner, up to
        # the window's new right edge.
        shot = self.desktop.screenshot()
        left, top, _, _ = control_rect(after, P.FORM2_PICTURE)
        inner = (left + 2, top + 2)
        client_right = after["client"]["left"] + after["client"]["width"]
        last_columns = client_right - 8 - inner[0]
        self.assertLess(shows_picture_at(shot, asset("dj_screenshot.jpg"), inner, [(last_columns, 100), (10, 10)],
                                         size=8), 12)


if __name__ == "__main__":
    unittest.main()
