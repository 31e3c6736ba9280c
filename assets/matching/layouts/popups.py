"""The popups of a match and of a crush."""
from assets.kit import *
from assets.matching.art.scenes import BIG_HEART, HEART_FRAME


def shade(name, color, *opacities, **keys):
    """The screen stretches it to its own width."""
    fade = linear(*((color, opacity) for opacity in opacities))
    return sprite(name, picture(f"its_match_{name}.webp", Drawing(16, 520, rect(0, 0, 16, 520, fade))), **keys)


def floating_heart(name, side, color, at, rotation):
    return node(name, icon(None, "heart", side, color), size=side, at=at, rotation=rotation)


def match_title():
    under = {"font_size": LARGE, "color": WHITE, "size": (FULL, 52), "at": (MID, -20)}
    return label("titleLabel", "It's a match!", label("male", "He likes you too", **under),
                   label("female", "She likes you too", **under), font=BOLD, color=WHITE, font_size=92, size=(FULL - 96, 124),
                   at=(MID, MID + 494))


def match_buttons():
    """They follow the name down a tall screen, but not so far that a short one loses its bottom margin."""
    size = (520, 104)
    back = touch_area("backToMatchingButton", "backToMatching",
                      label(None, "Back to matching", font=BOLD, font_size=LARGE, color=WHITE, size=FILL), size=(520, 84))
    return node("chatNode",
                node("chatNowNode", button("chatNowButton", "chatNow", "Chat now", style="light", size=size, at=(MID, 190))),
                node("keepChatNode",
                     gem_button("keepChatButton", "keepChat", "Keep chat", "keepChatGemAmount", size=size, at=(MID, 268)),
                     button("loseChatButton", "loseChat", "Start over", style="light", size=size, at=(MID, 150))),
                menu("backToMatchingMenu", back, size=(FULL, 84), at=(MID, 50)),
                size=(FULL, 330), at=(MID, share(0.467) - 253), anchor="top")


layout("ItsAMatchMenu",
       node("rootNode",
            sprite("heartBig", BIG_HEART),
            shade("topOverlay", PEACH, 0.55, 0, at=(MID, FULL), anchor="top"),
            shade("bottomOverlay", NIGHT, 0, 0.55, at=(MID, 0), anchor="bottom"),
            node("particleNode"),
            node("avatarPlaceholder", sprite(None, HEART_FRAME, at=(MID, MID - 14)), size=560, at=(MID, MID + 100)),
            floating_heart("heartTop", 120, GOLD, (MID + 272, MID + 318), 18),
            floating_heart("heartBottom1", 104, WHITE, (MID - 250, MID - 76), -20),
            floating_heart("heartBottom2", 68, GOLD, (MID + 224, MID - 112), 14),
            match_title(),
            heading("nameLabel", color=WHITE, font_size=DISPLAY, size=(FULL - 96, 80), at=(MID, MID - 246)),
            match_buttons()))

WINDOW = (POPUP_WIDTH, 800)
MASKED, OVERHANG = (600, 797), 102  # The popup stretches this much of the mask over the window.
CORNER = POPUP_RADIUS

picture("crush_board_mask.webp", Drawing(MASKED[0], MASKED[1] + OVERHANG, group(
    [group(path(f"M0 0H{CORNER + 6}Q6 6 0 {CORNER + 6}Z", WHITE), at=(x, 0), scale=(side, 1)) for x, side in ((0, 1), (WINDOW[0], -1))],
    scale=(MASKED[0] / WINDOW[0], MASKED[1] / WINDOW[1]))))
CRUSH_SCRIM = picture("crush_scrim.webp", Drawing(POPUP_WIDTH, 340, rect(
    0, 0, POPUP_WIDTH, 340, linear((PLUM, 0), (PLUM, 0.6), (PLUM, 0.95)))))
ON_PICTURE = {"color": WHITE, "align": "left", "anchor": "bottom_left"}

layout("CrushPopupMenu",
       popup_frame("rootNode",
                   node(None, node("npcHolder"), sprite(None, CRUSH_SCRIM, at=(MID, 0), anchor="bottom"),
                        heading("npcNameLabel", "[NPCFullName]", size=(FULL - 88, 60), at=(44, 168), **ON_PICTURE),
                        label("npcDescriptionLabel", font_size=28, size=(FULL - 88, 132), at=(44, 32), **ON_PICTURE),
                        size=WINDOW, at=(MID, FULL), anchor="top"),
                   panel(None, radius=POPUP_RADIUS, outline=14),
                   heading("titleLabel", "[NPCShortName] has a crush on you!", size=(FULL - 72, 64), at=(MID, 212)),
                   secondary_button("keepSwipingButton", "keepSwipingClicked", "Keep swiping", size=(296, 96), at=(MID - 156, 92)),
                   primary_button("matchNowButton", "matchNowClicked", "Match now", size=(296, 96), at=(MID + 156, 92)),
                   height=1084))
