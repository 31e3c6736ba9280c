"""What a gem price looks like, with and without the Frenzy's discount."""
from assets.kit import *

SMALL_BUTTON = (360, 96)
button_pictures(SMALL_BUTTON, VIOLET, stem="btn_small_primary_frenzy")


def frenzy_tag(name="frenzyDiscountTag", label_name="frenzyDiscountTagPrice", **keys):
    """The regular price, struck out. The screen shows it while the discount runs."""
    return panel(name, label(label_name, font=BOLD, font_size=SMALL, size=(FULL - 12, FULL)),
                 sprite(None, size=(52, 3), color=CORAL, rotation=-10), color=GOLD, radius=18, size=(84, 40),
                 **({"at": (FULL - 30, FULL), "visible": False} | keys))


def small_buy_button(name, selector, *children, **keys):
    """A button that the game switches between "btn_small_primary" and "btn_small_primary_frenzy"."""
    pictures = button_pictures(SMALL_BUTTON, CORAL, stem="btn_small_primary")
    return image_button(name, selector, pictures.pop("normal"), *children, **pictures, **keys)


button_pictures(SMALL_BUTTON, CORAL, stem="btn_small_primary")
