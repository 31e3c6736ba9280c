"""The icons of the playable ads: one that every offer starts with, and that of the sample's heart catcher."""
from assets.kit import *

SIDE = 200


def tile(*shapes):
    return Drawing(SIDE, SIDE, rect(4, 4, SIDE - 8, SIDE - 8, linear(VIOLET, PLUM_RAISED, to=(1, 1)), 44),
                   rect(4, 4, SIDE - 8, SIDE - 8, "none", 44, stroke=GOLD, stroke_width=5), *shapes)


picture("creative_icon.webp", tile(glyph("play", 100, 100, 110, WHITE)))
picture("1202_heart_catcher_icon.webp", tile(love_heart(70, 62, 52), love_heart(132, 92, 40), love_heart(92, 112, 30),
                                            rect(52, 140, 96, 22, TEAL, 11), rect(60, 146, 80, 8, lighter(TEAL, 0.4), 4),
                                            sparkles((150, 48, 26), (40, 120, 20))))
