"""The town seen from above at dusk, on which the custom dates' pins stand: streets and blocks, a river with its
bridges, the park of the picnic, the rooftop terrace of the dinner, and the sea at the foot.

The map is 1500 x 2400 points, and its middle is the middle of the screen, which shows 750 points of its width on every
phone: from one street to another, so that no block is cut at the side. A date's pin stands at its place in the dates'
records, counted from that middle with y upward (`position`); each pin's place has its name under the pin, on a plate
that the menu's layout lays over the map, so that it reads in the player's language. The rooftop keeps to the right,
clear of the NPC's question at the top left of a short phone."""
from assets.kit import *

WIDTH, HEIGHT = 1500, 2400
GROUND = "#33204A"
STREET = "#5B3E7A"
RIVER = "#2F7F8A"
GRASS = "#3E8F6A"
ROOFS = ("#4C2E69", "#553273", "#5E3A7C", "#48305F", "#6A3D78")
LIT = "#FFE2A0"

# The avenues across and the streets along, as the middles of their lanes. The screen's edges lie on two streets.
AVENUES = (260, 700, 1180, 1560)
STREETS = (125, 375, 625, 875, 1125, 1375)
ROAD = 44

# Where the pins' tips stand, and the names of their places. When the map centres one pin, the other's name stays whole
# on the screen.
ROOFTOP_PIN, PARK_PIN = (1000, 1000), (740, 1400)
PIN_NAMES = ((ROOFTOP_PIN, "The Rooftop"), (PARK_PIN, "The Park"))


def position(pin):
    """A pin's place as a date's record gives it: from the middle of the map, with y upward."""
    return {"positionX": pin[0] - WIDTH // 2, "positionY": HEIGHT // 2 - pin[1]}


def from_middle(x, y):
    """A point of the map, from its middle with y upward, as the layout lays things over the map."""
    return x - WIDTH / 2, HEIGHT / 2 - y


def _roads():
    lanes = [rect(0, y - ROAD / 2, WIDTH, ROAD, STREET) for y in AVENUES]
    lanes += [rect(x - ROAD / 2, 0, ROAD, 1900, STREET) for x in STREETS]
    marks = [stroke(f"M0 {y}H{WIDTH}", LILAC, 3, opacity=0.35, stroke_dasharray="22 26") for y in AVENUES]
    marks += [stroke(f"M{x} 0V1900", LILAC, 3, opacity=0.35, stroke_dasharray="22 26") for x in STREETS]
    lamps = [circle(x, y, 7, LIT, opacity=0.8) for y in AVENUES for x in range(90, WIDTH, 210)]
    return [lanes, marks, lamps]


def _roof(x, y, w, h, seed):
    """A building from above: its roof, its shadow, and what stands on it."""
    shade = ROOFS[seed * 3 % len(ROOFS)]
    shapes = [rect(x + 6, y + 8, w, h, "#1E1230", 12), rect(x, y, w, h, shade, 12)]
    kind = (seed * seed + seed // 3) % 5
    if kind == 0:  # A roof garden.
        shapes += [rect(x + 14, y + 14, w - 28, h * 0.45, "#3E7F63", 8),
                   [circle(x + w * f, y + 14 + h * 0.22, 12, lighter(GRASS, 0.2)) for f in (0.3, 0.55, 0.78)]]
    elif kind == 1:  # Skylights.
        shapes += [rect(x + w * 0.2, y + h * (0.2 + 0.25 * k), w * 0.6, h * 0.12, "#7C6CB0", 4) for k in range(3)]
    elif kind == 2:  # A water tank.
        shapes += [circle(x + w * 0.68, y + h * 0.32, min(w, h) * 0.16, lighter(shade, 0.18)),
                   circle(x + w * 0.68, y + h * 0.32, min(w, h) * 0.09, darker(shade, 0.2))]
    elif kind == 3:  # A lit window in the roof.
        shapes += [rect(x + w * 0.2, y + h * 0.2, w * 0.3, h * 0.18, LIT, 6, opacity=0.75)]
    else:  # A ridge.
        shapes += [rect(x + 10, y + h / 2 - 5, w - 20, 10, darker(shade, 0.18), 5)]
    return shapes


def _block(left, top, right, bottom, seed):
    """A block of buildings between four streets."""
    inner = (left + ROAD / 2 + 14, top + ROAD / 2 + 14, right - ROAD / 2 - 14, bottom - ROAD / 2 - 14)
    width, height = inner[2] - inner[0], inner[3] - inner[1]
    shapes = [rect(inner[0] - 6, inner[1] - 6, width + 12, height + 12, "#2A1A3D", 18)]
    columns = 2 if width > 200 else 1
    rows = 2 if height > 260 else 1
    cell_w, cell_h = width / columns, height / rows
    for column in range(columns):
        for row in range(rows):
            shapes.append(_roof(inner[0] + column * cell_w + 8, inner[1] + row * cell_h + 8, cell_w - 16, cell_h - 16,
                                seed + column * 3 + row * 7))
    return shapes


def _square(left, top, right, bottom):
    """A paved square with a fountain."""
    inner = (left + ROAD / 2 + 10, top + ROAD / 2 + 10, right - ROAD / 2 - 10, bottom - ROAD / 2 - 10)
    cx, cy = (inner[0] + inner[2]) / 2, (inner[1] + inner[3]) / 2
    return [rect(inner[0], inner[1], inner[2] - inner[0], inner[3] - inner[1], "#6E5A8A", 18),
            [stroke(f"M{inner[0] + 20} {y}H{inner[2] - 20}", "#7D6A99", 3) for y in range(int(inner[1]) + 30, int(inner[3]), 40)],
            circle(cx, cy, 56, "#8D7CB0"), circle(cx, cy, 44, RIVER), circle(cx, cy, 14, "#9FE0E4"),
            [_tree(x, y, 22) for x, y in ((inner[0] + 34, inner[1] + 34), (inner[2] - 34, inner[1] + 34),
                                          (inner[0] + 34, inner[3] - 34), (inner[2] - 34, inner[3] - 34))]]


def _garden(left, top, right, bottom):
    inner = (left + ROAD / 2 + 10, top + ROAD / 2 + 10, right - ROAD / 2 - 10, bottom - ROAD / 2 - 10)
    trees = [_tree(x, y, 26 + (x + y) % 12) for x in range(int(inner[0]) + 40, int(inner[2]) - 20, 70)
             for y in range(int(inner[1]) + 40, int(inner[3]) - 20, 80) if (x + y) % 3]
    return [rect(inner[0], inner[1], inner[2] - inner[0], inner[3] - inner[1], darker(GRASS, 0.1), 22), trees]


def _blocks():
    """Every block of the grid: buildings, but for the park, the rooftop's block, a square and gardens."""
    edges_x = (0, *STREETS, WIDTH)
    edges_y = (0, *AVENUES, 1900)
    shapes = []
    for i in range(len(edges_x) - 1):
        for j in range(len(edges_y) - 1):
            box = (edges_x[i], edges_y[j], edges_x[i + 1], edges_y[j + 1])
            if (i, j) in ((2, 3), (3, 3), (4, 2)):
                continue
            if (i, j) == (2, 2):
                shapes.append(_square(*box))
            elif (i, j) in ((4, 1), (1, 2), (5, 3)):
                shapes.append(_garden(*box))
            else:
                shapes.append(_block(*box, i * 7 + j * 13 + i * j))
    return shapes


def _tree(x, y, r, color=GRASS):
    return [circle(x + 5, y + 7, r, "#1E3A33", opacity=0.6), circle(x, y, r, lighter(color, 0.08)),
            circle(x - r * 0.3, y - r * 0.3, r * 0.45, lighter(color, 0.25))]


def _park():
    """Two blocks between the second and fourth streets and the third and fourth avenues, with the picnic's blanket
    beside its pin."""
    left, top, right, bottom = 375 + ROAD / 2, 1180 + ROAD / 2, 875 - ROAD / 2, 1560 - ROAD / 2
    blanket = group([rect(x * 22, y * 22, 22, 22, CORAL if (x + y) % 2 else CREAM) for x in range(4) for y in range(3)],
                    at=(540, 1335), rotate=-8)
    return [rect(left, top, right - left, bottom - top, GRASS, 24),
            stroke(f"M{left} {top + 70}Q560 1290 640 1400T{right} {bottom - 60}", "#E9D3B0", 16, opacity=0.75),
            ellipse(500, 1490, 58, 30, RIVER), ellipse(492, 1484, 34, 12, "#7FD1D6", opacity=0.5),
            [_tree(x, y, r) for x, y, r in ((440, 1250, 30), (560, 1240, 24), (828, 1240, 20), (440, 1380, 22),
                                            (640, 1500, 20), (828, 1500, 22))],
            blanket]


def _rooftop():
    """The tall building of the dinner: a wooden terrace strung with lights, with tables and plants."""
    left, top, right, bottom = 875 + ROAD / 2 + 14, 700 + ROAD / 2 + 14, 1125 - ROAD / 2 - 14, 1180 - ROAD / 2 - 14
    width, height = right - left, bottom - top
    deck = [stroke(f"M{left + 16} {y}H{right - 16}", "#7A4A55", 3, opacity=0.7) for y in range(int(top) + 30, int(bottom), 28)]
    strings = [stroke(f"M{left + 20} {top + 20}L{right - 20} {bottom - 20}M{right - 20} {top + 20}L{left + 20} {bottom - 20}",
                      NIGHT, 2, opacity=0.6)]
    bulbs = [circle(left + 20 + t * (width - 40), top + 20 + t * (height - 40), 7, LIT) for t in (i / 9 for i in range(10))]
    bulbs += [circle(right - 20 - t * (width - 40), top + 20 + t * (height - 40), 7, LIT) for t in (i / 9 for i in range(10))]
    spots = ((1000, 790), (950, 1100), (1050, 1100))
    tables = [[circle(x, y, 18, CREAM), circle(x - 26, y, 8, CORAL), circle(x + 26, y, 8, CORAL)] for x, y in spots]
    plants = [_tree(x, y, 16) for x, y in ((left + 22, top + 22), (right - 22, top + 22), (left + 22, bottom - 22),
                                            (right - 22, bottom - 22))]
    return [rect(left + 12, top + 16, width, height, "#1E1230", 16), rect(left, top, width, height, "#A9673F", 16),
            rect(left + 8, top + 8, width - 16, height - 16, "#B9774E", 12), deck,
            soft(18, [circle(x, y, 40, LIT, opacity=0.35) for x, y in spots]), strings, tables, plants, bulbs]


def _river():
    bank = "M-40 1560Q300 1660 620 1720T1540 1820"
    return [stroke(bank, "#23606B", 170), stroke(bank, RIVER, 140), stroke(bank, "#5FB9C2", 6, opacity=0.5,
                                                                          stroke_dasharray="40 60"),
            [rect(x - ROAD / 2 - 8, 1600, ROAD + 16, 260, "#6B4C8A", 6) for x in (625, 875)],
            [stroke(f"M{x - ROAD / 2 - 4} 1600V1860M{x + ROAD / 2 + 4} 1600V1860", CREAM, 4, opacity=0.6)
             for x in (625, 875)]]


def _seaside():
    return [path(f"M0 1930Q400 1880 760 1940T{WIDTH} 1910V{HEIGHT}H0Z", "#E8C48E"),
            path(f"M0 2080Q420 2030 780 2090T{WIDTH} 2060V{HEIGHT}H0Z", linear("#3FA9C4", "#2A6F8A")),
            [stroke(f"M{x} {y}q40 -14 80 0", CREAM, 5, opacity=0.5) for x, y in ((200, 2160), (640, 2220), (1100, 2180),
                                                                                (380, 2300), (900, 2330))],
            [group(rect(-30, 0, 60, 10, c, 5), stroke("M0 0V-60", CREAM, 5), path("M-46 -56Q0 -110 46 -56Z", c),
                   at=(x, y)) for x, y, c in ((520, 1995, CORAL), (990, 1985, TEAL))]]


def _observatory():
    """A dome on the hill at the top of the town."""
    return [ellipse(1200, 120, 260, 120, "#40295A"), path("M1130 130a70 70 0 0 1 140 0Z", "#C9C4EA"),
            rect(1125, 128, 150, 20, "#8D86BD", 6), stroke("M1200 62 1250 30", LILAC, 10)]


town_map = picture("109_custom_date_map.webp", Drawing(
    WIDTH, HEIGHT, rect(0, 0, WIDTH, HEIGHT, linear("#2B1740", GROUND, "#3B2152")),
    _roads(), _blocks(), _park(), _rooftop(), _river(), _seaside(), _observatory(),
    # A soft shade under each pin's tip, so that it stands on the map.
    [ellipse(x, y + 4, 56, 18, NIGHT, opacity=0.55) for (x, y), _ in PIN_NAMES],
    sparkles((1010, 1760, 30), (300, 600, 24), (1300, 900, 22), (200, 2100, 26), (1350, 400, 22), color=GOLD)))
