"""The picture of the rating prompt: a heart in a medallion that stands on the card's edge, and gold stars below."""
from assets.kit import *

WIDTH, HEIGHT = 420, 340

stars = [glyph("star", 70 + 70 * i, 296, 64 if i != 2 else 76, GOLD) for i in range(5)]
picture("rate_art_01.webp", Drawing(WIDTH, HEIGHT,
                                    circle(WIDTH / 2, 112, 104, linear(lighter(PLUM, 0.25), PLUM)),
                                    love_heart(WIDTH / 2, 108, 120),
                                    sparkles((92, 54, 30), (336, 70, 24), (318, 168, 18)),
                                    stars))
