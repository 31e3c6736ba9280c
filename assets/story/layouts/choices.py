"""The answers that the player picks from: under her bubble, or at the foot of the screen on a date."""
from assets.kit import *
from assets.store.art.prices import frenzy_tag

ROWS, BADGES = 4, 3
FRENZY = lighter(VIOLET, 0.5)


def face(name, size, color, stem):
    pictures = button_pictures(size, color, radius=34, stem=stem)
    return image_button(name, None, pictures.pop("normal"), **pictures)


def option_row(i, size, stem, top):
    """Only the row takes touches: its two faces are in no menu, and the game presses them along with it."""
    pill = {"size": (124, 54), "at": (FULL - 80, MID + 3), "visible": False}
    parts = [face(f"free_{i}", size, BLUSH, f"{stem}_free"), face(f"premium_{i}", size, GOLD, f"{stem}_premium"),
             label(f"label_{i}", font=BOLD, font_size=28, align="left", size=(FULL - 180, FULL - 18), at=(28, MID + 3), anchor="left"),
             panel(f"priceNode_{i}", price_row(None, f"priceLabel_{i}", color=WHITE, font_size=BODY), color=PLUM, radius=25, **pill),
             badge(f"freeLabel_{i}", "Free", color=PLUM, **pill), badge(f"giftedLabel_{i}", "Gift", color=VIOLET, **pill),
             frenzy_tag(f"frenzyDiscountTag_{i}", f"frenzyDiscountTagPrice_{i}", at=(FULL - 50, FULL - 4))]
    return touch_area(f"option_{i}", None, size=size, at=(MID, top - size[1] / 2), visible=False) | {"children": parts}


def choice_menu(name, size, gap, first_gap, stem, frenzy_stem):
    button_pictures(size, FRENZY, radius=34, stem=frenzy_stem)
    tops = [FULL - first_gap - i * (size[1] + gap) for i in range(ROWS)]
    area = {"size": (size[0], first_gap + ROWS * (size[1] + gap)), "at": (0, 0), "anchor": "bottom_left"}
    badges = [disc(f"specialChoiceBackground_{i}", 48, icon(None, "gift", 28), color=VIOLET, at=(6, tops[i] - 10), visible=False)
              for i in range(BADGES)]
    layout(name, menu("choicesMenu", [option_row(i, size, stem, top) for i, top in enumerate(tops)], **area), node(None, badges, **area))


choice_menu("ChoiceMenu", (564, 100), 12, 16, "choice", "btn_choice_main_round_frenzy")
choice_menu("DateChoiceMenu", (POPUP_WIDTH, 96), 14, 0, "date_choice", "btn_choice_main_frenzy")
