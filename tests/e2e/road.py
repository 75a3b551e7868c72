"""The road of one reading, step by step: which control of which screen a
reader clicks, and which screen opens then."""
import places as P

# (screen the click is on, the control's place in twips, the screen that opens)
ROAD = [
    (P.TITLE, P.ENTER, P.FORM2),
    (P.FORM2, P.ARROW, P.FORM3),
    (P.FORM3, P.YES, P.FORM4),
    (P.FORM4, P.NEXT_CHEAT, P.FORM5),
    (P.FORM5, P.SHOULD_WE_START, P.FORM6),
    (P.FORM6, P.CHAPTER_CAPTION, P.FORM7),
    (P.FORM7, P.OPEN_THE_GATE, P.FORM8),
    (P.FORM8, P.NEED_FUN, P.FORM9),
    (P.FORM9, P.WIDE_BUTTON, P.FORM9),  # the reveal: the screen stays
    (P.FORM9, P.LAST_STEP, P.FORM10),
    (P.FORM10, P.FINISHING_WORDS, P.FORM11),
]


def walk_to(desktop, caption, timeout=5):
    """Starts the program and walks the road until `caption` is shown; returns
    that window as the probe sees it."""
    desktop.start()
    window = desktop.wait_for_window(P.TITLE)
    if caption == P.TITLE:
        return window
    for screen, control, opens in ROAD:
        window = desktop.window(screen)
        desktop.click_control(window, *control)
        if screen == opens:  # a reveal: wait for its new button
            desktop.wait_for(lambda: any(c["visible"] and c["text"] == "Last step ...."
                                         for c in desktop.window(screen)["children"]), timeout,
                             what="the reveal")
        window = desktop.wait_for(lambda: desktop.visible_captions() == [opens] and desktop.window(opens),
                                  timeout, what=f"{opens!r} alone")
        if opens == caption and screen != opens:
            return window
    raise ValueError(f"{caption!r} is not on the road")
