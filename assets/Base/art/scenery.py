"""The town's places, as backdrops for stories, photos and avatars. Each is 1000 x 1500, with its floor from y = 1150."""
import math

from assets.kit import *

WIDTH, HEIGHT, FLOOR = 1000, 1500, 1150
WOOD, LEAF, LAMP = "#A9673F", "#3E9B73", "#FFE2A0"


def place(sky, ground, *shapes):
    return Drawing(WIDTH, HEIGHT, rect(0, 0, WIDTH, FLOOR, linear(*sky)), rect(0, FLOOR, WIDTH, HEIGHT, linear(*ground)),
                   *shapes)


def scatter(count, width, height, seed=1):
    """Points that look random, and are the same in every build."""
    return [((i * 0.618034 + seed * 0.31) % 1 * width, (i * i * 0.414214 + seed * 0.17) % 1 * height) for i in range(count)]


def glow(x, y, radius, color=LAMP, opacity=0.6):
    return circle(x, y, radius, radial((color, opacity), (color, 0)))


def stars(height, count=70):
    return [circle(x, y, 1.5 + i % 3, CREAM, opacity=0.4 + i % 4 * 0.2) for i, (x, y) in enumerate(scatter(count, WIDTH, height))]


def cloud(x, y, scale=1, color=WHITE):
    return group(rect(-110, 0, 220, 50, color, 25), circle(-30, 4, 44, color), circle(36, 10, 34, color), at=(x, y),
                 scale=scale, opacity=0.85)


def hanging_lamp(x, y, color=GOLD):
    return [glow(x, y + 60, 190), stroke(f"M{x} 0V{y}", PLUM, 5), circle(x, y + 56, 20, CREAM),
            path(f"M{x - 62} {y + 56}a62 58 0 0 1 124 0Z", color)]


def string_lights(y, sag):
    bulbs = [(t * WIDTH, y + 4 * sag * t * (1 - t) + 12) for t in (i / 11 + 0.04 for i in range(11))]
    return [stroke(f"M0 {y}Q500 {y + 2 * sag} 1000 {y}", NIGHT, 3), [[glow(*at, 50), circle(*at, 11, LAMP)] for at in bulbs]]


def plant(x, y, scale=1, pot=PEACH):
    leaves = [group(ellipse(0, -110, 26, 90, blend(LEAF, NIGHT, i % 2 * 0.2)), rotate=angle)
              for i, angle in enumerate((-52, 52, -26, 26, 0))]
    return group(group(leaves, at=(0, -70)), path("M-56-96H56L42 0H-42Z", pot), at=(x, y), scale=scale)


def tree(x, y, scale, color):
    return group(path("M-16 0-10-260H10L18 0Z", "#6B4434"), circle(-90, -290, 100, darker(color, 0.1)),
                 circle(90, -300, 110, darker(color, 0.05)), circle(0, -390, 130, color), at=(x, y), scale=scale)


def skyline(base, color, seed, lit=None):
    shapes = []
    for i, (_, rise) in enumerate(scatter(10, 1, 300, seed)):
        x, top = i * 118 - 30 * seed, base - 150 - rise
        shapes.append(rect(x, top, 112, base - top, color))
        shapes += [rect(x + 16 + column * 30, y, 16, 22, lit, opacity=0.85) for column in range(3)
                   for y in range(int(top) + 24, base - 30, 48) if lit and (y + column * 7 + i) % 3 == 0]
    return shapes


def floorboards(color):
    return [stroke(f"M{500 + i * 110} {FLOOR}L{500 + i * 190} {HEIGHT}", color, 3, opacity=0.5) for i in range(-5, 6)]


def table(x, y, top=CREAM):
    return [rect(x - 8, y, 16, 210, PLUM), ellipse(x, y + 210, 60, 12, PLUM), ellipse(x, y, 130, 24, top)]


def bookcase(x, width):
    spines = (CORAL, GOLD, TEAL, CREAM, VIOLET, PEACH, "#44679B")
    books = [rect(left, y - tall, 26, tall, blend(spines[(left * 3 + y) // 7 % 7], WOOD, 0.25), 3)
             for y in range(380, FLOOR, 150) for left in range(x + 24, x + width - 44, 30)
             for tall in [84 + (left * 7 + y) % 34] if (left + y) % 11]
    return [rect(x, 220, width, FLOOR - 220, WOOD, 12), rect(x + 16, 238, width - 32, FLOOR - 254, "#4F2C25"), books,
            [rect(x, y, width, 16, WOOD) for y in range(380, FLOOR, 150)]]


def arched_window(x, y, width, height, view, frame=CREAM):
    outline = f"M{x} {y + height}V{y + width / 2}a{width / 2} {width / 2} 0 0 1 {width} 0V{y + height}Z"
    return [clipped(path(outline, WHITE), view), stroke(outline, frame, 16),
            stroke(f"M{x + width / 2} {y}v{height}M{x} {y + width / 2}h{width}", frame, 8)]


def _bread_shelf(y):
    return [[[ellipse(x, y - 28, 46, 28, "#D99652"), stroke(f"M{x - 20} {y - 42}l8 16m12 -20l8 16m12 -14l6 12", CREAM, 4)]
             for x in (530, 600, 670)], rect(480, y, 236, 16, WOOD, 6)]


DAY_SKY = rect(0, 0, WIDTH, FLOOR, linear("#8CCBF5", "#FDEBDD"))

# A backdrop is wider than a phone shows. A short phone shows about x 79 to 922, and a tall one 693 points of it: the
# middle, from x 153 to 847, when the camera is centred, and from x 59 to 752 where a story rests it, at the left. So
# the props keep between x 160 and 715, the composition is centred near x 440, and only walls, floors, water,
# skylines and garlands run on to the edges.

CAFE = place(("#F7CDB4", "#EFB69C"), ("#B9774E", "#8F5538"), floorboards("#7A4630"), rect(0, 900, WIDTH, 250, "#2F7F79"),
             rect(0, 890, WIDTH, 18, CREAM), arched_window(170, 300, 270, 520, [DAY_SKY, skyline(860, "#E8B7C0", 1), cloud(300, 440, 0.7)]),
             [_bread_shelf(y) for y in (520, 660, 800)], hanging_lamp(330, 150, CORAL), hanging_lamp(600, 220),
             table(300, 1060), rect(270, 1016, 44, 40, CORAL, 10), plant(620, 1240, 0.6))

BOOKSHOP = place(("#35594F", "#2A463F"), ("#8F5538", "#5E3628"), floorboards("#4A281E"), bookcase(-20, 300), bookcase(580, 440),
                 arched_window(320, 330, 220, 520, [rect(0, 0, WIDTH, FLOOR, linear(VIOLET, PEACH, GOLD)), skyline(900, PLUM_LINE, 2, LAMP)]),
                 hanging_lamp(430, 130), ellipse(440, 1330, 270, 76, "#9C3550"),
                 ellipse(440, 1330, 234, 60, "none", stroke=GOLD, stroke_width=5))

ROOFTOP = place((NIGHT, "#5A2C74", CORAL, PEACH), (PLUM_RAISED, NIGHT), stars(460), glow(600, 540, 170, CREAM, 0.4),
                circle(600, 540, 56, CREAM), skyline(1080, "#8A4478", 1), skyline(FLOOR, PLUM, 2, LAMP), floorboards(PLUM_LINE),
                rect(0, 1010, WIDTH, 12, NIGHT), [rect(x, 1010, 8, 140, NIGHT) for x in range(20, WIDTH, 60)],
                string_lights(120, 110), plant(300, 1270, 0.85, CORAL), table(575, 1080), glow(575, 1030, 80),
                rect(565, 1036, 20, 40, LAMP, 5))

OBSERVATORY = place(("#120B2E", "#2C2466", "#5B4A9E"), ("#232A55", NIGHT), soft(60, ellipse(420, 420, 480, 110, VIOLET, opacity=0.45)),
                    stars(950, 130), stroke("M200 300 290 240 380 290 450 210", LILAC, 2, opacity=0.6),
                    sparkles((200, 300, 24), (290, 240, 30), (380, 290, 22), (450, 210, 34), color=CREAM), glyph("moon", 630, 250, 130, LAMP),
                    path(f"M0 1020Q240 900 520 1030T1000 980V{FLOOR + 2}H0Z", "#232A55"), rect(440, 850, 260, 230, "#8D86BD"),
                    path("M430 856a140 150 0 0 1 280 0Z", "#C9C4EA"), path("M546 708h48l14 148h-76Z", NIGHT), rect(540, 970, 60, 110, LAMP, 8),
                    stroke("M270 1060 210 1280M270 1060 330 1280M270 1060v230", LILAC, 9), stroke("M200 1090 370 980", GOLD, 40))


def _piano(x, y, scale):
    """A grand piano from the side, with the foot of its nearer leg at x, y."""
    return group(path("M-20-280 280-460V-280Z", "#1A1022"), rect(-40, -290, 360, 110, NIGHT, 14), rect(-30, -250, 250, 22, CREAM),
                 [rect(k, -250, 9, 13, NIGHT) for k in range(-16, 210, 22)], stroke("M0-180v170M270-180v170", NIGHT, 20),
                 at=(x, y), scale=scale)


LOUNGE = place(("#3A1440", "#661F4A"), ("#3A2038", NIGHT), [rect(x, 0, 42, FLOOR, NIGHT, opacity=0.22) for x in range(0, WIDTH, 100)],
               [polygon([(x, 0), (x + 40, 0), (x + 260 - x * 0.3, 1300), (x - 160 - x * 0.2, 1300)], LAMP, opacity=0.1) for x in (200, 700)],
               soft(12, glyph("music", 260, 420, 190, TEAL), glyph("heart", 620, 380, 150, CORAL)),
               glyph("music", 260, 420, 170, lighter(TEAL, 0.5)), glyph("heart", 620, 380, 130, lighter(CORAL, 0.4)),
               _piano(460, 1240, 0.74), table(280, 1090, GOLD), string_lights(60, 60))

PARK = place(("#8CCBF5", "#CDEBF7", "#FFF1D6"), ("#7CC47F", "#4FA56E"), glow(620, 260, 260, CREAM, 0.9), circle(620, 260, 70, LAMP),
             cloud(300, 240, 1.1), cloud(520, 420, 0.8), skyline(1000, "#BCD3EA", 1),
             path(f"M0 960Q260 860 540 970T1000 930V{FLOOR + 2}H0Z", "#9BD48F"), path("M430 1000Q340 1200 80 1500H820Q520 1220 500 1000Z", "#F3DDB6"),
             tree(460, 985, 0.4, "#6FC08A"), tree(630, 1010, 0.45, "#F5A3B8"), tree(300, 1190, 0.75, "#57B37B"))

BEACH = place(("#7E6BD0", "#FF8FA0", "#FFD08A", "#FFD08A"), ("#F6D6A4", "#E9B983"), glow(580, 800, 380, CREAM, 0.7), circle(580, 800, 110, "#FFF0C4"),
              cloud(330, 330, 1.2, "#FFD3DA"), cloud(600, 480, 0.9, "#FFE0D2"),
              path("M0 830H1000V1130Q760 1210 500 1160T0 1190Z", linear("#3FA9C4", "#6FD6CB")),
              stroke("M1000 1130Q760 1210 500 1160T0 1190", CREAM, 14),
              [stroke(f"M{580 - w} {y}h{2 * w}", "#FFF0C4", 7, opacity=0.7) for y, w in ((860, 110), (900, 70), (944, 90), (990, 40))],
              ellipse(290, 1335, 90, 16, "#C99B6E", opacity=0.6), stroke("M290 1330Q270 900 350 600", "#7A4A3A", 30),
              [group(path("M0 0Q110-90 250 10 120-24 0 0Z", "#2F7F69"), at=(350, 600), rotate=a, scale=0.74)
               for a in (-150, -105, -60, -15, 30, 160)])

GARDEN = place(("#D6F2E6", "#A5DCC4"), ("#E4C3A6", "#C99B7C"), floorboards("#B0805F"),
               [arched_window(x, 200, 160, 760, [DAY_SKY, tree(x + 80, 1080, 0.5, "#A9DDB0")], WHITE) for x in (165, 355, 545)],
               [[stroke(f"M{x} 0V{y}", "#2F7F69", 5), [ellipse(x + (-16 if k % 2 else 16), k * 36, 18, 10, LEAF) for k in range(y // 36 + 1)]]
                for x, y in ((190, 380), (340, 220), (530, 190), (690, 420))],
               [circle(x, 1090, 100, blend(LEAF, NIGHT, i % 2 * 0.15)) for i, x in enumerate(range(0, 1100, 130))],
               [[circle(x, 1020 + y, 16, (CORAL, CREAM, GOLD)[i % 3]), circle(x, 1020 + y, 6, PEACH)] for i, (x, y) in enumerate(scatter(30, WIDTH, 130))],
               plant(300, 1330, 0.85), plant(600, 1310, 0.68, TEAL))

def _heart_outline(x, y, size, count):
    """Points around a heart `size` wide, from its top notch, for a marquee's bulbs."""
    points = []
    for i in range(count):
        t = i / count * 2 * math.pi
        dx, dy = 16 * math.sin(t) ** 3, 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        points.append((x + dx * size / 32, y - dy * size / 32))
    return points


# The lighting rig hangs below the band that the header's buttons take at the top of either phone (about 160 units of
# the height on a short one), so that it never runs behind the back button.
_RIG_TOP, _RIG_DEPTH = 170, 22
_LAMP_Y = _RIG_TOP + _RIG_DEPTH + 36


def _spotlight(x, to_x, color):
    return [polygon([(x - 18, _LAMP_Y - 10), (x + 18, _LAMP_Y - 10), (to_x + 170, FLOOR + 120), (to_x - 170, FLOOR + 120)],
                    color, opacity=0.13),
            rect(x - 24, _RIG_TOP + _RIG_DEPTH, 48, 36, NIGHT, 10), circle(x, _LAMP_Y, 15, color)]


def _marquee(x, y, size):
    bulbs = _heart_outline(x, y, size, 34)
    outline = "M" + "L".join(f"{px:.1f} {py:.1f}" for px, py in bulbs) + "Z"
    return [soft(30, path(outline, CORAL, opacity=0.6)), path(outline, linear("#5A1A5E", "#9C2D6E")),
            soft(40, ellipse(x, y + size * 0.1, size * 0.28, size * 0.22, "#FF8FB0", opacity=0.6)),
            stroke(outline, "#3B2A4E", 26), stroke(outline, "#FFD0DA", 6), [[glow(px, py, 26), circle(px, py, 9, LAMP)] for px, py in bulbs]]


def _pedestal(x):
    """The rose that the show hands out, under glass."""
    return [ellipse(x, 1236, 60, 12, NIGHT, opacity=0.5), rect(x - 34, 1126, 68, 110, "#5A2260", 6),
            rect(x - 44, 1116, 88, 16, "#FFD0DA", 6), path(f"M{x - 30} 1116V1040a30 30 0 0 1 60 0V1116Z", CREAM, opacity=0.3),
            stroke(f"M{x} 1114V1062", LEAF, 5), ellipse(x - 12, 1090, 12, 6, LEAF), circle(x, 1056, 16, CORAL),
            circle(x - 4, 1052, 8, "#D0345A")]


# The dating show's own set: a heart of bulbs under the lighting rig, and the rose on its stand, centred where both
# phones see them whole.
_SET = 440
STAGE = place((NIGHT, "#3A1450", "#6E2470"), ("#4A1E5A", NIGHT),
              [rect(x, 0, 60, FLOOR, "#2A0F3C", opacity=0.5) for x in range(0, WIDTH, 120)],
              [_spotlight(_SET + x, _SET + to_x, color) for x, to_x, color in ((-210, -100, LAMP), (0, 0, "#FFB3C6"), (210, 100, LAMP))],
              rect(0, _RIG_TOP, WIDTH, _RIG_DEPTH, "#3B2A4E"),
              stroke("".join(f"M{x} {_RIG_TOP}l30 {_RIG_DEPTH}l30-{_RIG_DEPTH}" for x in range(0, WIDTH, 60)), "#5E4A78", 4),
              _marquee(_SET, 520, 460),
              ellipse(_SET, 1245, 275, 66, "#7A2A78"), ellipse(_SET, 1233, 264, 56, "#9A3A8E"),
              [[glow(_SET + 258 * math.cos(a), 1245 + 60 * math.sin(a), 18), circle(_SET + 258 * math.cos(a), 1245 + 60 * math.sin(a), 6, LAMP)]
               for a in (k / 16 * math.pi for k in range(1, 16))],
              [rect(x - 20, 640, 40, FLOOR - 640, "#3B2A4E", 6) for x in (_SET - 255, _SET + 255)],
              [[circle(x, y, 13, (CORAL, GOLD, TEAL)[(x + y // 100) % 3]), circle(x, y, 5, CREAM)] for x in (_SET - 255, _SET + 255)
               for y in range(680, FLOOR - 20, 80)],
              _pedestal(_SET),
              sparkles((_SET - 190, 450, 26), (_SET + 200, 410, 30), (_SET - 230, 860, 20), (_SET + 230, 820, 22), color=GOLD))
