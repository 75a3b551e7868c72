"""Whether the shell gives a window a taskbar button and lists it in the
window switcher (Alt+Tab), by the shell's own rules applied to what the probe
reports of the window: its styles, its owner, its root owner and the popup of
that root owner that was active last."""


def has_taskbar_button(window):
    """A visible window gets a button if it asks for one (WS_EX_APPWINDOW), or
    if it is neither a tool window nor owned by another window."""
    if not window["visible"]:
        return False
    if window["appwindow"]:
        return True
    return not window["toolwindow"] and window["owner"] == 0


def in_window_switcher(window):
    """A visible window that is not a tool window (unless it asks to be an
    app window) is listed when, walking up to its root owner and back down the
    chain of last active popups, one comes back to the window itself; a
    visible root owner stands for its owned windows instead."""
    if not window["visible"] or (window["toolwindow"] and not window["appwindow"]):
        return False
    if window["root_owner"] in (0, window["hwnd"]):
        return True
    return not window["root_owner_visible"] and window["root_owner_last_active_popup"] == window["hwnd"]
