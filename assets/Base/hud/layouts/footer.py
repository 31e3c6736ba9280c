"""The main footer. The selected tab's icon rises out of the bar on a coral disc."""
from assets.kit import *

TABS = [("Shop", "bag"), ("Match", "heart"), ("Chats", "chat"), ("Games", "dice")]
ICON_Y, RAISED_Y, CAPTION_Y = 84, 102, 30
# The outer tabs stand this far in from the bar's ends, which leaves the sale's seal the left corner and the theme's gap
# between the seal and the shop's longest caption, "Tienda". Four tabs share what is left.
TAB_ROW_INSET = 190
TAB_WIDTH = 120

MOUND = picture("footer_tab_back.webp", Drawing(116, 116, circle(58, 58, 57.5, PLUM)))
DISC = picture("footer_tab_front.webp", Drawing(96, 96, circle(48, 48, 47.5, linear(PEACH, CORAL, CORAL, to=(0.5, 1)))))


def caption(text, **keys):
    return label(None, text, font_size=SMALL, size=(TAB_WIDTH - 4, 40), at=(MID, CAPTION_Y), **keys)


def shop_badges():
    flame = picture("footer_frenzy_badge.webp",
                    Drawing(44, 44, circle(22, 22, 22, PLUM), circle(22, 22, 18.5, GOLD),
                            glyph("flame", 22, 21, 26, darker(CORAL, 0.1))))
    return [sprite("regularNotificator", news_dot()), sprite("frenzyNotificator", flame, visible=False)]


def tab(i):
    text, glyph_name = TABS[i]
    selected = node(f"selectedTab_{i}",
                    sprite(f"back_{i}", MOUND, at=(MID, RAISED_Y)),
                    sprite(f"front_{i}", DISC, at=(MID, RAISED_Y)),
                    node(f"selectedIcon_{i}", icon(None, glyph_name, 52, at=(MID, RAISED_Y)),
                         caption(text, font=BOLD, color=WHITE)),
                    visible=False)
    unselected = node(f"unselected_icon_{i}", icon(None, glyph_name, 48, LILAC, at=(MID, ICON_Y)),
                      caption(text, color=LILAC))
    disabled = i == 3 and icon("disabled_icon_3", glyph_name, 48, PLUM_LINE, at=(MID, MID), visible=False)
    badge_node = node(f"notificator_{i}", shop_badges() if i == 0 else sprite(None, news_dot()), size=28,
                      at=(MID + 30, ICON_Y + 24), visible=False)
    return touch_area(f"tab_{i}", "tabSelected", selected, unselected, disabled, badge_node, tag=i, visible=i < 3,
                      size=(TAB_WIDTH, FULL), at=(share(i / 2), MID))


def sale_button():
    # Its word keeps the least type size in both languages, "OFERTA" being the longest at 98 points, so the seal's face
    # is a disc of 112 points in a thin scalloped gold rim. It is seated whole in the bar's left corner, left of the
    # shop's icon and above its caption, so that nothing that scrolls behind the bar passes under it.
    side = 124
    middle = side / 2
    face = 56

    def seal(fill):
        return polygon(star_points(14, middle - 2, face - 2, middle, middle), fill, stroke=fill, stroke_width=4,
                       stroke_linejoin="round")

    picture("56000_black_friday_icon_front_mask01.webp", Drawing(side, side, seal(WHITE)))
    picture("56000_black_friday_icon_front_shine.webp",
            Drawing(70, side, polygon([(40, 0), (70, 0), (30, side), (0, side)], WHITE, opacity=0.55)))
    glow = picture("footer_sale_glow.webp", Drawing(180, 180, circle(90, 90, 90, radial((GOLD, 0.9), (GOLD, 0)))))
    seal_face = picture("footer_sale_seal.webp",
                        Drawing(side, side, seal(GOLD), circle(middle, middle, face, linear(CORAL, darker(CORAL, 0.18)))))
    sparks = [node(f"spark_{i}", icon(None, "sparkle", 32), size=32, at=at)
              for i, at in enumerate([(FULL - 20, FULL - 20), (16, 22), (20, FULL - 20)])]
    place = (side / 2 + 4, MID)
    return [sprite("saleButtonBackground", glow, at=place, scale=0.7),
            # The shine sweeps over the seal's face, under its word.
            node("saleButtonIcon", sprite(None, seal_face), node("shineHolder"),
                 label("saleButtonTextIcon", "SALE", font=BOLD, font_size=SMALL, color=WHITE, size=(100, 36)), sparks,
                 menu("saleButtonMenu", touch_area("saleButton", "saleButtonClicked")), size=side, at=place)]


# The tabs sit on the edges of their menu, and the code spreads them over it when the fourth appears.
layout("MainMenuFooter",
       node("rootNode",
            node("footerSize", sprite(None, color=PLUM, size=FILL)),
            node(None, menu("footerMenu", [tab(i) for i in range(len(TABS))], at=(0, 0), anchor="bottom_left"),
                 size=(FULL - 2 * TAB_ROW_INSET, FULL)),
            sale_button(),
            size=(FULL, FOOTER_HEIGHT), at=(0, 0), anchor="bottom_left"))
