"""The closets: the one in which an avatar is made, and the one in which a story offers a look."""
from assets.kit import *

ON_FLOOR = {"at": (MID, 0), "anchor": "bottom"}
BUTTON = (440, 96)

for name, side, color in (("ftue_wardrobe_cell_indicator", 14, DISABLED), ("ftue_wardrobe_cell_indicator_active", 20, CORAL),
                          ("icon_indicator", 14, DISABLED), ("icon_indicator_selected", 20, CORAL)):
    picture(name + ".webp", Drawing(side, side, circle(side / 2, side / 2, side / 2 - 0.5, color)))


def marker(name, y, x=MID):
    """A place that the code moves something to."""
    return node(name, size=0, at=(x, y))


def stage(scale, *heights):
    """The models' parent, wide enough for the waiting one to be out of sight, and where it stands at each zoom."""
    return [node("modelNode", size=(940, 1350), scale=scale, **ON_FLOOR),
            [marker(f"modelNodePosition_{index}", y) for index, y in enumerate(heights)]]


def arrows(y):
    return [icon_button(f"{side}Arrow", f"{side}Arrow", side, side=92, ground=CREAM, ink=CORAL, at=(x, y))
            for side, x in (("left", 70), ("right", FULL - 70))]


def card(name, *children, height, y, **keys):
    return node(name, shadow(), panel(None, radius=POPUP_RADIUS), children, size=(POPUP_WIDTH, height), at=(MID, y),
                **keys)


# Making an avatar.

TABS = [("skin", "smile"), ("hair", None), ("clothes", "shirt"), ("background", "photo")]
TAB_PITCH = 136


def tab_icon(prefix, glyph_name, color):
    comb = [rect(4, 11, 48, 13, color, 6), [rect(x, 18, 5, 27, color, 2.5) for x in range(4, 52, 8) if x < 44],
            rect(45, 18, 7, 27, color, 3)]
    return picture(f"avatar_tab_{prefix}_{color[1:]}.webp",
                   Drawing(56, 56, glyph(glyph_name, 28, 28, 52, color) if glyph_name else comb))


def tab(index, prefix, glyph_name):
    return touch_area(f"{prefix}Tab", "tabSelected", sprite(None, tab_icon(prefix, glyph_name, LILAC)),
                      sprite(f"{prefix}ActiveImage", tab_icon(prefix, glyph_name, WHITE)),
                      size=(TAB_PITCH, FULL), at=(MID + (index - 1.5) * TAB_PITCH, MID), tag=index)


shade = picture("closet_shade.webp", Drawing(16, 256, rect(0, 0, 16, 256, linear((NIGHT, 0), (NIGHT, 0.75)))))
PANEL_Y, PANEL_LOW_Y = 204, -146

layout("AvatarCreateClosetMenu",
       node("rootNode",
            sprite("background", "30001_background.webp"),
            stage(0.72, share(0.64) - 1600, share(0.69) - 1264, share(0.45) - 410, share(0.45) - 410),
            nine_slice("avatar_overlay", shade, margins=(0.25, 0.01, 0.25, 0.01), size=(FULL, 420), **ON_FLOOR),
            arrows(share(0.55)),
            card("descriptionNode",
                 heading("categoryName", size=(FULL - 80, 60), at=(MID, FULL - 72)),
                 body_text("outfitDescription", height=44, at=(MID, FULL - 128)),
                 icon_button("collapseArrowButton", "collapseArrowButtonClicked", "down", side=64, ground=BLUSH,
                             ink=INK_SOFT, at=(FULL - 56, FULL - 4)),
                 height=344, y=PANEL_Y),
            node("dotsHolder", size=(0, 20), at=(MID, 196)),
            node("confirmNode", button("confirmButton", "confirm", "", label_name="confirmLabel"), size=BUTTON,
                 at=(MID, 112)),
            marker("description", PANEL_Y), marker("descriptionBgLowerPosition", PANEL_LOW_Y + 20),
            marker("confirmNodeUpPosition", 118), marker("dotsNodeUpPosition", 192),
            node(None, panel(None, color=PLUM, radius=46),
                 node("selectedTab", panel(None, color=CORAL, radius=38), size=(TAB_PITCH - 8, 80)),
                 menu("tabMenu", [tab(index, *entry) for index, entry in enumerate(TABS)]),
                 size=(4 * TAB_PITCH + 8, 96), at=(FULL - MARGIN, FULL - 90), anchor="right"),
            icon_button("closeClosetButton", "exitButtonClicked", "close", side=96, ground=PLUM,
                        at=(MARGIN + 48, FULL - 90)),
            sprite("flashNode", color=WHITE, size=FILL, visible=False)))

# Choosing a look.

CARD_HEIGHT, CARD_Y, CARD_TOP = 380, 222, 440
CONFIRM_Y, LOVE_X = 108, FULL - 130

for style, color in (("basic", INK_SOFT), ("stylish", VIOLET), ("premium", darker(GOLD, 0.2)), ("tc", CORAL)):
    picture(f"style_{style}.webp",
            Drawing(190, 52, rect(0, 0, 190, 52, linear(lighter(color, 0.15), color), 26)))

button_pictures(BUTTON, GOLD, stem="btn_closet_premium_frenzy")

spark = Drawing(48, 48, glyph("sparkle", 24, 24, 46, GOLD))
particles("outfit_sparkle", spark, maxParticles=30, life=[1.4, 0.4], positionVariance=[260, 460], speed=[30, 20],
          startSize=[40, 20], fadeIn=0.4)
for side, angle in (("left", 150), ("right", 30)):
    particles(f"tap_{side}", spark, maxParticles=30, duration=0.2, emissionRate=150, life=[0.65, 0.1], angle=[angle, 40],
              speed=[460, 160], positionVariance=[20, 120], startSize=[44, 18])


def look_title(name, category_picture, category_name):
    return [sprite(category_picture, "style_basic.webp",
                   label(category_name, font=BOLD, font_size=SMALL, color=WHITE, size=(FULL - 24, FULL)),
                   at=(MID, FULL)),
            heading(name, size=(FULL - 80, 60), at=(MID, FULL - 70))]


def look_description(name):
    return body_text(name, height=80, at=(MID, FULL - 142))


def look_buttons(confirm, buy, price_row_name, price, gift_glow, gift, *extras):
    pictures = button_pictures(BUTTON, TEAL, stem="btn_closet_premium")
    caption = {"font": BOLD, "font_size": LARGE, "color": WHITE}
    return [button(confirm, "confirm", "Wear this"),
            image_button(buy, "buy", pictures.pop("normal"),
                         label(None, "Wear this", size=(230, 60), at=(144, MID + 3), **caption),
                         panel(price_row_name, price_row(None, price, color=WHITE, font_size=BODY),
                               color=darker(TEAL, 0.42), radius=28, size=(144, 60), at=(FULL - 90, MID + 3)),
                         **pictures),
            panel(gift_glow, color=GOLD, opacity=90, radius=54, size=(FULL + 20, FULL + 20)),
            button(gift, "buy", "Free with ticket", icon(None, "ticket", 44, INK, at=(48, MID + 3)), style="premium",
                   font_size=BODY),
            extras]


def choice(slot):
    old_price = badge(f"frenzyDiscountTag{slot}", label_name=f"frenzyDiscountTagPrice{slot}", size=(84, 44),
                      at=(FULL - 30, FULL + 4), rotation=8)
    old_price["children"] += node(None, sprite(None, color=WHITE, size=(56, 3), rotation=-12))["children"]
    return node(f"decription{slot}",
                card(f"decriptionNode{slot}", look_title(f"outfitName{slot}", f"categoryBg{slot}", f"categoryName{slot}"),
                     look_description(f"outfitDescription{slot}"), height=CARD_HEIGHT, y=CARD_Y),
                node(f"lovePointsNode{slot}", panel(None, color=PLUM, radius=30), heart_icon(at=(40, MID)),
                     label(f"lovePointsAmount{slot}", font=BOLD, color=WHITE, size=(64, 44), at=(96, MID)),
                     size=(140, 64), at=(LOVE_X, CARD_Y + CARD_HEIGHT / 2)),
                node(f"confirmNode{slot}",
                     look_buttons(f"confirm{slot}", f"buy{slot}", None, f"priceLabel{slot}",
                                  f"freeOutfitBackground{slot}", f"freeGift{slot}", old_price),
                     size=BUTTON, at=(MID, CONFIRM_Y)))


def selected_card():
    """Looks like a choice's card, until it turns into the words that confirm it."""
    box = {"size": (POPUP_WIDTH, CARD_HEIGHT), "at": (MID, CARD_Y)}
    return node("selectedNode",
                node("selectedBg", panel(None, radius=POPUP_RADIUS), **box),
                node("contentNode",
                     node(None, node("selectedHeader",
                                     look_title("selectedOutfitName", "selectedCategoryBg", "selectedCategoryName")),
                          look_description("selectedOutfitDescription"), **box),
                     node("confirmNode",
                          look_buttons("selectedConfirmBtn", "selectedBuyBtn", "selectedBuyWithGems", "selectedPrice",
                                       "freeOutfitBackground", "selectedFreeGiftBtn"), size=BUTTON)),
                node("itemChoosenNode", disc(None, 76, icon(None, "check"), at=(MID, MID + 44)),
                     heading("itemChosenText", size=(480, 60), at=(MID, MID - 44)), visible=False, **box),
                panel("flashNode", color=WHITE, radius=POPUP_RADIUS, visible=False, **box),
                size=(FULL, CARD_TOP), at=(MID, CARD_TOP), anchor="top", visible=False)


layout("ClosetMenu",
       node("rootNode",
            sprite("closetGround", color=NIGHT, opacity=110, size=FILL, zOrder=-2),
            # A soft spotlight behind the model, so that a closet with nothing behind it is not a bare ground.
            sprite(None, picture("closet_spotlight.webp", Drawing(
                760, 1100, ellipse(380, 560, 380, 540, radial((VIOLET, 0.32), (VIOLET, 0.12), (VIOLET, 0))),
                ellipse(380, 1010, 300, 60, radial((LILAC, 0.25), (LILAC, 0))),
                sparkles((120, 260, 30), (640, 200, 24), (600, 620, 20), (150, 700, 18), color=LILAC))),
                at=(MID, share(0.56)), zOrder=-1),
            stage(0.8, share(-0.2), share(0.2)),
            arrows(share(0.56)), choice(0), choice(1),
            node("dotsHolder", size=(0, 20), at=(MID, 194)),
            badge("specialBadgePlaceholder", "Special", color=GOLD, text_color=INK, size=(170, 52),
                  at=(MID, FULL - HEADER_HEIGHT - 30)),
            marker("decriptionBgLowerPosition", -170), marker("confirmNodeUpPosition", 96),
            marker("lovePointsUpPosition", 196, LOVE_X), marker("dotsNodeUpPosition", 176),
            selected_card(), node("debugInfoNode", size=0)))
