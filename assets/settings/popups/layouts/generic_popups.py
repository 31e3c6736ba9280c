from assets.kit import *

# A popup that asks for a line of text shows the well, and puts its field where the description is.
generic_popup("SmallGenericPopup", panel("fieldWell", color=BLUSH, outline=0, radius=20, size=(FULL - 3 * MARGIN, 96),
                                         at=(MID, MID + 24), visible=False))

# With an icon, which rides on the card's top edge, the code moves the title to the middle of "textNode" and the
# description 100 below that. The title's label is drawn above its node so that both then fill the card.
TITLE_LIFT = 68

layout("LargeGenericPopup",
       popup_frame("rootNode",
                   node("iconNode", size=(320, 250), at=(MID, FULL + 12)),
                   node("titleNode", heading("titleLabel", size=(FULL - 3 * MARGIN, 72), at=(MID, MID + TITLE_LIFT)),
                        size=(FULL, 84), at=(MID, FULL - 80 - TITLE_LIFT)),
                   node("textNode",
                        node("descriptionNode", body_text("descriptionLabel", height=320), size=(FULL, 240),
                             at=(MID, 170)),
                        size=(FULL, 440), at=(MID, 160), anchor="bottom"),
                   dialog_buttons(), height=620))
