"""The forms layer's contract (tests/contract) on the real layer over the
window system: forms_contract.exe runs every case of the same table that the
unit tests run on the in-memory twin, and asks the window system what a user
then sees."""
import unittest

import harness


class FormsContract(harness.WineTestCase):
    def test_the_window_system_layer_keeps_every_case(self):
        answer = self.desktop.run_tool("forms_contract.exe")
        cases = answer["cases"]
        self.assertTrue(cases, "the contract ran no case")
        broken = [f"{case['what']}: {case['detail']}" for case in cases if not case["passed"]]
        self.assertEqual(broken, [], "cases the window system layer breaks:\n  " + "\n  ".join(broken))


if __name__ == "__main__":
    unittest.main()
