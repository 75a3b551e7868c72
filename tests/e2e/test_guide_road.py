"""The ten guide screens on the real tavernix.exe under Wine: the road of one
reading, both orders of a move, the two reveals, the focus, the places and
the pictures' clipping."""
import time
import unittest

import harness
import places as P
from road import ROAD, walk_to
from seen import asset, child, client_rect, control_origin, control_rect, focus_of, origin, shows_picture_at
from twips import twips_to_pixels

PARTY = asset("party_screenshot.jpg")


def px(twips):
    return twips_to_pixels(twips)


class GuideRoad(harness.WineTestCase):
    def test_the_whole_road_and_the_closing_button(self):
        self.desktop.start()
        self.desktop.wait_for_window(P.TITLE)
        seen = []
        for screen, control, opens in ROAD:
            self.desktop.click_control(self.desktop.window(screen), *control)
            if screen != opens:
                window = self.desktop.wait_for(lambda: self.desktop.visible_captions() == [opens]
                                               and self.desktop.window(opens), what=f"{opens!r} alone")
                seen.append(opens)
                if opens in P.STORED_PLACES:
                    left, top, width, height = P.STORED_PLACES[opens]
                    self.assertEqual(client_rect(window), (px(left), px(top), px(width), px(height)), opens)
                else:
                    width, height = P.DEFAULT_PLACED_SIZES[opens]
                    self.assertEqual(client_rect(window)[2:], (px(width), px(height)), opens)
                    self.assertTrue(window["has_caption"] and window["sizable"], opens)
            else:
                time.sleep(0.3)
        self.assertEqual(seen, [P.FORM2, P.FORM3, P.FORM4, P.FORM5, P.FORM6, P.FORM7, P.FORM8, P.FORM9, P.FORM10,
                                P.FORM11])
        form11 = self.desktop.window(P.FORM11)
        self.desktop.click_control(form11, *P.A_BUTTON)
        self.desktop.wait_for(lambda: child(self.desktop.window(P.FORM11),
                                            "Thanks for reading the Restaurants Tavernix. ")["visible"],
                              what="the closing button")
        self.desktop.click_control(self.desktop.window(P.FORM11), *P.CLOSING_BUTTON)
        self.assertEqual(self.desktop.wait_exit(5), 0)

    def test_no_ends_the_program_and_so_does_the_strip_where_yes_and_no_overlap(self):
        for where in ("NO", "overlap"):
            with self.subTest(where=where):
                form3 = walk_to(self.desktop, P.FORM3)
                if where == "NO":
                    self.desktop.click_control(form3, *P.NO)
                else:
                    ox, oy = origin(form3)
                    self.desktop.click(ox + px(7800), oy + px(1800) + 16)  # the column both buttons cover
                self.assertEqual(self.desktop.wait_exit(5), 0)

    def test_show_then_hide_leaves_the_new_screen_in_front_and_the_old_one_hidden(self):
        for move in ("arrow", "picture"):
            with self.subTest(move=move):
                if move == "arrow":
                    old, new = P.FORM2, P.FORM3
                    self.desktop.click_control(walk_to(self.desktop, old), *P.ARROW)
                else:
                    old, new = P.FORM3, P.FORM4
                    self.desktop.click_control(walk_to(self.desktop, old), *P.FORM3_PICTURE)
                window = self.desktop.wait_for(lambda: self.desktop.visible_captions() == [new]
                                               and self.desktop.window(new), what=f"{new!r} alone")
                self.assertTrue(window["foreground"], f"{new!r} should be the active window")
                self.assertNotIn(old, self.desktop.visible_captions())
                self.desktop.stop()

    def test_the_chapter_caption_is_the_only_way_on_from_form6_anywhere_in_its_box(self):
        form6 = walk_to(self.desktop, P.FORM6)
        self.desktop.click_control(form6, *P.FORM6_PICTURE)
        for key in ("space", "Return", "Tab", "space"):
            self.desktop.key(key)
        time.sleep(0.5)
        self.assertEqual(self.desktop.visible_captions(), [P.FORM6], "nothing but the caption moves on")
        left, top, right, bottom = control_rect(form6, P.CHAPTER_CAPTION)
        self.desktop.click(right - 3, bottom - 3)  # beside the letters, inside the box
        self.desktop.wait_for(lambda: self.desktop.visible_captions() == [P.FORM7], what="Form7 alone")

    def test_form9_reveal(self):
        form9 = walk_to(self.desktop, P.FORM9)
        self.assertIsNone(next((c for c in form9["children"] if c["text"] == "Last step ...." and c["visible"]),
                              None))
        # Before the reveal a click where the hidden "Last step ...." lies reaches the wide button.
        self.desktop.click_control(form9, *P.LAST_STEP)
        form9 = self.desktop.wait_for(lambda: (w := self.desktop.window(P.FORM9))
                                      and child(w, "Last step ....")["visible"] and w, what="the reveal")
        self.assertFalse(child(form9, "We have fun, now let's get that bladder off...")["visible"])
        self.assertEqual(self.desktop.visible_captions(), [P.FORM9])
        # Afterwards the rest of the wide button's band is bare background.
        left, top, right, bottom = control_rect(form9, P.WIDE_BUTTON)
        self.desktop.click(left + 10, top + 10)
        time.sleep(0.4)
        self.assertEqual(self.desktop.visible_captions(), [P.FORM9])
        self.desktop.click_control(form9, *P.LAST_STEP)
        window = self.desktop.wait_for(lambda: self.desktop.visible_captions() == [P.FORM10]
                                       and self.desktop.window(P.FORM10), what="Form10 alone")
        self.assertTrue(window["foreground"])

    def test_form11_reveal_shows_the_party_over_the_bamboo_room(self):
        form11 = walk_to(self.desktop, P.FORM11)
        self.assertFalse(child(form11, "Thanks for reading the Restaurants Tavernix. ")["visible"])
        self.desktop.click_control(form11, *P.CLOSING_BUTTON)  # reaches "A button." beneath the hidden one
        form11 = self.desktop.wait_for(
            lambda: (w := self.desktop.window(P.FORM11))
            and child(w, "Thanks for reading the Restaurants Tavernix. ")["visible"] and w, what="the reveal")
        self.assertFalse(child(form11, "A button.")["visible"])
        shot = self.desktop.screenshot()
        inner = control_origin(form11, P.CLOSING_PICTURE)
        inner = (inner[0] + 2, inner[1] + 2)
        # The party covers the bamboo room and the place of the closing text.
        self.assertLess(shows_picture_at(shot, PARTY, inner, [(30, 30), (300, 200), (560, 360), (200, 365)]), 12)

    def test_the_closing_reveal_and_the_end_by_keyboard(self):
        form11 = walk_to(self.desktop, P.FORM11)
        self.assertEqual(focus_of(form11), ("TavernixPictureBox", ""))
        self.desktop.key("Tab")
        self.assertEqual(focus_of(self.desktop.window(P.FORM11)), ("Button", "A button."))
        self.desktop.key("space")
        form11 = self.desktop.wait_for(
            lambda: (w := self.desktop.window(P.FORM11))
            and child(w, "Thanks for reading the Restaurants Tavernix. ")["visible"] and w, what="the reveal")
        # "A button." hid itself while it had the focus: the focus went on to the
        # next that could take it then, the covered bamboo room; Tab then runs over
        # the closing picture to the closing button.
        self.assertEqual(focus_of(form11)[0], "TavernixPictureBox")
        self.assertEqual(form11["focus"]["rect"]["width"], px(P.BAMBOO_PICTURE[2]))
        self.desktop.key("Tab")
        focus = self.desktop.window(P.FORM11)["focus"]
        self.assertEqual((focus["class"], focus["rect"]["width"]), ("TavernixPictureBox", px(P.CLOSING_PICTURE[2])))
        self.desktop.key("Tab")
        self.assertEqual(focus_of(self.desktop.window(P.FORM11)),
                         ("Button", "Thanks for reading the Restaurants Tavernix. "))
        self.desktop.key("space")
        self.assertEqual(self.desktop.wait_exit(5), 0)

    def test_focus_starts_where_each_screen_says_and_keys_move_on(self):
        form2 = walk_to(self.desktop, P.FORM2)
        self.assertEqual(focus_of(form2), ("TavernixPictureBox", ""))
        self.desktop.key("space")  # the picture box answers no key
        time.sleep(0.3)
        self.assertEqual(self.desktop.visible_captions(), [P.FORM2])
        self.desktop.key("Tab")
        self.assertEqual(focus_of(self.desktop.window(P.FORM2)), ("Button", "-------->"))
        self.desktop.key("space")
        form3 = self.desktop.wait_for(lambda: self.desktop.find_window(P.FORM3), what="Form3")
        self.assertEqual(focus_of(form3), ("TavernixPictureBox", ""))
        self.desktop.key("Tab")
        self.assertEqual(focus_of(self.desktop.window(P.FORM3)), ("Button", "Yes"))
        self.desktop.key("Tab")
        self.assertEqual(focus_of(self.desktop.window(P.FORM3)), ("Button", "NO"))
        self.desktop.key("shift+Tab")
        self.desktop.key("Return")
        form4 = self.desktop.wait_for(lambda: self.desktop.find_window(P.FORM4), what="Form4")
        self.assertEqual(focus_of(form4), ("Button", "NEXT CHEAT..."))
        self.desktop.key("space")
        form5 = self.desktop.wait_for(lambda: self.desktop.find_window(P.FORM5), what="Form5")
        self.assertEqual(focus_of(form5), ("Button", "SHOULD WE START?"))
        self.desktop.key("Return")
        self.desktop.wait_for(lambda: self.desktop.visible_captions() == [P.FORM6], what="Form6 alone")

    def test_pictures_are_drawn_unscaled_from_the_inner_corner_and_clipped_by_their_box(self):
        form2 = walk_to(self.desktop, P.FORM2)
        dj = asset("dj_screenshot.jpg")
        shot = self.desktop.screenshot()
        left, top, right, bottom = control_rect(form2, P.FORM2_PICTURE)
        inner = (left + 2, top + 2)
        inner_w, inner_h = right - left - 4, bottom - top - 4
        self.assertEqual((inner_w, inner_h), (405, 325))
        # Just inside the inner area's right and bottom edges the image still shows...
        self.assertLess(shows_picture_at(shot, dj, inner, [(inner_w - 8, 100), (150, inner_h - 8), (10, 10)], size=8),
                        12)
        # ...and just beyond them lies the box's edge and then the screen, not the rest of the image.
        beyond = shows_picture_at(shot, dj, inner, [(inner_w + 4, 150)], size=4)
        self.assertGreater(beyond, 12, "the picture must be clipped at the box's inner edge")


if __name__ == "__main__":
    unittest.main()
