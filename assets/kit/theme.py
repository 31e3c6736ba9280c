"""The look of the game. Lengths are design points, on a screen 750 wide."""

# Grounds.
NIGHT = "#1C0E2C"
PLUM = "#2B1740"
PLUM_RAISED = "#3E2459"  # A card or a bar on plum.
PLUM_LINE = "#57397A"
CREAM = "#FFF7F4"
BLUSH = "#FBE7E6"  # A well or a row on cream.
CREAM_LINE = "#EBD5DA"
WHITE = "#FFFFFF"
BLACK = "#000000"

# Accents: coral acts, teal is gems, gold is premium.
CORAL = "#FF5A79"
TEAL = "#19B8B0"
GOLD = "#FFC247"
VIOLET = "#8B5CF6"
PEACH = "#FF9A76"
SKY = "#5AA9FF"
GREEN = "#3DD68C"
DISABLED = "#B9ADC4"

# Text.
INK = PLUM  # On cream.
INK_SOFT = "#75628A"
LILAC = "#C9B8E0"  # Quiet text on plum.

REGULAR = "NotoSans-Regular"
BOLD = "NotoSans-Bold"
ITALIC = "NotoSans-Italic"

SMALL = 26
BODY = 30
LARGE = 34
HEADING = 42
DISPLAY = 56

SCREEN_WIDTH = 750
MARGIN = 32
GAP = 16
RADIUS = 24
POPUP_RADIUS = 40
POPUP_WIDTH = SCREEN_WIDTH - 2 * MARGIN
BUTTON_SIZE = (440, 96)


def one_line(font_size):
    """The height of a label that holds one line of that size: a longer text shrinks on it rather than wrapping."""
    return round(font_size * 1.6)
