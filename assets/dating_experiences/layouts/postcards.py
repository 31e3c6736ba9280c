"""The postcard gallery and the viewer that shows one postcard at a time."""
from assets.dating_experiences.art.postcards import POSTCARD
from assets.dating_experiences.layouts.experiences_tab import collected_picture, gift_picture
from assets.kit import *

# A cell has its postcard's shape, so that the badge on it and the touch that opens it keep to the picture. Its height
# stays under the rows' pitch, 215 points and a gap of 30.
PHOTO_HEIGHT = 230
THUMB = (round(PHOTO_HEIGHT * POSTCARD[0] / POSTCARD[1]), PHOTO_HEIGHT)
LOOKBOOK_HEIGHT = 150

spinner = picture("exp_loading_front.webp", Drawing(64, 64, stroke("M32 6 A26 26 0 0 1 58 32", CORAL, 8)))

layout("DatingExperiencePostcardGallery", node(
    "rootNode",
    backdrop(None, size=(FULL, FULL + 2 * FOOTER_HEIGHT), at=(MID, FULL), anchor="top"),
    node("scrollableArea",
         node("scrollableContent", size=(FULL - 2 * MARGIN, FULL), at=(MID, FULL), anchor="top"),
         size=(FULL, FULL - LOOKBOOK_HEIGHT - 24), at=(MID, LOOKBOOK_HEIGHT), anchor="bottom"),
    node("lookbookNode",
         button("lookbookButton", "lookbookClicked", "Use as background", style="dark", size=(480, 96), at=(MID, MID)),
         size=(FULL, LOOKBOOK_HEIGHT), at=(MID, 0), anchor="bottom"),
    header_band(),
    node("dynamicNode", size=(FULL - 2 * MARGIN - 150, 10), visible=False),
    node("experienceCell",
         node(None,
              label("name", font=BOLD, font_size=LARGE, color=WHITE, align="left", at=(0, MID), anchor="left",
                    size=(400, 56)),
              sprite("separator", color=PLUM_LINE, size=(200, 2), at=(FULL - 120, MID), anchor="right"),
              node("giftPlaceholder", size=84, at=(FULL - 50, MID)),
              sprite("giftIcon", gift_picture, scale=0.72, at=(FULL - 50, MID)),
              sprite("collectedIcon", collected_picture, scale=0.6, at=(FULL - 50, MID), visible=False),
              size=(FULL, 90), at=(MID, FULL), anchor="top"),
         node("photosNode", size=(FULL, 0), at=(0, 0), anchor="bottom_left"),
         size=(FULL - 2 * MARGIN, 110), visible=False),
    node("photoCell",
         node("tapToViewBackground", panel(None, color=(NIGHT), opacity=190, radius=20),
              label(None, "Tap to view", font=BOLD, font_size=SMALL, color=WHITE, size=(FULL - 12, FULL)),
              size=(FULL - 12, 56), at=(MID, 44), zOrder=2),
         node("loadingNode", disc(None, 72, color=PLUM_RAISED), sprite("loadingFront", spinner), size=72,
              visible=False, zOrder=3),
         size=THUMB, visible=False),
))

BIG = (560, 730)


def ring_node(n):
    milestone = node(f"milestoneIcon_{n}", disc(None, 44, color=PLUM_LINE),
                     disc(f"milestoneFillIcon_{n}", 28, color=GOLD, visible=False),
                     sprite(None, color=PLUM_LINE, size=(36, 6), at=(FULL + 18, MID)), size=(80, 44), visible=False)
    graph = node(f"graphNode_{n}", milestone, disc(f"goalCircle_{n}", 56, icon(None, "star", 32, PLUM), color=GOLD,
                                                   anchor="left", at=(0, MID)),
                 size=(10, 56), at=(0, MID), anchor="right")
    return node(f"picture_{n}",
                panel(f"background_{n}", color=CREAM, radius=32, size=BIG),
                node(f"unlockedNode_{n}",
                     heading(f"unlockedTitle_{n}", color=WHITE, size=(FULL, 60), at=(MID, -50))),
                node(f"lockedNode_{n}",
                     heading(f"title_{n}", color=WHITE, size=(FULL, 60), at=(MID, -50)),
                     node(f"milestonesNode_{n}", graph,
                          label(f"chapterLabel_{n}", "Chapter [num]", font=BOLD, font_size=BODY, color=LILAC,
                                align="left", at=(0, MID), anchor="left", size=(220, 48)),
                          size=(FULL - 40, 60), at=(MID, -130))),
                disc(f"lock_{n}", 120, icon(None, "lock", 64, WHITE), color=(NIGHT), opacity=210, zOrder=20),
                size=BIG, at=(MID + (n - 1) * (BIG[0] + 120), MID + 80))


layout("DatingExperiencesOpenPhotoMenu", node(
    "rootNode",
    node("touchabaleArea", size=(BIG[0] + 40, BIG[1] + 260), at=(MID, MID + 20)),
    [ring_node(n) for n in range(3)],
    label(None, "Swipe to see the others", font_size=SMALL, color=LILAC, size=(FULL, 44), at=(MID, MID - 480))))

translations("es", {"texts": {
    "Use as background": "Usar de fondo", "Tap to view": "Toca para ver", "Chapter [num]": "Capítulo [num]",
    "Swipe to see the others": "Desliza para ver las demás"}})
