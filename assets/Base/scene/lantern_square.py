"""Lantern Square at dusk: where a story plays when it names no other place."""
from assets.Base.art.scenery import LAMP, WOOD, cloud, glow, plant, skyline, stars, table, tree
from assets.Base.scene.places import DETAIL, animated_prop, conversation_spot, declare_place, scenery
from assets.kit import *

WIDTH, HEIGHT, STREET = 2000, 1500, 1130
LIT = linear(LAMP, "#FFB877")


def window(x, y, lit, trim):
    return [glow(x + 36, y + 56, 110, opacity=0.25) if lit else "",
            path(f"M{x} {y + 112}V{y + 36}a36 36 0 0 1 72 0v76Z", LIT if lit else PLUM_RAISED, stroke=trim, stroke_width=7),
            stroke(f"M{x + 36} {y}v112M{x} {y + 50}h72", trim, 4), rect(x - 10, y + 112, 92, 20, WOOD, 5),
            [circle(x + 2 + i * 17, y + 108, 10, (CORAL, CREAM, GOLD)[(i + y) % 3]) for i in range(5) if lit]]


def awning(x, y, width, color):
    stripe = width / 9
    return [path(f"M{x + i * stripe} {y}h{stripe}v70a{stripe / 2} {stripe / 2.6} 0 0 1 {-stripe} 0Z", CREAM if i % 2 else color)
            for i in range(9)] + [rect(x - 6, y - 10, width + 12, 18, darker(color, 0.3), 6)]


def house(x, width, top, wall, accent, sign):
    trim, columns = lighter(wall, 0.55), int(width // 125)
    gap = (width - columns * 72) / (columns + 1)
    return [rect(x + width * 0.7, top - 120, 40, 110, darker(wall, 0.35)),
            rect(x, top, width, STREET - top, linear(wall, darker(wall, 0.2))),
            polygon([(x - 14, top + 4), (x + 44, top - 84), (x + width - 44, top - 84), (x + width + 14, top + 4)], PLUM),
            [window(x + gap + column * (72 + gap), y, (column + row + top // 10) % 3 != 0, trim)
             for column in range(columns) for row, y in enumerate(range(top + 44, 690, 170))],
            rect(x + 26, 890, width - 170, 190, LIT, 8, stroke=trim, stroke_width=8),
            glyph(sign, x + width / 2 - 59, 1015, 76, accent),
            rect(x + width - 120, 900, 92, STREET - 900, darker(accent, 0.35), 8),
            rect(x + width - 104, 920, 60, 100, LIT, 6), circle(x + width - 106, 1044, 6, GOLD),
            awning(x + 12, 846, width - 24, accent), ellipse(x + width / 2, STREET + 50, width / 2, 46, radial((LAMP, 0.4), (LAMP, 0)))]


def street_lamp(x):
    return [glow(x, 770, 190), rect(x - 7, 800, 14, 430, NIGHT), rect(x - 22, 1190, 44, 50, NIGHT, 10),
            path(f"M{x - 34} 730h68l-14 78h-40Z", LAMP, stroke=NIGHT, stroke_width=7), path(f"M{x - 44} 732 {x} 692l44 40Z", NIGHT)]


def cobbles():
    return [rect(x + row % 2 * size / 2, y, size - 10, size / 3.4, lighter(PLUM_LINE, 0.1), size / 8, opacity=0.25 + (x + y) % 3 * 0.12)
            for row, (y, size) in enumerate(((1172, 70), (1200, 84), (1233, 100), (1272, 118), (1317, 138), (1369, 160), (1428, 186)))
            for x in range(-size, WIDTH, size)]


SKY_AT_DUSK = Drawing(1600, HEIGHT, rect(0, 0, 1600, STREET + 10, linear(NIGHT, "#5A2C74", CORAL, PEACH)),
                      [group(stars(420), at=(x, 0)) for x in (0, 1000)], glow(560, 210, 190, CREAM, 0.35), circle(560, 210, 54, CREAM),
                      cloud(220, 290, 1.1, "#B4568A"), cloud(1080, 330, 1.3, "#8A4478"),
                      [group(skyline(STREET, "#8A4478", seed, LAMP), at=(x, 0)) for x, seed in ((0, 1), (1000, 2))])

SQUARE = Drawing(WIDTH, HEIGHT, rect(0, STREET, WIDTH, HEIGHT, linear("#5B3A6E", PLUM)), cobbles(),
                 rect(0, STREET - 4, WIDTH, 30, "#7C5A8C"),
                 house(-10, 400, 470, "#C9647A", TEAL, "heart"), house(390, 390, 620, "#4F8F94", CORAL, "music"),
                 house(1030, 420, 450, "#D9906A", VIOLET, "moon"), house(1450, 560, 610, "#7A5FB0", CORAL, "star"),
                 street_lamp(400), street_lamp(1450), tree(905, STREET + 20, 0.95, "#E58BA8"),
                 [group(table(0, 0), glow(0, -40, 110), rect(-10, -44, 20, 40, LAMP, 5), at=(x, 1110), scale=0.5)
                  for x in (560, 1690)],
                 plant(1050, 1170, 0.45, CORAL), plant(40, 1170, 0.45), plant(1860, 1170, 0.45, TEAL))


def garland():
    """A cord of paper lanterns, each swaying in its own time."""
    span, sag, colors = 1000, 90, (CORAL, GOLD, TEAL, PEACH, VIOLET)
    lanterns = {f"lantern{i}": Drawing(200, 240, glow(100, 130, 100, opacity=0.55), stroke("M100 40v50", NIGHT, 3),
                                       ellipse(100, 130, 40, 44, radial(lighter(color, 0.7), color)),
                                       ellipse(100, 130, 18, 44, "none", stroke=darker(color), stroke_width=2, opacity=0.5),
                                       rect(84, 82, 32, 10, PLUM, 3), rect(86, 169, 28, 9, PLUM, 3), stroke("M100 178v22", GOLD, 4))
                for i, color in enumerate(colors)}
    cord = Drawing(span, sag + 8, stroke(f"M0 4Q{span / 2} {2 * sag + 4} {span} 4", NIGHT, 4))
    hooks = {name: (i + 0.5) / len(lanterns) for i, name in enumerate(lanterns)}

    def sway(lean):
        return {"rotation": [[0, lean, "smooth"], [1.8, -lean, "smooth"], [3.6, lean]]}

    skeleton = json_file("210_garland.json", {
        "bounds": [-span / 2, -300, span, 300],
        "bones": [{"name": "cord"}] + [{"name": name, "parent": "cord", "position": [(t - 0.5) * span, -4 * sag * t * (1 - t)]}
                                       for name, t in hooks.items()],
        "slots": [{"name": name, "bone": name, "attachment": name} for name in ("cord", *lanterns)],
        "skins": {"default": {"cord": {"cord": {"position": [0, -sag / 2]}},
                              **{name: {name: {"position": [0, -80]}} for name in lanterns}}},
        "animations": [{"name": "sway", "bones": {name: sway(lean) for name, lean in zip(lanterns, (6, -4, 7, -6, 4))}}],
    })
    return skeleton, atlas("210_garland", {"cord": cord, **lanterns})


GARLAND = garland()

declare_place(210, "Lantern Square", WIDTH / DETAIL,
              scenery("210_sky.webp", SKY_AT_DUSK, depth=-0.5),
              scenery("210_square.webp", SQUARE),
              *(animated_prop(*GARLAND, "sway", x, 470) for x in (250, 750)),
              conversation_spot(1001, 420))
