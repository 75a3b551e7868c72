"""Where the labels' lines start, laid out by the program's own code with the
fonts that Wine really draws with (tools/win32/label_layout). Runs of spaces
that must start a phrase on a new line do so in the font we draw with."""
import unittest

import harness
from twips import twips_to_pixels

FIXED_PITCH_STAND_INS = {"Courier New", "DejaVu Sans Mono", "Liberation Mono", "Courier"}


class LineStarts(harness.WineTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        answer = cls.desktop.run_tool("label_layout.exe")
        cls.labels = {(entry["screen"], entry["label"]): entry for entry in answer["labels"]}

    def label(self, screen, name):
        return self.labels[(screen, name)]

    def assert_fits(self, entry, lines=None):
        """Every line within the label's width, and (the first `lines`) within its height."""
        for line, width in zip(entry["lines"], entry["widths"]):
            self.assertLessEqual(width, entry["width"], line)
        shown = len(entry["lines"]) if lines is None else lines
        self.assertLessEqual((shown - 1) * entry["line_height"] + entry["ascent"], entry["height"],
                             f"{entry['screen']}.{entry['label']}: {shown} lines do not fit in {entry['height']} px")

    def test_the_headline_sets_its_three_phrases_one_under_another(self):
        entry = self.label("Form2", "Label1")
        self.assertEqual(entry["lines"], ["The Tavernix ...", "Running a restaurant...", "running it good......"])
        self.assert_fits(entry)

    def test_each_credit_begins_a_new_line_and_the_list_fits_its_label(self):
        entry = self.label("Form12", "Label2")
        self.assertEqual(entry["lines"], [
            "Main development : Vaskel", "Producer : Pelloria.", "Public work : Tobrey and Casswin.",
            "Site support : Casswin.", "Beta manager : Drummel.", "And the Ambervale beta group.",
        ])
        self.assert_fits(entry)

    def test_the_party_advice_starts_its_second_part_on_a_new_line(self):
        entry = self.label("Form7", "Label1")
        starts = [line for line in entry["lines"] if line.startswith("Start the day")]
        self.assertEqual(len(starts), 1, entry["lines"])
        self.assert_fits(entry)

    def test_the_closing_question_shows_left_of_yes_and_no(self):
        entry = self.label("Form3", "Label1")
        last = entry["lines"][-1]
        self.assertTrue(last.endswith("Should we start ?"), entry["lines"])
        # "Yes" begins at 7200 twips, the label at 120.
        self.assertLess(entry["widths"][-1], twips_to_pixels(7200 - 120))
        self.assert_fits(entry)

    def test_long_texts_fit_their_labels(self):
        # Texts that fill their label: every line that is drawn lies within it.
        for key in [("Form4", "Label2"), ("Form4", "Label4"), ("Form5", "Label1"), ("Form5", "Label3"),
                    ("Form7", "Label2"), ("Form8", "Label1"), ("Form9", "Label1"), ("Form9", "Label2"),
                    ("Form10", "Label2"), ("Form11", "Label1"), ("Form13", "Label1")]:
            with self.subTest(label=key):
                self.assert_fits(self.label(*key))

    def test_the_money_heading_shows_both_its_lines_whole(self):
        # "Rod" 24 points in a label 65 pixels high: room for two lines as tall
        # as the em (32 pixels), and no more.
        entry = self.label("Form4", "Label3")
        self.assertEqual(entry["lines"], ["MORE MONEY MORE", "MONEY MORE MONEY:"])
        self.assertLessEqual(len(entry["lines"]) * entry["line_height"], entry["height"],
                             f"lines of {entry['line_height']} px in {entry['face']}")

    def test_rod_is_drawn_in_a_fixed_pitch_face(self):
        for key in [("Form2", "Label1"), ("Form3", "Label1"), ("Form6", "Label1"), ("Form12", "Label1")]:
            entry = self.label(*key)
            with self.subTest(label=key):
                self.assertTrue(entry["face"] == "Rod" or entry["face"] in FIXED_PITCH_STAND_INS, entry["face"])
                self.assertTrue(entry["fixed_pitch"])


if __name__ == "__main__":
    unittest.main()
