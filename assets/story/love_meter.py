"""The levels of a relationship, and the meter that shows them."""
from assets.kit import *

# (status, love points, gems for completing it, colour, glyph)
LEVELS = [("Strangers", 10, 5, SKY, "smile"), ("Friends", 20, 5, TEAL, "chat"), ("", 25, 10, TEAL, "chat"),
          ("Crush", 30, 10, PEACH, "sparkle"), ("", 35, 15, PEACH, "sparkle"), ("Dating", 45, 15, CORAL, "heart"),
          ("", 55, 25, CORAL, "heart"), ("In Love", 70, 40, CORAL, "flame"), ("Soulmates", 100, 50, GOLD, "crown")]
# The size of the bar in each place that shows one.
BARS = {"texting": (132, 132), "chat": (132, 132), "npc": (400, 26), "conversationEnd": (440, 28)}
RINGS = ("texting", "chat")  # These go round an avatar.
ICON_SIDE = 64


def status_icon(color, glyph_name, side):
    face = Drawing(64, 64, circle(32, 32, 31.5, WHITE), circle(32, 32, 28, linear(lighter(color, 0.25), darker(color, 0.08))),
                   glyph(glyph_name, 32, 33, 33))
    return picture(f"love_status_{glyph_name}_{side}.webp", face.resized(side))


def bar_picture(place, color=SKY):
    width, height = BARS[place]
    fill = linear(lighter(color, 0.3), color, to=(1, 0))
    shape = (circle(width / 2, height / 2, width / 2 - 5, "none", stroke=color, stroke_width=9) if place in RINGS
             else rect(0, 0, width, height, fill, height / 2))
    return picture(f"love_bar_{place}_{color[1:]}.webp", Drawing(width, height, shape))


def love_status(**keys):
    """The level's icon, 64 points wide unless it is scaled."""
    return node("loveStatusBackground", sprite("loveStatusIcon", status_icon(SKY, "smile", ICON_SIDE)), size=ICON_SIDE, **keys)


def love_bar(place, track=PLUM_LINE, **keys):
    """A straight bar, with the nodes that LoveMeterHandler looks for."""
    size = BARS[place]
    return node("loveMeterBackground", panel(None, color=track, radius=size[1] // 2 - 1),
                progress("loveMeterPotentialProgress", bar_picture(place), percentage=0, opacity=110),
                progress("loveMeterProgress", bar_picture(place), percentage=0), size=size, **keys)


records("loveMeters", [{"profileId": 701, "intimacyLevels": [
    {"levelUpName": status, "maxPoints": points, "gemRewardAmount": gems,
     "iconName": status_icon(color, glyph_name, ICON_SIDE), "bigIconName": status_icon(color, glyph_name, 260),
     **{place + "ProgressIconName": bar_picture(place, color) for place in BARS}}
    for status, points, gems, color, glyph_name in LEVELS]}])

translations("es", {"loveMeters": {"701": {
    "intimacyLevels": ["Desconocidos", "Amigos", "Flechazo", "Saliendo", "Enamorados", "Almas gemelas"]}}})
