"""The look book: the model before a background, above a panel of four tabs and a grid of items."""
from assets.kit import *
from assets.store.art.prices import frenzy_tag

CELL = (164, 204)
THUMB = (160, 200)
ROW_HEIGHT = 226
GRID = share(0.27)  # How much of the grid shows while the panel rests.
PANEL_TOP = 178  # The title row and the tabs above the grid.
TAB_SIDE = 96
ICON_SIDE = 52
COST_TAG = 435

TABS = ["smile", "hair", "shirt", "photo"]


def comb(color):
    """A hair comb, which stands for the hairstyles."""
    return [rect(2, 9, 48, 13, color, 6), [rect(x, 16, 5, 27, color, 2.5) for x in range(2, 44, 8)],
            rect(43, 16, 7, 27, color, 3)]


def tab_icon(index, glyph_name, color, state):
    shape = comb(color) if glyph_name == "hair" else glyph(glyph_name, 26, 26, 48, color)
    return picture(f"look_book_tab_{index}{state}.webp", Drawing(ICON_SIDE, ICON_SIDE, shape))


def tab(index, glyph_name):
    return touch_area(f"tab_{index}", "tabSelected",
                      disc(f"selectedBack_{index}", TAB_SIDE - 8, opacity=0),
                      sprite(f"image_{index}", tab_icon(index, glyph_name, LILAC, "")),
                      sprite(f"image_active_{index}", tab_icon(index, glyph_name, WHITE, "_active"), opacity=0),
                      size=TAB_SIDE, at=((index + 0.5) * TAB_SIDE, MID), tag=index)


cell_back = picture("look_book_cell_back.webp",
                    Drawing(*THUMB, rect(0, 0, *THUMB, BLUSH, 24), glyph("hanger", THUMB[0] / 2, THUMB[1] / 2, 64,
                                                                         CREAM_LINE)))
spinner = picture("look_book_spinner.webp", Drawing(56, 56, stroke("M28 6A22 22 0 0 1 50 28", CORAL, 6)))
price_pill = picture("btn_closet_primary.webp", Drawing(124, 48, rect(0, 0, 124, 48, CORAL, 24)))


def cell_price(name, label_name, ground, **keys):
    return node(name, sprite(ground, price_pill),
                price_row(None, label_name, icon_name=None, color=WHITE, font_size=SMALL, size=(110, 44)),
                size=(124, 48), at=(MID, 28), **keys)


cell = node("cell",
            shadow(opacity=40, size=(FULL + 36, FULL + 36)),
            sprite("cellBack", cell_back),
            disc("loadingBottom", 72, sprite("loadingFront", spinner), color=WHITE),
            node("gemCostNode", panel(None, color=TEAL, radius=22),
                 price_row(None, "gemCostAmount", color=WHITE, font_size=SMALL, size=(110, 44)),
                 size=(124, 44), at=(MID, 28), tag=COST_TAG, visible=False),
            frenzy_tag(at=(FULL - 24, FULL - 6), rotation=10),
            node("bottomTagHolder", size=(140, 44), at=(MID, 30), visible=False),
            size=CELL, anchor="center")

overlay = node("selectedOverlay",
               panel(None, color=CORAL, radius=28, outline=6, size=(FULL + 12, FULL + 12)),
               cell_price("gemCostNodeOverlay", "gemCostAmountOverlay", "gemCostBackgroundOverlay", visible=False),
               frenzy_tag("frenzyDiscountTagSelected", "frenzyDiscountTagPriceSelected", at=(FULL - 24, FULL - 6),
                          rotation=10),
               size=CELL, at=(CELL[0] / 2, CELL[1] / 2))


def panel_button(name, glyph_name, selector, x, visible=True):
    return icon_button(name, selector, glyph_name, side=72, ground=PLUM, at=(FULL - x, FULL - 46), visible=visible)


select_node = node(
    "selectNode",
    panel(None, color=CREAM, radius=POPUP_RADIUS, size=(FULL, FULL + 1200), at=(MID, FULL), anchor="top"),
    label("changeAvatarTypeLabel", "", font=BOLD, font_size=LARGE, color=INK, align="left", size=(420, 56),
          at=(MARGIN, FULL - 46), anchor="left"),
    menu(None, panel_button("moreButton", "up", "moreButtonClicked", MARGIN + 36),
         panel_button("lessButton", "down", "moreButtonClicked", MARGIN + 36, visible=False),
         panel_button("shrinkButton", "plus", "expandButtonClicked", MARGIN + 124),
         panel_button("expandButton", "minus", "expandButtonClicked", MARGIN + 124, visible=False)),
    panel("categoryBack",
          node("categorySelection", menu("tabMenu", [tab(index, name) for index, name in enumerate(TABS)],
                                         at=(0, 0), anchor="bottom_left"),
               size=(len(TABS) * TAB_SIDE, TAB_SIDE), at=(MID, MID)),
          color=PLUM, radius=TAB_SIDE // 2, size=(len(TABS) * TAB_SIDE + 332, TAB_SIDE), at=(MID, FULL - 130)),
    node("scrollableArea", size=(FULL, FULL - PANEL_TOP), at=(0, 0), anchor="bottom_left"),
    size=(FULL, GRID + PANEL_TOP), at=(0, 0), anchor="bottom_left")

# Where the model's feet stand on each tab: the face, the hair, the outfit and the background.
PANEL_EDGE = GRID + PANEL_TOP
MARKERS = [PANEL_EDGE - 40, PANEL_EDGE - share(0.36), PANEL_EDGE - share(0.1), PANEL_EDGE - 40]

looking_good = node("avatarCreatedNode",
                    badge(None, "Looking good!", color=CORAL, size=(360, 80), at=(MID, FULL - HEADER_HEIGHT - 90)),
                    size=FILL, at=(0, FULL), anchor="bottom_left")

layout("LookBook",
       node("rootNode",
            sprite("background", "30001_background.webp", at=(MID, MID)),
            node("modelNode", size=(FULL, 1350), scale=0.5, at=(MID, MARKERS[2]), anchor="bottom"),
            [node(f"modelNodePosition_{index}", size=0, at=(MID, y)) for index, y in enumerate(MARKERS)],
            select_node,
            node("scrollableContent", node("itemsNode", size=(FULL - MARGIN, ROW_HEIGHT), at=(MARGIN / 2, 0),
                                           anchor="bottom_left"),
                 size=(FULL, GRID), at=(0, 0), anchor="bottom_left"),
            node(None, cell, overlay, visible=False),
            node("closetTop", size=(FULL, FULL - HEADER_HEIGHT), at=(0, 0), anchor="bottom_left"),
            node("createAvatarNode", size=(FULL, 40), at=(0, 0), anchor="bottom_left"),
            looking_good,
            header_band()))
