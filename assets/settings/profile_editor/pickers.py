"""The three small pickers of the profile editor: a favourite quote, a trait for one slot, a zodiac sign."""
from assets.kit import *

PICKER_HEIGHT = 1000
# A player owns a handful of traits at first: two rows show, and more scroll up from under them.
TRAIT_PICKER_HEIGHT = 680
TITLE_BAND = 150
LIST_WIDTH = POPUP_WIDTH - 2 * GAP - 16
QUOTE_CELL = (LIST_WIDTH, 156)
MARK = 56

UNSELECTED_MARK, SELECTED_MARK = 1, 2


def picker(name, title, hint, view, height=PICKER_HEIGHT):
    """A plum card with a title and a hint over the list, which fills the rest."""
    return layout(name, node(
        "rootNode", shadow(opacity=120), panel(None, color=PLUM, radius=POPUP_RADIUS),
        panel(None, color=PLUM_LINE, radius=POPUP_RADIUS, outline=3),
        heading(None, title, color=WHITE, size=(FULL - 2 * MARGIN, 60), at=(MID, FULL - 62)),
        label(None, hint, color=LILAC, font_size=SMALL, size=(FULL - 2 * MARGIN, 40), at=(MID, FULL - 114)),
        view, size=(POPUP_WIDTH, height)))


def list_view(name, *children, height=PICKER_HEIGHT):
    return node(name, *children, size=(LIST_WIDTH, height - TITLE_BAND - 2 * GAP), at=(MID, 2 * GAP),
                anchor="bottom")


ring = picture("pick_quote_mark.webp", Drawing(MARK, MARK, circle(28, 28, 24, "none", stroke=LILAC, stroke_width=4)))
tick = picture("pick_quote_mark_selected.webp",
               Drawing(MARK, MARK, circle(28, 28, 27, CORAL), glyph("check", 28, 28, 32, WHITE)))

quote_cell = node("quoteCell",
                  panel(None, color=PLUM_RAISED, radius=RADIUS, size=(FULL, FULL - GAP), at=(MID, MID)),
                  icon(None, "quote", 40, color=CORAL, at=(44, MID)),
                  label("quoteText", font=ITALIC, color=WHITE, align="left", size=(FULL - 190, FULL - 36),
                        at=(84, MID), anchor="left"),
                  sprite(None, ring, at=(FULL - 52, MID), tag=UNSELECTED_MARK),
                  sprite(None, tick, at=(FULL - 52, MID), tag=SELECTED_MARK, visible=False),
                  size=QUOTE_CELL, anchor="top", visible=False)

picker("PickQuote", "Your favourite quote", "Tap the one that sounds like you.",
       list_view("quotesNode", node("quotesContent", at=(0, 0), anchor="bottom_left"), quote_cell))

picker("PickTrait", "Pick a trait", "Pale traits are on your card already.",
       list_view("traitsNode", menu("traitsMenu", at=(0, 0), anchor="bottom_left"), height=TRAIT_PICKER_HEIGHT),
       height=TRAIT_PICKER_HEIGHT)

picker("PickZodiac", "What's your sign?", "Somebody is bound to ask.",
       list_view("zodiacNode", menu("zodiacMenu", at=(0, 0), anchor="bottom_left")))
