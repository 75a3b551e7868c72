"""The program's icon in the title bar of every framed screen."""
import unittest

import harness
import places as P

CYAN = (0, 255, 255)


class WindowIcon(harness.WineTestCase):
    def test_a_framed_screen_shows_the_white_window_with_the_cyan_title_bar(self):
        self.desktop.start()
        title = self.desktop.wait_for_window(P.TITLE)
        self.desktop.click_control(title, *P.CREDITS)
        credits = self.desktop.wait_for_window(P.FORM12)
        shot = self.desktop.screenshot()
        window, client = credits["window"], credits["client"]
        # The small icon sits at the left of the title bar, above the client area.
        box = (window["left"], window["top"], window["left"] + 30, client["top"])
        colours = [shot.getpixel((x, y)) for x in range(box[0], box[2]) for y in range(box[1], box[3])]
        cyan = sum(1 for c in colours if all(abs(a - b) <= 40 for a, b in zip(c, CYAN)))
        white = sum(1 for c in colours if min(c) >= 235)
        self.assertGreaterEqual(cyan, 6, "the icon's cyan title bar")
        self.assertGreaterEqual(white, 10, "the icon's white window")


if __name__ == "__main__":
    unittest.main()
