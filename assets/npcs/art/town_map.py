"""The map of the town on which an NPC's dates are pinned, and the pins."""
import math

from assets.kit import *

SIZE = (1000, 1400)
LAND, STREET, WATER, LAWN = "#F6E3DA", CREAM, "#A9D8EE", "#B5E0BC"
ROOFS = ("#EFC3BD", "#E6CBE4", "#F5D3AE", "#DCC9EC")
# From the bottom left. The first dates are where the map opens, and the later ones further out.
PIN_PLACES = sorted(((x, 1020 - row * 215 + (40 if x % 400 else -30)) for row in range(5) for x in (200, 400, 600, 800)),
                    key=lambda place: math.dist(place, (400, 560)))
PIN_LOOKS = {"locked": (INK_SOFT, "lock"), "in_progress": (VIOLET, "clock"), "complete": (CORAL, "heart")}


def block(column, row):
    x, y = column * 170 - 30, row * 160 - 20
    if (column * 3 + row * 5) % 7 == 0:
        return [rect(x, y, 140, 130, LAWN, 26),
                [circle(x + dx, y + dy, r, darker(LAWN, 0.16)) for dx, dy, r in ((38, 40, 22), (98, 56, 27), (54, 96, 17))]]
    return [rect(x, y, 140, 130, LAND, 22),
            [rect(x + dx, y + dy, width, 46, ROOFS[(column + row * 2 + i) % 4], 9)
             for i, (dx, dy, width) in enumerate(((12, 14, 66), (86, 14, 42), (12, 70, 40), (60, 70, 68)))]]


RIVER = "M-40 690C160 560 300 820 520 740S820 480 1060 560"
MAP = picture("npc_dates_map.webp", Drawing(
    *SIZE, rect(0, 0, *SIZE, STREET), [block(column, row) for column in range(7) for row in range(9)],
    stroke(RIVER, STREET, 132), stroke(RIVER, WATER, 96), stroke(RIVER, WHITE, 4, stroke_dasharray="26 70", opacity=0.7),
    [rect(x, y, 30, 150, STREET, 6) for x, y in ((280, 650), (790, 510))]))

for progress_name, (color, glyph_name) in PIN_LOOKS.items():
    drop = "M56 134C34 104 8 84 8 54a48 48 0 0 1 96 0C104 84 78 104 56 134Z"
    picture(f"npc_date_pin_{progress_name}.webp",
            Drawing(112, 144, ellipse(56, 135, 26, 8, NIGHT, opacity=0.2),
                    stroke(drop, WHITE, 7, linear(lighter(color), color)), glyph(glyph_name, 56, 55, 48)))
    picture(f"npc_date_pin_title_{progress_name}.webp",
            Drawing(72, 72, circle(36, 36, 35, color), glyph(glyph_name, 36, 36, 38)))
