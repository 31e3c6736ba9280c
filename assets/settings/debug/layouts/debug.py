"""The developers' screens. Nothing in the game opens them, and they stay in English."""
from assets.kit import *

SWITCH = (POPUP_WIDTH - 2 * MARGIN - 40, 80)
# Two buttons to a row, with a gap between them, inside the switches' width.
HALF = ((SWITCH[0] - GAP) / 2, 84)
LEFT = MARGIN + 20 + HALF[0] / 2
RIGHT = FULL - LEFT


def caption(name, text, font_size=BODY, color=WHITE):
    return label(name, text, font=BOLD, font_size=font_size, color=color, at=(MID, MID + 3),
                 size=(FULL - 24, FULL - 12))


def dark_button(name, selector, text=None, *children, size=HALF, **keys):
    return button(name, selector, None, text is not None and caption(None, text), *children, style="dark", size=size,
                  **keys)


def switch(stem, y):
    """Plum while its label is white; shown selected, its label takes a colour that reads on blush."""
    return image_button(f"{stem}Button", f"{stem}Clicked", button_pictures(SWITCH, PLUM_RAISED)["normal"],
                        caption(f"{stem}Label", ""), selected=button_pictures(SWITCH, BLUSH)["normal"],
                        size=SWITCH, at=(MID, FULL - y))


layout("DebugButton", node(
    "menu",
    menu(None, icon_button("genericDebugButton", "openGenericDebugMenu", "gear", side=88, ground=VIOLET,
                           at=(MID, FULL - 44)),
         icon_button("contextualDebugButton", "openContextualDebugMenu", "search", side=88, ground=TEAL, at=(MID, 44)),
         size=FILL),
    size=(88, 196), at=(0, 0), anchor="bottom_left"))

layout("GenericDebugMenu", popup_frame(
    "rootNode",
    label("abTestGroupText", "", font_size=SMALL, color=INK_SOFT, at=(MID, FULL - 140), size=(FULL - 96, 36)),
    label("adSegmentText", "", font_size=SMALL, color=INK_SOFT, at=(MID, FULL - 180), size=(FULL - 96, 36)),
    panel(None, label("amountLabel", "100", font=BOLD, font_size=LARGE, color=INK, size=(FULL - 32, FULL)),
          color=BLUSH, radius=22, size=HALF, at=(LEFT, FULL - 266)),
    button("gemBtn", "gemBtnClicked", "Set gems", style="gem", size=HALF, font_size=BODY, at=(RIGHT, FULL - 266)),
    menu(None,
         dark_button("resetSaveGameButton", "resetSaveGameClicked", "Reset save", at=(LEFT, FULL - 370)),
         dark_button("reloadGameButton", "reloadGameClicked", "Reload", at=(RIGHT, FULL - 370)),
         dark_button("showVideoButton", "showVideoClicked", "Show video", at=(LEFT, FULL - 470)),
         dark_button("showInterstitialButton", "showInterstitialClicked", "Show interstitial", at=(RIGHT, FULL - 470)),
         [switch(stem, 572 + 96 * i) for i, stem in enumerate(
             ("toggleVideo", "toggleInterstitial", "toggleShowRequestRejected", "toggleReloadGameIfQRSRejects"))],
         [button(f"speed{name}Button", f"setAnimationSpeedTo{name}", text, style="secondary", size=(130, 76),
                 font_size=BODY, at=(MID + (i - 1.5) * 142, 70))
          for i, (name, text) in enumerate((("Slow", "0.5x"), ("Normal", "1x"), ("Faster", "1.5x"),
                                            ("Fastest", "3x")))]),
    label(None, "Animation speed", font_size=BODY, color=INK_SOFT, align="right", anchor="right",
          at=(MID + 60, 150), size=(300, 44)),
    label("animationSpeedUpValue", "", font=BOLD, font_size=BODY, color=INK, align="left", anchor="left",
          at=(MID + 76, 150), size=(120, 44)),
    title="Debug", close="closeClicked", height=1150))

GIFT_ROWS = [("inviteAnNPCBackOnline", "Invite back online"), ("reduceTimeForBatch", "Reduce batch time"),
             ("freePremiumChoice", "Premium choice"), ("freeOutfitDate", "Date outfit"), ("freeImage", "Image"),
             ("freeVideo", "Video"), ("freeAudio", "Audio"), ("endDateGift", None)]
FRAGMENT_ROWS = [("freeImageFragment", "Image fragment"), ("freeVideoFragment", "Video fragment"),
                 ("freeAudioFragment", "Audio fragment"), ("freePremiumChoiceFragment", "Choice fragment"),
                 ("freeOutfitDateFragment", "Outfit fragment")]


def gift_row(index, stem, text):
    column, row = index % 2, index // 2
    at = (MID + (column - 0.5) * 300, FULL - 350 - row * 90)
    label_name = "endDateLabel" if stem == "endDateGift" else f"{stem}Label"
    return dark_button(f"{stem}Button", f"{stem}Clicked", None, caption(label_name, text or "End date gift", SMALL),
                       size=(284, 78), at=at)


layout("FanGiftDebugMenu", popup_frame(
    "rootNode",
    label("giftTypeLabel", "Pick a gift", font=BOLD, font_size=LARGE, color=INK, at=(MID, FULL - 150),
          size=(FULL - 96, 48)),
    menu(None,
         icon_button("reduceButton", "reduceGifts", "minus", side=80, ground=BLUSH, ink=INK,
                     at=(MID - 200, FULL - 250)),
         icon_button("increaseButton", "increaseGifts", "plus", side=80, ground=BLUSH, ink=INK,
                      at=(MID + 40, FULL - 250)),
         button("editButton", "editGifts", "Save", style="gem", size=(170, 80), font_size=BODY,
                at=(MID + 205, FULL - 250)),
         [gift_row(i, stem, text) for i, (stem, text) in enumerate(GIFT_ROWS + FRAGMENT_ROWS)]),
    label("giftPointsAmount", "0", font=BOLD, font_size=HEADING, color=INK, at=(MID - 80, FULL - 250),
          size=(140, 60)),
    title="Fan gifts", close="closeClicked", height=980))


def field(name, placeholder, y):
    return panel(None, label(name, placeholder, font_size=BODY, color=INK_SOFT, size=(FULL - 32, FULL)),
                 color=BLUSH, radius=22, size=(FULL - 2 * MARGIN - 40, 84), at=(MID, y))


layout("DebugModifyNotePopup", popup_frame(
    "rootNode",
    field("noteNameLabel", "Note", 330), field("noteValueLabel", "Value (empty removes it)", 220),
    primary_button("saveButton", "saveClicked", "Save", at=(MID, 90)),
    title="Edit a note", close="closeClicked", height=520))
