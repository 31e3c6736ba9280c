"""The banners that slide in over the game, one layout per kind, and the NPC avatars they carry."""
from assets.kit import *
from assets.kit.screens import FOOTER_HEIGHT, HEADER_HEIGHT

WIDTH = SCREEN_WIDTH - 2 * MARGIN
HEIGHT = 156
ICON = 112
TEXT_LEFT = MARGIN + ICON + 2 * GAP
TEXT_WIDTH = WIDTH - TEXT_LEFT - 88

picture("109_dd_notification_panel_icon.webp",
        Drawing(ICON, ICON, circle(ICON / 2, ICON / 2, ICON / 2 - 1, CORAL), glyph("calendar", ICON / 2, ICON / 2, 60)))
for kind, glyph_name in (("image", "photo"), ("audio", "mic"), ("video", "video")):
    picture(f"notification_small_icon_{kind}.webp", Drawing(40, 40, glyph(glyph_name, 20, 20, 36, INK_SOFT)))


def texts(with_title):
    """The title over the text, or the text alone in the middle."""
    if not with_title:
        return [label("description", "", color=INK, align="left", anchor="left", at=(TEXT_LEFT, MID),
                      size=(TEXT_WIDTH, HEIGHT - 2 * GAP))]
    return [label("title", "", font=BOLD, font_size=BODY, color=INK, align="left", anchor="left",
                  at=(TEXT_LEFT, HEIGHT - 44), size=(TEXT_WIDTH, 44)),
            label("description", "", font_size=SMALL, color=INK_SOFT, align="left", valign="top", anchor="top_left",
                  at=(TEXT_LEFT, HEIGHT - 70), size=(TEXT_WIDTH, 72))]


def banner(name, *children, top, accent, glyph_name, with_title=True):
    """Chapter banners hang below the header; the others sit above the footer."""
    place = {"at": (MID, FULL - HEADER_HEIGHT - GAP), "anchor": "top"} if top else \
        {"at": (MID, FOOTER_HEIGHT + 3 * GAP), "anchor": "bottom"}
    layout(name,
           node("rootNode",
                # Banners come down over white lists too: the shadow and the rim keep them apart.
                shadow(None, opacity=120, size=(WIDTH + 60, HEIGHT + 60)),
                panel(None, color=WHITE, radius=RADIUS, size=(WIDTH, HEIGHT)),
                panel(None, color=CREAM_LINE, radius=RADIUS, outline=2, size=(WIDTH, HEIGHT)),
                menu("openMenu", touch_area("openButton", "openNotification", size=(WIDTH, HEIGHT)),
                     size=(WIDTH, HEIGHT)),
                disc(None, ICON, icon(None, glyph_name, 60, WHITE), color=accent, at=(MARGIN + ICON / 2, MID)),
                node("iconPlaceholder", size=ICON, at=(MARGIN + ICON / 2, MID)),
                *texts(with_title),
                *children,
                menu("closeMenu", close_button("closeButton", "closeNotification", side=56, at=(MID, MID)),
                     size=(56, 56), at=(FULL - 44, FULL - 44)),
                size=(WIDTH, HEIGHT), **place))


banner("InGameNotification", top=False, accent=VIOLET, glyph_name="bell")
banner("NPCNotification",
       node("mediaIconAndDescription",
            sprite("mediaIcon", "notification_small_icon_image.webp", anchor="left", at=(TEXT_LEFT, HEIGHT - 96)),
            label("mediaDescription", "", font_size=SMALL, color=INK_SOFT, align="left", anchor="left",
                  at=(TEXT_LEFT + 48, HEIGHT - 96), size=(TEXT_WIDTH - 48, 44)),
            visible=False),
       top=True, accent=CORAL, glyph_name="chat")
banner("CustomDateNotification", top=True, accent=PEACH, glyph_name="calendar", with_title=False)
banner("FanGiftsNotification", top=True, accent=GOLD, glyph_name="gift")
banner("DatingExperiencesNotification", top=False, accent=TEAL, glyph_name="heart", with_title=False)
banner("DatingShowNotification", top=False, accent=VIOLET, glyph_name="star")


def avatar_cell(name, side):
    """The round picture of an NPC, in a white ring; the cell is as large as its root."""
    layout(name, node("rootNode", disc(None, side + 8, color=WHITE), node("placeholder", size=side), size=side + 8,
                      at=(0, 0), anchor="bottom_left"))


avatar_cell("NPCNotificationAvatarCell", ICON - 8)
avatar_cell("NPCAvatarCell", ICON - 8)
