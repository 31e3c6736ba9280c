"""The pictures of the swipe cards and of the buttons under them."""
from assets.kit import *

CARD = (686, 1000)
CARD_RADIUS, CARD_BORDER = 40, 14
INSIDE = (CARD[0] - 2 * CARD_BORDER + 8, CARD[1] - 2 * CARD_BORDER + 8)  # Its edges lie under the border.
LIKE_SIDE, PASS_SIDE, BUTTON_HALO = 164, 132, 36
WINE, OCEAN, DEEP_TEAL, ESPRESSO = "#4C1238", "#123A7A", "#0A4A4E", "#24140F"


def scrim(name, color):
    """Darkens the foot of the picture for the text, and is solid where the picture ends."""
    width, height = INSIDE[0], 470
    fade = linear(*((color, opacity) for opacity in (0, 0.16, 0.56, 0.86, 1, 1)))
    return picture(name, Drawing(width, height, rect(0, 0, width, height, fade)))


def badge_ground(name, color):
    return picture(name, Drawing(78, 78, rect(0, 0, 78, 78, linear(lighter(color, 0.18), color), 26)))


def hint_ground(name, color):
    return picture(name, Drawing(184, 56, rect(1, 1, 182, 54, color, 27, fill_opacity=0.16, stroke=color,
                                               stroke_opacity=0.55, stroke_width=2)))


PLAIN_SCRIM = scrim("profile_card_content_overlay.webp", PLUM)
for stem, color in {"special_overlay": ESPRESSO, "frenzy_overlay": WINE, "cv_purple": "#3A1C86", "cv_blue": OCEAN,
                    "cv_hot": WINE, "cv_ai_legacy": DEEP_TEAL, "cv_ai_new": OCEAN}.items():
    scrim(f"profile_card_{stem}.webp", color)

for stem, color in {"cv_badge_premium_gold_9s": "#E69A0B", "cv_badge_purple_9s": VIOLET, "cv_badge_blue_9s": SKY,
                    "cv_badge_hot_9s": CORAL, "badge_ai_legacy": TEAL, "badge_ai_new": SKY}.items():
    badge_ground(f"{stem}.webp", color)

PLAIN_HINT = hint_ground("profile_card_read_more.webp", WHITE)
hint_ground("profile_card_read_more_special.webp", GOLD)
picture("tag_background.webp", Drawing(72, 72, rect(0, 0, 72, 72, WHITE, 24)))
picture("seasonal_badge_1.webp", Drawing(140, 140, polygon(star_points(14, 68, 58, 70, 70), GOLD),
                                         glyph("clock", 70, 70, 68, PLUM)))


def swipe_button(stem, side, face, halo, glyph_name, ink):
    """A round button in a soft halo, as keys for `image_button`."""
    size = side + 2 * BUTTON_HALO
    middle = size / 2

    def state(suffix, fill, scale=1):
        shapes = [soft(13, circle(0, 8, side / 2 - 4, halo, opacity=0.6)), circle(0, 0, side / 2, fill),
                  glyph(glyph_name, 0, side * 0.02, side * 0.5, ink)]
        return picture(f"{stem}{suffix}.webp", Drawing(size, size, group(shapes, at=(middle, middle), scale=scale)))

    return {"normal": state("", face), "selected": state("_selected", face, 0.9),
            "disabled": state("_disabled", DISABLED), "size": size}


LIKE = swipe_button("btn_like", LIKE_SIDE, linear(PEACH, CORAL, "#F0387A", to=(0.6, 1)), CORAL, "heart", WHITE)
PASS = swipe_button("btn_dislike", PASS_SIDE, linear(WHITE, BLUSH), NIGHT, "close", INK_SOFT)


def card_face(name, *children, **keys):
    """A card's white border around its children, and the shadow under it."""
    return node(name, shadow(opacity=150), panel(None, color=PLUM, radius=CARD_RADIUS), *children,
                panel(None, radius=CARD_RADIUS, outline=CARD_BORDER), **({"size": CARD} | keys))


def card_picture(name, image=None):
    return sprite(name, image, scale=0.97, at=(MID, FULL - CARD_BORDER + 2), anchor="top")


def stamps():
    """What every card shows while it is dragged."""
    def stamp(name, text, color, x, rotation):
        mark = panel(None, panel(None, color=WHITE, radius=22, outline=6, size=FULL - 20),
                     label(None, text, font=BOLD, font_size=72, color=WHITE, size=(FULL - 50, FULL - 24)),
                     color=color, radius=30, size=(290, 136), at=(x, FULL - 160), rotation=rotation)
        return node(name, panel(None, color=color, radius=CARD_RADIUS, opacity=70), mark, size=CARD, opacity=0, zOrder=3)

    return [node("shadow_selected", shadow(opacity=200, size=FULL + 100), size=CARD, opacity=0, zOrder=-1),
            stamp("leftOverlay", "NOPE", INK_SOFT, FULL - 200, 14), stamp("rightOverlay", "LIKE", CORAL, 200, -14)]
