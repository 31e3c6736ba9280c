"""The event's card in the mini-games tab, its info page, and the offer that opens it."""
from assets.kit import *

HEART = "M24 44C10 33 3 26 3 16.5 3 10 8 5 14 5 18.500 5 22 7.500 24 11 26 7.500 29.500 5 34 5 40 5 45 10 45 16.5 45 26 38 33 24 44Z"
HEART_SIDE = 300

heart_mask = picture("109_custom_date_heart_mask.webp",
                     Drawing(HEART_SIDE, HEART_SIDE, group(path(HEART, WHITE), scale=HEART_SIDE / 48)))
heart_outline = picture("109_custom_date_heart.webp", Drawing(
    HEART_SIDE, HEART_SIDE, group(stroke(HEART, WHITE, 2.4), stroke("M10 16Q10.5 11 15 10.5", WHITE, 2, opacity=0.8),
                                  scale=HEART_SIDE / 48)))
gift_part = {"front": Drawing(120, 90, rect(6, 0, 108, 84, CORAL, 14), rect(52, 0, 16, 84, GOLD)),
             "top": Drawing(140, 50, rect(0, 10, 140, 36, darker(CORAL, 0.1), 12), rect(62, 10, 16, 36, GOLD),
                            circle(56, 10, 12, GOLD), circle(84, 10, 12, GOLD))}


def gift(**keys):
    return node("giftNode", sprite("giftFront", picture("109_custom_date_gift_front.webp", gift_part["front"]), at=(MID, 45)),
                sprite("giftTop", picture("109_custom_date_gift_top.webp", gift_part["top"]), at=(MID, 104)),
                size=(140, 130), **keys)


# Where each piece of a card goes: the big card is the tab's only one, the small one shares the tab. The small card's
# bubble stands between its goal and its button, as wide as the goal, which ends short of the gift even while the gift
# bounces; a Spanish goal takes both of its lines.
BIG_CARD = {"height": 820, "heart": (190, FULL - 330), "side": 250, "clock": (FULL - 150, FULL - 130), "text_x": 390,
       "text_width": 280, "name_y": FULL - 200, "goal_y": FULL - 300, "bubble": (FULL - 166, FULL - 410), "bubble_size": (300, 96),
       "gift": (FULL - 100, 210), "button_y": 80}
SMALL_CARD = {"height": 500, "heart": (128, 262), "side": 160, "clock": (MID, FULL - 118), "text_x": 228,
         "text_width": 282, "name_y": 330, "goal_y": 268, "bubble": (369, 180), "bubble_size": (282, 76), "gift": (FULL - 84, 196),
         "button_y": 70}


def card(name, spots, picture_name):
    side, heart_at, text_x = spots["side"], spots["heart"], spots["text_x"]
    height = spots["height"]
    progress_node = node("progressNode",
                         sprite("heartMask", heart_mask, scale=side / HEART_SIDE),
                         sprite("fillNode", color=CORAL, size=(side, side), anchor="top", at=(MID, 0)),
                         size=side, at=heart_at)
    heart = sprite("heartSprite", heart_outline, scale=side / HEART_SIDE, at=heart_at)
    words = {"align": "left", "anchor": "left"}
    text = (spots["text_width"], 80)

    def goal(node_name, text_label):
        return node(node_name, text_label, size=(text[0] + 20, 120), at=(0, spots["goal_y"]), anchor="left")

    layout(name, node(
        "rootNode",
        panel(None, sprite(None, picture(picture_name, Drawing(
            POPUP_WIDTH, height, rect(0, 0, POPUP_WIDTH, height, linear(PLUM_RAISED, "#5A2C74", to=(1, 1)), RADIUS),
            sparkles((70, 110, 30), (120, 60, 18), color=GOLD))), size=FILL), color=PLUM_RAISED),
        sprite(None, picture("109_title_custom_date_small.webp", Drawing(
            420, 70, lettering("Darav Ozev", 210, 52, 52, GOLD))), at=(MID, FULL - 60)),
        badge(None, label_name="clockString", color=PLUM, size=(240, 48), at=spots["clock"]),
        progress_node, heart, node("lockSprite", disc(None, 70, icon(None, "lock", 38), color=INK_SOFT), at=(heart_at[0], heart_at[1] - 20)),
        label("lovePointsLabel", font=BOLD, font_size=LARGE, color=WHITE, size=(200, 50), at=(heart_at[0], heart_at[1] - side / 2 - 36)),
        goal("lockedDates", label(None, "Collect love points to open the next date", font_size=SMALL, color=LILAC, size=text,
                                  at=(text_x, 60), **words)),
        goal("unlockedDates", label(None, "Every date is open!", font=BOLD, color=WHITE, size=(text[0], 60),
                                    at=(text_x, 60), **words)),
        label("dateNameLabel", font=BOLD, color=GOLD, size=(text[0], 48), at=(text_x, spots["name_y"]), **words),
        panel("bubble", label("bubbleLockedLabel", "Earn love points in your chats", font_size=SMALL, color=INK, size=(FULL - 24, FULL)),
              label("bubbleAllUnlockedLabel", "Pick a date and a mood", font_size=SMALL, color=INK, size=(FULL - 24, FULL)),
              color=CREAM, size=spots["bubble_size"], at=spots["bubble"]),
        menu(None,
             button("startButton", "startDateClicked", None,
                    label("startButtonLabel", "Start a date", font=BOLD, font_size=LARGE, color=WHITE, size=(FULL - 40, 60)),
                    label("resumeButtonLabel", "Resume your date", font=BOLD, font_size=LARGE, color=WHITE, size=(FULL - 40, 60)),
                    size=(360, 96), at=(MID - 20, spots["button_y"])),
             icon_button("infoButton", "infoClicked", "info", at=(MID + 220, spots["button_y"])),
             touch_area("giftButton", "giftClicked", gift(at=(MID, MID)), size=(150, 140), at=spots["gift"])),
        size=(POPUP_WIDTH, height), at=(MID, FULL), anchor="top"))


card("CustomDateMenuBig", BIG_CARD, "109_custom_date_card.webp")
card("CustomDateMenuSmall", SMALL_CARD, "109_custom_date_card_small.webp")

info_page("CustomDateLovePointsLockedInfoMenu", "Darav Ozev",
          label("descriptionNode",
                "Every love point that you earn in your chats while the event runs counts towards it. Reach the goal, "
                "and you can take a match with a close enough relationship on a date of your own.\n\n"
                "Each date has its own goal. Pick a place on the map, choose a mood, dress the two of you, and enjoy.\n\n"
                "Some choices complete the event's challenges. Collect them all for a final gift.",
                color=INK_SOFT, size=(FULL - 2 * MARGIN, 620), valign="top", at=(MID, 0), anchor="bottom"),
          length=660, close="closeClicked")

GEMS_PICTURE = picture("109_custom_date_offer_gems.webp", Drawing(
    300, 220, gem(90, 120, 120), gem(200, 110, 140), gem(150, 60, 90, TEAL), sparkles((260, 190, 36), (40, 40, 28))))

layout("CustomDatesOfferPopup", node(
    "rootNode",
    popup_frame("frame",
                sprite(None, picture("109_custom_date_offer_header.webp", Drawing(
                    POPUP_WIDTH, 300, rect(0, 0, POPUP_WIDTH, 300, linear("#5A2C74", CORAL, to=(1, 1)), POPUP_RADIUS),
                    sparkles((90, 230, 40), (600, 80, 30), (560, 240, 22)))), anchor="top", at=(MID, FULL)),
                heading(None, "Date night pass", font_size=DISPLAY, color=WHITE, size=(FULL - 160, 80), at=(MID, FULL - 90)),
                label("subtitle", "Open every date at once, and dress for it", color=LILAC, size=(FULL - 100, 60), at=(MID, FULL - 170)),
                badge(None, label_name="clockLabel", color=PLUM, size=(240, 48), at=(MID, FULL - 250)),
                sprite(None, GEMS_PICTURE, at=(MID - 120, FULL - 430)),
                price_row(None, "gemsCount", color=INK, font_size=DISPLAY, shadow=(0, -0.05), at=(MID + 130, FULL - 420)),
                body_text(None, "And the Midnight rose dress, yours to keep.", height=70, at=(MID, 250)),
                menu(None, button("purchaseButton", "packageClicked", "", label_name="priceOffer", style="premium",
                                  size=(360, 96), at=(MID, 110))),
                close="closeClicked", height=820)))



def skyline(seed_x, height, color, lit):
    """A row of towers along the bottom, each a little taller or wider than the last, with `lit` windows aglow."""
    shapes, x = [], seed_x
    for i in range(14):
        width, top = 34 + (i * 23) % 30, height - 40 - (i * 37) % 70
        shapes.append(rect(x, top, width, 260 - top + 10, color))
        if lit:
            shapes += [rect(x + 6 + column * 12, top + 10 + floor * 16, 6, 8, GOLD, opacity=0.45 + ((i + floor + column) % 3) * 0.2)
                       for floor in range(int((260 - top) / 16) - 1) for column in range(int((width - 6) / 12))
                       if (i * 7 + floor * 3 + column * 5) % 4]
        x += width + 4
    return shapes


# The city at night from a rooftop table: a moon, far towers and a candle lit for two.
CITY_NIGHT = picture("109_custom_date_banner.webp", Drawing(686, 260, clipped(
    rect(0, 0, 686, 260, WHITE, RADIUS), rect(0, 0, 686, 260, linear(NIGHT, "#5A2C74", darker(PEACH, 0.35))),
    circle(300, 52, 26, CREAM), circle(312, 44, 24, "#3A1D52"),
    skyline(-10, 230, PLUM_RAISED, False), skyline(8, 270, PLUM, True)),
    sparkles((210, 36, 16), (400, 28, 14), (640, 40, 18), color=CREAM)))
CANDLE_PICTURE = picture("109_custom_date_banner_candle.webp", Drawing(
    300, 220, soft(18, circle(150, 58, 62, GOLD, opacity=0.55)),
    rect(118, 92, 64, 108, CREAM, 10), path("M118 102Q118 92 128 92H172Q182 92 182 102V120Q176 128 172 118Q168 108 162 122"
                                            "Q156 134 150 118Q144 104 138 118Q132 130 126 116Q122 108 118 114Z", BLUSH),
    rect(146, 74, 8, 20, PLUM, 3), glyph("flame", 150, 54, 58, GOLD), glyph("flame", 150, 62, 30, CREAM),
    ellipse(150, 204, 86, 16, darker(GOLD, 0.25)), ellipse(150, 198, 72, 11, GOLD),
    gem(50, 176, 72), gem(250, 168, 88), sparkles((262, 60, 26), (40, 80, 20), color=CREAM)))

layout("CustomDatePackageCell", node(
    "bannerCell", sprite(None, CITY_NIGHT),
    sprite(None, CANDLE_PICTURE, at=(160, 130), scale=0.8),
    heading(None, "Date night pass", color=WHITE, font_size=LARGE, size=(330, 50), at=(490, 212)),
    price_row(None, "amount", color=WHITE, font_size=DISPLAY, at=(464, 146)),
    menu("menu", button("buyBtnOffer", None, "", label_name="priceOffer", style="premium", size=(210, 80), at=(540, 62))),
    size=(686, 260), at=(MID, 0), anchor="bottom"))

translations("es", {"texts": {
    "Darav Ozev": "Darav Ozev", "Collect love points to open the next date": "Consigue puntos de amor para abrir la próxima cita",
    "Every date is open!": "¡Todas las citas están abiertas!", "Earn love points in your chats": "Gana puntos de amor en tus chats",
    "Pick a date and a mood": "Elige una cita y un ambiente", "Start a date": "Empezar una cita",
    "Resume your date": "Seguir con tu cita", "Date night pass": "Pase de cita",
    "Open every date at once, and dress for it": "Abre todas las citas a la vez, y vístete para ellas",
    "And the Midnight rose dress, yours to keep.": "Y el vestido Rosa de medianoche, para quedártelo.",
    "Every love point that you earn in your chats while the event runs counts towards it. Reach the goal, "
    "and you can take a match with a close enough relationship on a date of your own.\n\n"
    "Each date has its own goal. Pick a place on the map, choose a mood, dress the two of you, and enjoy.\n\n"
    "Some choices complete the event's challenges. Collect them all for a final gift.":
        "Cada punto de amor que ganes en tus chats mientras dura el evento cuenta. Alcanza la meta y podrás llevar "
        "a una cita propia a un match con una relación lo bastante cercana.\n\n"
        "Cada cita tiene su propia meta. Elige un lugar en el mapa, escoge un ambiente, vestíos los dos y disfruta.\n\n"
        "Algunas elecciones completan los retos del evento. Consíguelos todos para un regalo final."}})
