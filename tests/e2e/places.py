"""Where things are, as the screens store them: client places on the desktop
and control places in twips (left, top, width, height). Written down here
independently of the program's own tables, so that a wrong table shows."""

# Screens that open at their stored place: caption -> client area in twips.
STORED_PLACES = {
    "Welcome to Tavernix": (3975, 1320, 7395, 7440),
    "Tavernix....": (4035, 1485, 6420, 7830),
    "Get those sims coming...": (3855, 1290, 9465, 8505),
    "The last sim went home in 8.00 AM ": (3090, 1665, 10440, 7920),
    "Sorry but where is the bathroom ?": (3285, 1665, 10335, 8490),
}

# Screens that open where Windows puts new windows: caption -> client size.
DEFAULT_PLACED_SIZES = {
    "More money More money More money": (10860, 8670),
    "The Sims": (9315, 7020),
    "Shown in the picture is the old dancing floor": (9030, 6795),
    "Velvetlanes... the wonderland of night clubs": (10290, 7650),
    "Late night.... more like morning... the club is closed": (9315, 7980),
    "ROCK ROCK DANCE DANCE THAT BODY !": (9060, 7425),
    "Credits.": (4260, 3045),
    "Form13": (7710, 9090),
}

TITLE = "Welcome to Tavernix"
FORM2 = "Tavernix...."
FORM3 = "Get those sims coming..."
FORM4 = "More money More money More money"
FORM5 = "The Sims"
FORM6 = "Shown in the picture is the old dancing floor"
FORM7 = "Velvetlanes... the wonderland of night clubs"
FORM8 = "The last sim went home in 8.00 AM "
FORM9 = "Sorry but where is the bathroom ?"
FORM10 = "Late night.... more like morning... the club is closed"
FORM11 = "ROCK ROCK DANCE DANCE THAT BODY !"
FORM12 = "Credits."
FORM13 = "Form13"

# Controls, by screen caption and a name for the test.
ENTER = (1680, 6120, 3495, 855)
EXIT = (120, 120, 1215, 495)
CREDITS = (1320, 120, 1215, 495)
COMING_SOON = (2520, 120, 1215, 495)
TITLE_PICTURE = (0, 0, 7455, 7455)
TITLE_LABELS = (3120, 3480, 1215, 495)

ARROW = (2280, 7200, 1215, 495)
FORM2_PICTURE = (120, 1920, 6135, 4935)
FORM2_HEADLINE = (120, 360, 6255, 1575)

YES = (7200, 1800, 615, 495)
NO = (7800, 1800, 615, 495)
FORM3_PICTURE = (120, 2400, 9015, 6015)
FORM3_WELCOME = (120, 120, 8895, 2295)

NEXT_CHEAT = (1320, 5880, 8175, 2175)
FORM4_PICTURE = (7680, 2640, 3015, 2295)
SHOULD_WE_START = (1800, 6120, 4695, 735)
FORM5_PICTURE = (1560, 4200, 6015, 1815)
FORM6_PICTURE = (0, 0, 9015, 6015)
CHAPTER_CAPTION = (120, 6120, 8775, 495)
OPEN_THE_GATE = (360, 6480, 9135, 975)
FORM7_PICTURE = (0, 1800, 6615, 3255)
NEED_FUN = (1440, 1440, 7095, 975)
FORM8_PICTURE = (720, 2640, 8895, 5055)
WIDE_BUTTON = (360, 1200, 9735, 975)
LAST_STEP = (3000, 1320, 4215, 735)
FORM9_PICTURE = (720, 2280, 8895, 6015)
FINISHING_WORDS = (480, 1320, 8175, 495)
FORM10_PICTURE = (240, 1920, 9015, 6015)
A_BUTTON = (1800, 6240, 4935, 1095)
CLOSING_BUTTON = A_BUTTON
BAMBOO_PICTURE = (0, 0, 7935, 5295)
CLOSING_PICTURE = (0, 0, 9015, 6015)
CLOSING_TEXT = (0, 5400, 7935, 495)
BACK = (1200, 600, 1215, 375)
CONTINUE = (6000, 6360, 1215, 495)
FORM13_PICTURE = (0, 0, 7695, 3975)
