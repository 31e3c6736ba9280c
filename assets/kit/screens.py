"""The frames that whole families of screens share, with the node names that their base classes look for."""
from assets.kit.components import (backdrop, body_text, button, cell, disc, gem_icon, heading, panel, popup_frame,
                                   secondary_button)
from assets.kit.drawing import Drawing, circle, lettering, linear, radial, rect
from assets.kit.icons import glyph
from assets.kit.nodes import FULL, MID, label, menu, nine_slice, node, sprite
from assets.kit.pack import layout, picture, translated_picture
from assets.kit.theme import *

__all__ = ["dialog_buttons", "FOOTER_HEIGHT", "FOOTER_RISE", "generic_popup", "header_band", "HEADER_HEIGHT",
           "HEADER_ROW", "info_page", "news_dot", "SUB_TAB_CLEARANCE", "sub_tab_icons", "TAB_GLOW", "tabbed_menu",
           "title_picture", "tutorial", "tutorial_caption"]

HEADER_HEIGHT = 140
HEADER_ROW = 62  # From the screen's top to the middle of the header's buttons and title.
FOOTER_HEIGHT = 132
FOOTER_RISE = 28  # How far the footer's selected tab rises above its bar: a list that scrolls ends above it.
SUB_TAB_CLEARANCE = 56  # How much of a page's top the row of sub-tabs needs.


def header_band(name=None, *children, **keys):
    """The ground behind the header's buttons, just above a page. The header draws none of its own, so a page that
    asks for no title lists this last, over whatever scrolls."""
    fade = picture("header_shadow.webp", Drawing(16, 20, rect(0, 0, 16, 20, linear((NIGHT, 0.28), (NIGHT, 0)))))
    return node(name, nine_slice(None, fade, size=(FULL, 20), at=(MID, 0), anchor="top"),
                backdrop(None, top=NIGHT, bottom=PLUM), *children,
                **({"size": (FULL, HEADER_HEIGHT), "at": (MID, FULL), "anchor": "bottom"} | keys))


def title_picture(name, text):
    """A title for the header's centre, in every language. A long one is drawn smaller, to stay clear of the gem
    balance."""
    def drawing_of(words):
        size = min(44, 430 / len(words))
        ink = linear(WHITE, WHITE, "#FFD9DF")
        return Drawing(320, 72, lettering(words, 160, 36 + size * 0.36, size, ink))

    return translated_picture(name, text, drawing_of)


def news_dot():
    """The file name of the badge that marks something new."""
    return picture("system_notificatior.webp", Drawing(28, 28, circle(14, 14, 14, PLUM), circle(14, 14, 10.5, GOLD)))


def sub_tab_icons(stem, glyph_name):
    """Draws "stem.webp" and "stem_selected.webp"."""
    for suffix, color in (("", LILAC), ("_selected", WHITE)):
        picture(f"{stem}{suffix}.webp", Drawing(44, 44, glyph(glyph_name, 22, 22, 40, color)))


def tabbed_menu(name, *ground):
    """The layout of a BaseTabbedMenu, over the given ground."""
    cell = (100, 73)
    row = {"size": cell, "at": (0, 0), "anchor": "bottom_left"}
    bar = node("tabBarUI",
               panel("tabBarBackground", color=PLUM_RAISED, radius=36, size=(140, 76)),
               panel("tabBarSelectedBackground", color=CORAL, radius=28, size=(108, 60)),
               node("tabBarDeselectedIcons", **row), node("tabBarSelectedIcons", **row),
               node("tabBarNotificators", **row), menu("tabBarMenu", **row), **row)
    layout(name, node("rootNode", ground, node("menuPlaceholder"),
                      header_band(None, node("seasonalDecorationPlaceholder"),
                                  node("headerTitleHolder", size=(320, 72), at=(MID, FULL - HEADER_ROW))),
                      node("tabBar", bar, size=cell, at=(MID, FULL - 4))))


def dialog_buttons(confirm="", cancel=""):
    """The two buttons of a BaseGenericPopup, at the bottom of its card."""
    size, middle = (296, 96), MID + 3
    price = node("purchaseNode", gem_icon(at=(48, middle)),
                 label("purchaseLabel", font=BOLD, font_size=BODY, color=WHITE, at=(MID + 22, middle), size=(184, 48)),
                 visible=False)
    return node("menuNode",
                menu("menu",
                     secondary_button("cancelBtn", "cancelBtnClicked", cancel, label_name="cancelBtnLabel", size=size,
                                      at=(MID - 156, MID)),
                     button("confirmBtn", "confirmBtnClicked", confirm, price, label_name="confirmBtnLabel", size=size,
                            at=(MID + 156, MID))),
                size=(FULL, 96), at=(MID, 88))


def generic_popup(name, *children, height=440):
    """The layout of a BaseGenericPopup: a title at the top, the buttons at the bottom, the description between."""
    layout(name, popup_frame("rootNode",
                             node("titleNode", heading("titleLabel", size=(FULL - 3 * MARGIN, FULL)), size=(FULL, 64),
                                  at=(MID, FULL - 72)),
                             body_text("descriptionLabel", height=height - 264, at=(MID, MID + 24)),
                             children, dialog_buttons(), height=height))


# How tall the fade at the foot of a scrolling info page is.
INFO_FADE = 90


def info_page(name, title, *content, length, close=None, footer=()):
    """The layout of a BaseInfoMenu. The content hangs from the top of a column `length` long; `footer` stays put."""
    bottom = 150 if footer else MARGIN
    column = node("scrollNode", *content, size=(FULL, length), at=(MID, FULL), anchor="top")
    # Shown over the body's foot while the text is longer than the body, as a sign that it scrolls.
    fade = sprite("scrollFade", picture("info_page_fade.webp", Drawing(16, INFO_FADE, rect(0, 0, 16, INFO_FADE, linear(
        (CREAM, 0), (CREAM, 0.9), CREAM)))), size=(FULL, INFO_FADE), at=(MID, bottom), anchor="bottom",
                  visible=False)
    card = popup_frame(None, node("body", column, size=(FULL, FULL - 130 - bottom), at=(MID, bottom), anchor="bottom"),
                       fade, footer, title=title, close=close, height=FULL - 400)
    layout(name, node("rootNode", sprite(None, color=BLACK, opacity=179, size=(FULL, FULL * 2)), card))


def tutorial_caption(title, text, y, height=220, name=None):
    """A tutorial page's words: a title and a line or two on a card of their own, so that what the game says under the
    dim does not show through them."""
    return cell(name, heading(None, title, color=WHITE, size=(FULL - 3 * MARGIN, 64), at=(MID, FULL - 52)),
                body_text(None, text, color=LILAC, size=(FULL - 3 * MARGIN, height - 100), at=(MID, (height - 90) / 2)),
                height=height, color=PLUM_RAISED, at=(MID, y))


# A tab tutorial's "tapIconHighlightCenter" goes on a tab's icon, under the tab bar that the tutorial lifts above its dim:
# this glow's middle is hidden by the bar, and its rim is a halo around the tab.
TAB_GLOW = picture("tab_glow.webp", Drawing(180, 180, circle(90, 90, 90, radial((GOLD, 0.95), (GOLD, 0.6), (GOLD, 0)))))


def tutorial(name, *pages):
    """The layout of a BaseTutorialMenu: a list of nodes for each page, over the dimmed game."""
    def dot(i):
        at = (MID + (i - (len(pages) - 1) / 2) * 36, FOOTER_HEIGHT + 120)
        return [disc(f"dotInactive_{i}", 16, color=LILAC, opacity=130, at=at, visible=i > 0),
                disc(f"dotActive_{i}", 20, at=at, visible=i == 0)]

    skip = button("skipButton", "skipClicked", "Skip", style="dark", size=(160, 72), font_size=BODY,
                  at=(FULL - MARGIN - 80, FULL - HEADER_ROW))
    layout(name, node("rootNode", sprite(None, color=NIGHT, opacity=225, size=(FULL, FULL)),
                      [node(f"screen_{i}", page, visible=i == 0) for i, page in enumerate(pages)],
                      len(pages) > 1 and [[dot(i) for i in range(len(pages))], skip],
                      label(None, "Tap to continue", color=LILAC, at=(MID, FOOTER_HEIGHT + 64))))
