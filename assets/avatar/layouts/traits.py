"""A trait in a grid, and in its popup."""
from assets.avatar.personality import FALLBACK_TRAIT, TRAIT_SIDE
from assets.kit import *

ICON, BADGE, CHOSEN_MARK = 234, 123, 555
ICON_PLACE = (MID, FULL - 78)

picture("trait_shine_mask_small.webp", Drawing(TRAIT_SIDE, TRAIT_SIDE, circle(64, 64, 63, WHITE)))
picture("trait_shine_small.webp",
        Drawing(70, TRAIT_SIDE, polygon([(40, 0), (70, 0), (30, TRAIT_SIDE), (0, TRAIT_SIDE)], WHITE, opacity=0.55)))

chosen = picture("trait_chosen.webp", Drawing(160, 160, circle(80, 80, 76, "none", stroke=CORAL, stroke_width=8),
                                              circle(132, 132, 27, WHITE), circle(132, 132, 22, CORAL),
                                              glyph("check", 132, 132, 26)))

layout("TraitCell",
       menu(None, touch_area("traitCell", None,
                             disc(None, 138, color=WHITE, at=ICON_PLACE),  # A picked icon fades, and so turns pale.
                             # The badge sits off the icon's corner, clear of the ring of a chosen trait, and
                             # stays bright when a chosen icon fades.
                             sprite(None, f"{FALLBACK_TRAIT}_image.webp",
                                    sprite(None, news_dot(), at=(FULL + 4, FULL + 4), tag=BADGE, visible=False),
                                    at=ICON_PLACE, scale=1.1, tag=ICON, cascadeOpacity=False),
                             sprite(None, chosen, at=ICON_PLACE, tag=CHOSEN_MARK, visible=False),
                             label("traitName", font=BOLD, font_size=SMALL, color=WHITE, size=(FULL, 38), at=(MID, 18)),
                             size=(200, 200), anchor="top")))

layout("TraitInfoPopup",
       popup_frame("rootNode",
                   sprite(None, picture("trait_rays.webp", rays(420, GOLD)), at=(MID, FULL - 210)),
                   sprite("traitImage", f"{FALLBACK_TRAIT}_image_big.webp", at=(MID, FULL - 210)),
                   heading("traitName", size=(FULL - 3 * MARGIN, 64), at=(MID, 190)),
                   body_text("traitDescription", height=96, at=(MID, 100)),
                   width=580, height=620))

# The profile's page of traits: the three chosen ones above a grid of all.

SLOT = (208, 250)
SLOTS_CARD = (SCREEN_WIDTH - 2 * MARGIN, 300)
BANNER = (SLOTS_CARD[0] - 60, 124)  # Only its lower half comes out from under the card.
COUNT_Y = FULL - MARGIN - SLOTS_CARD[1] - BANNER[1] / 2 - 44
GRID_TOP = SLOTS_CARD[1] + BANNER[1] / 2 + 120


def corner_mark(name, glyph_name, ground, **keys):
    """A round mark on a slot's icon. It is a plain node, so that the code can bounce it from a scale of 1."""
    return node(name, disc(None, 56, icon(None, glyph_name, 30), color=ground), size=56, at=(MID + 58, FULL - 52),
                **keys)


def slot(index):
    return touch_area(f"editTraitButton_{index}", "editTrait",
                      disc(None, 156, color=PLUM, at=(MID, FULL - 96)),
                      sprite(f"traitImage_{index}", f"{FALLBACK_TRAIT}_image.webp", at=(MID, FULL - 96)),
                      corner_mark(f"editTraitPlus_{index}", "pencil", CORAL),
                      corner_mark(f"cancelBackground_{index}", "close", INK_SOFT, scale=0),
                      label(f"traitName_{index}", "Pick one", font=BOLD, font_size=SMALL, color=WHITE,
                            size=(SLOT[0] - 8, 44), at=(MID, 42)),
                      size=SLOT, at=(MID + (index - 1) * (SLOT[0] + 10), MID), tag=index)


slots_card = node("slotsCard", shadow(), panel(None, color=PLUM_RAISED, radius=POPUP_RADIUS),
                  menu(None, [slot(index) for index in range(3)]),
                  size=SLOTS_CARD, at=(MID, FULL - MARGIN), anchor="top")
# The code slides the banner between resting wholly under the card and showing its lower half below it. Only the
# band below the card lets it through, so that a resting banner's words are not there to be read through the card.
BANNER_REACH = BANNER[1] * 0.6  # As far down as the banner overshoots on its way out.
banner = clip(None,
              node(None,
                   node("pickTraitBackground",
                        panel(None, color=CORAL, radius=30),
                        label(None, "Now tap a trait of yours", font=BOLD, font_size=SMALL, color=WHITE,
                              size=(FULL - 40, BANNER[1] / 2), at=(MID, BANNER[1] / 4)),
                        size=BANNER, at=(MID, BANNER[1]), anchor="top"),
                   size=(FULL, 0), at=(MID, FULL), anchor="bottom"),
              size=(FULL, BANNER_REACH), at=(MID, FULL - MARGIN - SLOTS_CARD[1]), anchor="top")
count = node(None,
             label(None, "All traits", font=BOLD, font_size=LARGE, color=WHITE, align="left", size=(360, 56),
                   at=(MARGIN, MID), anchor="left"),
             label("currentCount", "0", font=BOLD, font_size=LARGE, color=GOLD, align="right", size=(90, 56),
                   at=(FULL - MARGIN - 150, MID), anchor="right"),
             label("maxCount", "/0", font=BOLD, font_size=LARGE, color=LILAC, align="left", size=(90, 56),
                   at=(FULL - MARGIN - 150, MID), anchor="left"),
             menu(None, icon_button("infoButton", "infoClicked", "info", side=64, at=(FULL - MARGIN - 32, MID))),
             size=(FULL, 64), at=(MID, COUNT_Y))

layout("TraitsMenu",
       node("rootNode",
            backdrop(None),
            node("allTraitsNode", menu("traitsMenu", at=(0, 0), anchor="bottom_left"),
                 size=(FULL, FULL - GRID_TOP), at=(MID, 0), anchor="bottom"),
            sprite("footerOverlay", "achievements_footer_fade.webp", size=(FULL, 120), at=(MID, 0), anchor="bottom",
                   visible=False),
            banner, slots_card, count))
