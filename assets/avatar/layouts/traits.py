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
                             sprite(None, f"{FALLBACK_TRAIT}_image.webp",
                                    sprite(None, news_dot(), at=(FULL - 16, FULL - 16), tag=BADGE, visible=False),
                                    at=ICON_PLACE, scale=1.1, tag=ICON),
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
