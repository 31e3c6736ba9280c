"""The screen that sells the match with a premium NPC, or gems in its place."""
from assets.kit import *
from assets.npcs.layouts.profile_card import trait_button
from assets.store.art.gems import heap_picture

PICTURE = (520, 620)
PICTURE_PLACE = (MID, MID + 270)
TRAIT_ROW = {"size": (FULL - 2 * MARGIN, 190), "at": (MID, MID - 296)}
HALO = picture("premium_rays.webp", rays(900, GOLD))


def slot(i):
    return (FULL * (0.18 + 0.32 * i), MID)


def buy_button(stem):
    return button(f"{stem}BuyButton", "packageClicked", "", style="premium", label_name=f"{stem}BuyLabel", size=(520, 104),
                  at=(MID, MID - 482))


def npc_offer():
    frame = node(None, panel(None, color=GOLD, radius=POPUP_RADIUS, outline=16, size=FULL + 24),
                 badge(None, "Premium", color=GOLD, text_color=INK, size=(200, 52), at=(MID, -4)), size=PICTURE, at=PICTURE_PLACE)
    traits = [node(f"trait_{i}", trait_button(i, color=WHITE), size=190, at=slot(i)) for i in range(3)]
    return [clip(None, sprite("npcImage", scale=PICTURE[0] / 686, at=(MID, FULL), anchor="top"), size=PICTURE, at=PICTURE_PLACE),
            node("traitsBackNode", [panel(f"traitBack_{i}", color=PLUM_RAISED, size=(204, 200), at=slot(i)) for i in range(3)],
                 **TRAIT_ROW),
            node("npcFrontNode", frame, node(None, traits, **TRAIT_ROW),
                 heading("npcName", color=WHITE, font_size=50, size=(FULL - 96, 68), at=(MID, MID - 108)),
                 label(None, "is looking for somebody who is", color=LILAC, size=(FULL - 96, 44), at=(MID, MID - 162)),
                 buy_button("npc"))]


def gem_offer():
    return [node("gemsBackground", disc(None, 480, color=PLUM_RAISED), at=PICTURE_PLACE),
            node("gemsFrontNode", sprite("gemsPackageImage", heap_picture(3, 380), at=PICTURE_PLACE),
                 price_row(None, "gemsAmount", color=WHITE, font_size=DISPLAY, at=(MID - 30, MID - 60)),
                 body_text(None, "Stock up on gems for the moments that matter.", color=LILAC, size=(460, 130), at=(MID, MID - 200)),
                 buy_button("gems"))]


layout("BuyPremiumNPCMenu", node(
    "rootNode", backdrop(None), sprite(None, HALO, at=PICTURE_PLACE, opacity=150), npc_offer(), gem_offer(),
    touch_area("backToMatchingButton", "backToMatching", label(None, "Back to matching", font=BOLD, color=LILAC, size=FILL),
               size=(520, 80), at=(MID, MID - 596)),
    sprite("whiteBackground", color=NIGHT, size=(FULL, 1), at=(MID, 0), anchor="bottom")))
