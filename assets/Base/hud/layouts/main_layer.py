"""The areas of the main screen, from the back to the front."""
from assets.kit import *

HEADER = {"size": (FULL, HEADER_HEIGHT), "at": (MID, FULL), "anchor": "top"}
FROM_BOTTOM = {"at": (MID, 0), "anchor": "bottom"}


def loading_wheel():
    diamonds = [gem_icon(f"diamond_{i}", 56, at=(MID + (i - 1) * 76, MID)) for i in range(3)]
    return node("loadingWheel", panel(None, color=NIGHT, opacity=220, radius=POPUP_RADIUS, size=(300, 140)), diamonds,
                visible=False)


layout("MainLayer",
       node("storyNode", at=(0, 0), anchor="bottom_left"),
       node("popup_with_footer", size=(FULL, FULL - HEADER_HEIGHT - FOOTER_HEIGHT), at=(MID, FOOTER_HEIGHT),
            anchor="bottom"),
       node("footer", size=(FULL, FOOTER_HEIGHT), **FROM_BOTTOM),
       backdrop("background", visible=False),
       node("FTUENode"),
       node("popup_without_footer", size=(FULL, FULL - HEADER_HEIGHT), **FROM_BOTTOM),
       node("header_center", **HEADER),
       node("popup_full_screen"),
       node("header_buttons", **HEADER),
       node("popup_over_header"),
       node("hintNode"),
       node("gameNotification"),
       node("npcNotificationMainMenu"),
       node("npcNotificationTexting"),
       loading_wheel(),
       node("filterNode", at=(0, 0), anchor="bottom_left"))
