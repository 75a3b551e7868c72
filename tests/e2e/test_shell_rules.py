"""The shell's rules for taskbar buttons and the window switcher, on made-up
windows shaped as the probe reports them. Needs no Wine."""
import unittest

import shell_rules


def window(hwnd=10, owner=0, root_owner=None, root_owner_visible=False, last_active=None, toolwindow=False,
           appwindow=False, visible=True):
    return {"hwnd": hwnd, "owner": owner, "root_owner": hwnd if root_owner is None else root_owner,
            "root_owner_visible": root_owner_visible, "root_owner_last_active_popup": last_active or hwnd,
            "toolwindow": toolwindow, "appwindow": appwindow, "visible": visible}


class ShellRules(unittest.TestCase):
    def test_taskbar_and_switcher_for_each_kind_of_window(self):
        cases = [
            ("a plain framed screen", window(), True, True),
            ("a tool window", window(toolwindow=True), False, False),
            ("owned by a hidden window, last active", window(owner=5, root_owner=5, last_active=10), False, True),
            ("owned by a hidden window, another popup active last",
             window(owner=5, root_owner=5, last_active=11), False, False),
            ("owned by a visible window", window(owner=5, root_owner=5, root_owner_visible=True), False, False),
            ("an app window, even owned", window(owner=5, root_owner=5, appwindow=True), True, True),
            ("a hidden window", window(visible=False), False, False),
        ]
        for what, w, taskbar, switcher in cases:
            with self.subTest(what):
                self.assertEqual(shell_rules.has_taskbar_button(w), taskbar)
                self.assertEqual(shell_rules.in_window_switcher(w), switcher)


if __name__ == "__main__":
    unittest.main()
