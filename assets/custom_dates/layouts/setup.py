"""The road into a custom date: the NPC, the date on the map, and its mood."""
from assets.custom_dates.art.town_map import PIN_NAMES, from_middle, town_map
from assets.kit import *
from assets.story.love_meter import BARS, ICON_SIDE, bar_picture, status_icon
from assets.texting.love_ring import love_ring

CELL = (POPUP_WIDTH, 270)
AVATAR = 200


def npc_content(side):
    """The picture at the left on even cards and at the right on odd ones."""
    left = side == 0
    avatar_x = 140 if left else CELL[0] - 140
    text_x = 270 if left else 36
    words = {"align": "left", "anchor": "left"}
    bar = BARS["npc"]
    return node(f"npcContent_{side}",
                disc(None, AVATAR + 12, color=CREAM_LINE, at=(avatar_x, MID)),
                node(f"avatarPlaceholder_{side}", size=AVATAR, at=(avatar_x, MID)),
                sprite(f"npcLock_{side}", picture("109_custom_date_lock.webp", Drawing(
                    72, 72, circle(36, 36, 35, "#75628A"), glyph("lock", 36, 36, 40))), at=(avatar_x + 70, 60)),
                label(f"name_{side}", font=BOLD, font_size=LARGE, size=(380, 50), at=(text_x, FULL - 50), **words),
                label(f"description_{side}", font_size=SMALL, color=INK_SOFT, size=(390, 76), at=(text_x, FULL - 112), **words),
                node(None, panel(None, color=CREAM_LINE, radius=bar[1] // 2 - 1),
                     progress(f"loveMeterProgress_{side}", bar_picture("npc"), percentage=0),
                     size=bar, at=(text_x + 40, 74), anchor="left", scale=0.45),
                sprite(f"loveStatusIcon_{side}", status_icon(SKY, "smile", ICON_SIDE), at=(text_x + 12, 74), scale=0.7),
                # Beside the bar, which ends 220 points into the words' column.
                menu(None, button(f"dateButton_{side}", "npcSelected", "Date", size=(150, 72),
                                  at=(text_x + 320, 74), font_size=BODY)),
                visible=side == 0)


layout("CustomDateChooseNPCMenu", node(
    "rootNode", backdrop(None, top=PLUM, bottom=NIGHT),
    node("scrollView", node(
        "scrollableNode",
        node("questionNode", heading(None, "Who will you take on a date?", color=WHITE, size=(FULL - 2 * MARGIN, 70)),
             size=(FULL, 80)),
        node("npcsNode", cell("npcCell", npc_content(0), npc_content(1), height=CELL[1], size=CELL, visible=False),
             size=(FULL, 270)),
        node("menuNode", menu(None, button("keepSwipingButton", "keepSwiping", "Keep swiping", style="dark",
                                           at=(MID, MID))), size=(FULL, 120)),
        size=FILL, at=(0, FULL), anchor="top_left"))))

pin_shape = Drawing(150, 180, path("M75 176C40 130 10 100 10 68A65 65 0 0 1 140 68C140 100 110 130 75 176Z", WHITE))
pin_active = picture("109_custom_date_pin_active.webp", pin_shape)
pin_inactive = picture("109_custom_date_pin_inactive.webp", Drawing(
    150, 180, path("M75 176C40 130 10 100 10 68A65 65 0 0 1 140 68C140 100 110 130 75 176Z", "#B9ADC4")))
pin_ring = picture("109_custom_date_pin_ring.webp", Drawing(
    150, 150, circle(75, 75, 70, "none", stroke=GOLD, stroke_width=10)))

date_pin = image_button(
    "datePin", "datePinClicked", pin_active,
    node("activeNode", sprite(None, pin_active), size=(150, 180), at=(MID, MID)),
    node("inactiveNode", sprite(None, pin_inactive), size=(150, 180), at=(MID, MID)),
    sprite("datePinIcon", picture("109_custom_date_pin_default.webp", Drawing(
        120, 120, circle(60, 60, 58, CORAL), glyph("pin", 60, 60, 66))), at=(MID, 112)),
    progress("datePinFill", pin_ring, radial=True, percentage=0, at=(MID, 112), scale=0.9),
    size=(150, 180), anchor="bottom", visible=False)

# The names of the pins' places, in Spanish too: a plate under each pin's tip, wide enough for the longer of the two.
PLACE_NAMES_ES = {"The Rooftop": "La azotea", "The Park": "El parque"}
PLATE_HEIGHT = 48


def name_plate(tip, name):
    x, y = from_middle(tip[0], tip[1] + 18 + PLATE_HEIGHT / 2)
    width = 34 + max(len(name), len(PLACE_NAMES_ES[name])) * 16
    size = (width, PLATE_HEIGHT)
    return node(None, panel(None, color=NIGHT, radius=PLATE_HEIGHT // 2, opacity=128, size=size, at=(MID + 3, MID - 4)),
                panel(None, label(None, name, font=BOLD, font_size=28, color=PLUM, size=(FULL - 24, FULL)),
                      radius=PLATE_HEIGHT // 2, size=size),
                size=size, at=(MID + x, MID + y))


# When a date is chosen, the map brings its pin to the height at which the map stands, and an open date's pin half as
# high again, above the card that rises over the map. Standing on its own point at this share of the screen's height,
# the map shows as it would from its middle, and lifts a locked date's pin above its card and an open one's above the
# mood card, both below the header, on either phone.
MAP_STAND = 0.58

layout("ChooseCustomDateMenu", node(
    "rootNode", at=(0, 0), anchor="bottom_left", *[
    backdrop(None, top="#3E2459", bottom="#8E3B6B"),
    node("mapNode", sprite(None, town_map, at=(MID, MID)), [name_plate(tip, name) for tip, name in PIN_NAMES],
         menu("datePinMenu", date_pin), size=FILL,
         at=(MID, share(MAP_STAND)), anchor=(0.5, MAP_STAND)),
    node("npcTextNode",
         panel(None, label(None, "Where shall we go?", font=BOLD, color=INK, size=(FULL - 40, FULL)),
               color=CREAM, size=(380, 80), at=(300, MID)),
         love_ring("chat", PLUM_LINE, at=(90, MID)),
         size=(FULL, 160), at=(MID, FULL - 120))]))

MOOD_BUTTON = (300, 230)
mood_normal = picture("109_custom_date_mood.webp", Drawing(*MOOD_BUTTON, rect(0, 0, *MOOD_BUTTON, BLUSH, RADIUS)))
mood_selected = picture("109_custom_date_mood_selected.webp", Drawing(
    *MOOD_BUTTON, rect(3, 3, MOOD_BUTTON[0] - 6, MOOD_BUTTON[1] - 6, WHITE, RADIUS, stroke=CORAL, stroke_width=6)))


def mood_button(i):
    x = MID - 165 if i == 0 else MID + 165
    return image_button(
        f"choiceBtn_{i}", "moodSelected", mood_normal,
        sprite(f"moodEmoji_{i}", picture("109_mood_default.webp", Drawing(160, 160, circle(80, 80, 78, CORAL))),
               at=(MID, 162), scale=0.6),
        label(f"moodName_{i}", font=BOLD, size=(FULL - 20, 44), at=(MID, 92)),
        node(f"centeredPosition_{i}", size=0, at=(MID, 64)),
        node(f"npcChoiceNode_{i}", badge(None, label_name=f"npcChoice_{i}", color=GOLD, text_color=INK, size=(260, 44)),
             size=(260, 44), at=(MID, 40), visible=False),
        node(f"playedBefore_{i}", disc(None, 52, icon(None, "check", 30), color=GREEN), size=52, at=(FULL - 28, FULL - 28),
             visible=False),
        selected=mood_selected, size=MOOD_BUTTON, at=(x, 290), tag=i)


layout("PickMoodMenu", node("rootNode", popup_frame(
    "moodCard",
    sprite("locationBackground", picture("109_custom_date_location.webp", Drawing(
        560, 220, rect(0, 0, 560, 220, linear(PLUM, CORAL), RADIUS))), at=(MID, FULL - 140), size=(560, 220)),
    heading("titleLabel", size=(FULL - 2 * MARGIN, 64), at=(MID, FULL - 290)),
    body_text("descriptionLabel", height=70, at=(MID, FULL - 348)),
    menu(None, mood_button(0), mood_button(1),
         button("goButton", "goClicked", "Let's go!", at=(MID, 90))),
    height=820, at=(MID, 480))))

# Low enough for the locked date's pin to show above it on a short phone, its foot a little below the screen's edge.
LOCKED_CARD = 580
layout("DateLockedMenu", node("rootNode", popup_frame(
    "lockedCard", disc(None, 128, icon(None, "lock", 64), color=INK_SOFT, at=(MID, FULL - 96)),
    heading("titleLabel", size=(FULL - 2 * MARGIN, 64), at=(MID, FULL - 204)),
    node(None, heart_icon(None, 60, at=(MID - 160, MID)),
         label("collectedLovePoints", font=BOLD, font_size=DISPLAY, size=(220, 80), at=(MID + 20, MID)),
         size=(FULL, 90), at=(MID, FULL - 292)),
    body_text("collectMoreLabel", height=90, at=(MID, 196)),
    primary_button(None, "okClicked", "OK", at=(MID, 88)),
    height=LOCKED_CARD, at=(MID, 30 + LOCKED_CARD / 2))))

translations("es", {"texts": {
    "Who will you take on a date?": "¿A quién llevarás a una cita?",
    "Where shall we go?": "¿Adónde vamos?", "Let's go!": "¡Vamos!", **PLACE_NAMES_ES}})
