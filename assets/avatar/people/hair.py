"""Hairstyles. Each takes a colour, and gives what falls behind the body and what lies over the face."""
import math

from assets.avatar.people.anatomy import both_sides, curve, shade, symmetric
from assets.kit import *


def _shine(color, *lines):
    return [stroke(line, lighter(color, 0.22), 5, opacity=0.7) for line in lines]


def _behind(color):
    return darker(shade(color), 0.14)


def _side_part(color):
    return [path("M-98 196C-118 90-66 34 6 36 78 34 120 92 98 196 92 150 70 122 36 92 12 128-44 142-76 150-90 158-94 176-98 196Z",
                 color), _shine(color, "M-78 112Q-50 66 6 58", "M52 62Q80 80 92 116")]


def _middle_part(color):
    return [both_sides(path("M-1 36C72 32 120 88 99 204 92 150 52 132-1 84Z", color)),
            _shine(color, "M-84 112Q-64 66-20 56", "M84 112Q64 66 20 56")]


def _swept_back(color):
    return [path("M-92 184C-112 90-66 42 0 42S112 90 92 184C84 132 56 104 0 100S-84 132-92 184Z", color),
            _shine(color, "M-74 104Q-56 68-20 58", "M74 104Q56 68 20 58", "M0 86V56")]


def _cloud(color, x, y, radius_x, radius_y, puff, count, start=0, sweep=360):
    angles = [math.radians(start + sweep * i / count) for i in range(count + 1)]
    return [circle(x + radius_x * math.cos(a), y + radius_y * math.sin(a), puff, color) for a in angles]


def _coils(color, *places):
    return [stroke(f"M{x - 9} {y}a9 9 0 1 1 9 9", lighter(color, 0.16), 3.5) for x, y in places]


def waves(color):
    edge = [(0, 38), (84, 60), (120, 150), (124, 240), (152, 320), (142, 400), (160, 470), (120, 540), (0, 520)]
    lock = [(-96, 150), (-92, 150), (-84, 240), (-66, 310), (-78, 380), (-62, 450), (-92, 516), (-92, 516), (-124, 450),
            (-116, 380), (-130, 310), (-112, 230)]
    return (path(symmetric(edge), _behind(color)),
            [path(curve(lock), color), _side_part(color), _shine(color, "M-104 270Q-92 320-98 370T-92 460")])


def long(color):
    return (path(symmetric([(0, 38), (80, 58), (114, 150), (122, 320), (128, 540), (128, 540), (0, 550)]), _behind(color)),
            [both_sides(path("M94 130Q118 200 116 330L112 500Q88 486 76 460 90 300 84 190Z", color)), _middle_part(color)])


def bob(color):
    return (path(symmetric([(0, 36), (84, 58), (120, 150), (126, 250), (100, 306), (0, 300)]), _behind(color)),
            [path("M0 34C96 34 128 120 122 230Q120 296 74 302 94 230 78 146 0 132-78 146-94 230-74 302-120 296-122 230"
                  "C-128 120-96 34 0 34Z", color), _shine(color, "M-78 96Q-50 62-8 58", "M104 150Q110 200 104 250")])


def curls(color):
    return ([ellipse(0, 150, 134, 130, color), _cloud(color, 0, 150, 124, 122, 36, 16),
             _coils(color, (-118, 110), (-128, 190), (122, 120), (126, 200), (-70, 34), (64, 30), (0, 14))],
            [_cloud(color, 0, 160, 92, 84, 25, 9, 188, 164), _coils(color, (-44, 84), (30, 74))])


def bun(color):
    return ([circle(0, 22, 50, _behind(color)), _shine(color, "M-28 10Q-6-16 24-4")],
            [_middle_part(color), both_sides(stroke("M88 170Q100 220 84 262", color, 7))])


def ponytail(color):
    tail = [(30, 40), (104, 14), (168, 90), (166, 220), (184, 330), (140, 440), (140, 440), (116, 320), (104, 160)]
    return ([path(curve(tail), _behind(color)), _shine(color, "M132 70Q156 130 144 240"), circle(70, 50, 20, CORAL)],
            _side_part(color))


def braids(color):
    plait = [ellipse(96 - i * 1.5 + (5 if i % 2 else -5), 226 + i * 30, 22 - i * 0.7, 23, color,
                     stroke=_behind(color), stroke_width=2) for i in range(10)]
    return (ellipse(0, 160, 106, 118, _behind(color)),
            [both_sides(*plait, rect(68, 512, 28, 11, GOLD, 5), path("M70 523Q66 548 82 556 98 548 94 523Z", color)),
             _middle_part(color)])


def pixie(color):
    return (ellipse(0, 150, 102, 104, _behind(color)),
            [path("M-94 206C-124 100-76 30 6 34 84 30 120 100 94 200 88 160 76 134 58 112 30 146-24 160-70 152-84 164-88 184-94 206Z",
                  color), _shine(color, "M-78 118Q-40 110-6 84", "M-56 72Q-20 50 26 56")])


def _short_sides(color):
    return path("M-89 190-96 120C-92 64-50 46 0 46S92 64 96 120L89 190 80 184 76 128Q56 104 0 104T-76 128L-80 184Z", color)


def crop(color):
    return None, [_short_sides(color), _shine(color, "M-58 82Q-20 60 24 64")]


def quiff(color):
    return None, [_short_sides(_behind(color)),
                  path("M-86 126C-112 70-70 30-24 26 10 4 70 10 92 34 108 60 100 100 82 126 60 96 20 112-14 108-44 100-66 104-86 126Z",
                       color), _shine(color, "M-56 78Q-30 44 14 40", "M-6 84Q20 48 66 44")]


def tousled(color):
    return (ellipse(0, 140, 103, 98, _behind(color)),
            [path("M-90 192C-118 130-108 84-84 62L-92 44Q-64 44-50 36-16 12 22 26L34 12Q48 34 70 42C112 70 116 130 90 192"
                  "L78 130Q64 122 54 104 40 138 8 146 16 130 12 116-16 146-54 142-42 130-42 120-62 134-78 134Z", color),
             _shine(color, "M-70 96Q-48 60-8 52", "M-10 98Q14 80 26 56", "M66 72Q84 90 88 116")])


def coils(color):
    return None, [_short_sides(_behind(color)), ellipse(0, 72, 80, 42, color), _cloud(color, 0, 72, 72, 30, 21, 14),
                  _coils(color, (-50, 66), (-8, 48), (40, 62), (0, 90))]


def topknot(color):
    return [circle(8, 30, 34, _behind(color)), _shine(color, "M-8 18Q8 4 26 16")], _swept_back(color)


def locs(color):
    def strand(x, length, tone):
        return stroke(f"M{x * 0.35} 56Q{x * 1.12} 60 {x} {length}", tone, 21)

    return ([strand(x * side, length, _behind(color)) for x, length in ((118, 280), (100, 320), (78, 330)) for side in (-1, 1)],
            [_short_sides(_behind(color)),
             [strand(x, length, lighter(color, 0.07 * (i % 2))) for i, (x, length) in
              enumerate(((-104, 220), (-80, 150), (-50, 118), (-16, 104), (104, 220), (82, 146), (52, 116), (20, 102)))]])
