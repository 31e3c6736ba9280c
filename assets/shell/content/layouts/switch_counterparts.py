from assets.kit import *

PORTRAIT = (264, 320)
FRAME = 14


def portrait(index, x, frame_color):
    """The code scales the picture to the node's width; the frame covers the clip's square corners."""
    return node(f"npcNode_{index}",
                clip(None, sprite(f"npcPicture_{index}", at=(MID, FULL), anchor="top")),
                panel(None, color=frame_color, radius=RADIUS, outline=FRAME, size=FULL + 2 * (FRAME - 4)),
                size=PORTRAIT, at=(x, FULL - 310))


layout("SwitchCounterpartsPopup",
       popup_frame("rootNode",
                   node("titleNode", heading(None, "Switch your match?", size=FILL), at=(MID, FULL - 76),
                        size=(FULL - 2 * MARGIN, 64)),
                   portrait(0, MID - 160, CREAM_LINE),
                   portrait(1, MID + 160, CORAL),
                   node("switchArrow", disc(None, 108, color=CREAM), disc(None, 92), icon(None, "right", 52),
                        at=(MID, FULL - 310), size=108),
                   body_text("descriptionLabel",
                             "[NPCFullName1] and [NPCFullName2] share the same story! Switch whenever you like, and "
                             "your progress comes with you.", height=170, at=(MID, 350)),
                   primary_button("switchButton", "switchButtonClicked", "Switch", at=(MID, 200)),
                   secondary_button("cancelButton", "cancelButtonClicked", "Not now", at=(MID, 88)),
                   height=930))
