"""The card of a story hint. The game fills in its title, colour, text and icon."""
from assets.engagement.art.marks import HINT_ICONS
from assets.kit import *

CARD = (SCREEN_WIDTH - 2 * MARGIN, 180)

layout("OnboardingHintMenu", node(
    "rootNode",
    shadow(), panel(None, color=PLUM_RAISED, radius=POPUP_RADIUS),
    sprite("icon", HINT_ICONS["special_choice"], at=(MARGIN + 48, MID)),
    label("title", "", font=BOLD, font_size=LARGE, color=WHITE, align="left", size=(FULL - 200, 48), at=(160, FULL - 50),
          anchor="left"),
    label("description", "", font_size=SMALL, color=LILAC, align="left", valign="top", size=(FULL - 200, 96),
          at=(160, FULL - 82), anchor="top_left"),
    size=CARD, at=(MID, FULL - 250), anchor="top"))
