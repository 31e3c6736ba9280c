"""The screens behind which a chapter or a date is downloaded."""
from assets.kit import *

SPINNER = picture("story_spinner.webp", Drawing(84, 84, circle(42, 42, 36, "none", stroke=PLUM_LINE, stroke_width=8),
                                                stroke("M42 6a36 36 0 0 1 36 36", CORAL, 8)))

layout("StoryLoadingMenu", node(
    "rootNode", backdrop(None),
    sprite("avatarImage", picture("story_loading_blank.webp", Drawing(8, 8)), at=(MID, FULL), anchor="top", scale=1.2),
    node("availableFooterHeight", size=(FULL, FULL - 1000), at=(MID, 0), anchor="bottom"),
    node("footer", panel(None, color=PLUM, radius=POPUP_RADIUS, size=(FULL, FULL + 80), at=(MID, FULL), anchor="top"),
         node("footerContent", heading("nameLabel", color=WHITE, font_size=DISPLAY, size=(FULL - 96, 80), at=(MID, FULL - 100)),
              sprite("loaderBottom", SPINNER, at=(MID, 90)), size=(FULL, 320), at=(MID, FULL), anchor="top"),
         size=(FULL, 520), at=(MID, 0), anchor="bottom")))

layout("DateLoadingMenu", node(
    "rootNode", backdrop("background", top=VIOLET, bottom=PLUM),
    heading("readyLabel", "Get ready!", color=WHITE, font_size=84, size=(FULL - 96, 120), at=(MID, MID + 200)),
    [heart_icon(f"sprite_{k}", side, at=(MID + 170 * (k - 1), MID), rotation=14 * (k - 1)) for k, side in enumerate((110, 160, 110))],
    node("loadingNode", sprite("loaderTop", SPINNER), size=84, at=(MID, MID - 220))))

translations("es", {"texts": {"Get ready!": "¡Prepárate!"}})
