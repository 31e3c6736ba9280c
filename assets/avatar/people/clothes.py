"""Garments. Each gives a function that draws it on a build, and an outfit is a list of them, innermost first."""
from assets.avatar.people.anatomy import (ANKLE_Y, CROTCH_Y, HIP_Y, WAIST_Y, both_sides, limb, shade, symmetric)
from assets.kit import *

SLEEVES = {None: 0, "short": 0.3, "rolled": 0.68, "long": 0.985}


def _neckline(build, kind):
    """Path data from the left side of the neck to the right."""
    x = build.neck + 9
    return {"round": f"L{-x} 318Q{-x} 366 0 368 {x} 366 {x} 318", "vee": f"L{-x} 318 0 412 {x} 318",
            "scoop": f"L{-x - 28} 318Q{-x - 30} 412 0 414 {x + 30} 412 {x + 28} 318", "high": "L0 300",
            "straps": "L-300 428H-74V318H-60V412Q-28 404 0 428 28 404 60 412V318H74V428H300"}[kind]


def _sleeves(build, color, length, ease=6):
    return length and [limb(arm, shade(color, 0.1), ease, SLEEVES[length]) for arm in build.arms()]


def _bodice(build, color, neck, hem, pattern=None, ease=5):
    outline = path(symmetric([*build.trunk(ease), (0, CROTCH_Y)]), color)
    cut = path(f"M-300 {hem}V300{_neckline(build, neck)}L300 300V{hem}Z", WHITE)
    side_shadow = path(f"M{build.chest - 14} 400Q{build.waist - 34} 590 {build.hip - 26} 780H300V400Z", shade(color, 0.6),
                       opacity=0.14)
    return clipped(cut, outline, clipped(outline, pattern, side_shadow))


def stripes(color):
    return [rect(-260, y, 520, 13, color) for y in range(380, 1300, 36)]


def dots(color):
    return [circle(x + y // 44 % 2 * 24, y, 6, color) for x in range(-264, 264, 48) for y in range(352, 1300, 44)]


def checks(color):
    return [[rect(-260, y, 520, 18, color, opacity=0.35) for y in range(340, 1300, 52)],
            [rect(x, 300, 18, 1000, color, opacity=0.35) for x in range(-243, 260, 52)]]


def glitter(color):
    return [glyph("sparkle", (i * 97) % 420 - 210, 400 + (i * 53) % 880, 10 + i % 4 * 5, color, opacity=0.85)
            for i in range(70)]


def top(color, neck="round", sleeves="short", pattern=None, tucked=False):
    def draw(build):
        collar = neck == "high" and rect(-build.neck - 5, 300, 2 * build.neck + 10, 46, shade(color, 0.1), 12)
        return [_sleeves(build, color, sleeves), _bodice(build, color, neck, WAIST_Y + (22 if tucked else 104), pattern),
                collar]
    return draw


def shirt(color, sleeves="rolled", pattern=None, tie=None, tucked=False):
    def draw(build):
        x = build.neck + 6
        return [top(color, "round" if tie else "vee", sleeves, pattern, tucked)(build),
                [circle(0, y, 4.5, shade(color, 0.4)) for y in range(436, 610, 52)],
                tie and path("M-13 362H13L9 386 22 560 0 590-22 560-9 386Z", tie),
                both_sides(path(f"M{x} 312L{x + 24} 340 {x + 4} 396 2 {366 if tie else 384}Z", lighter(color, 0.3),
                                stroke=shade(color), stroke_width=2, stroke_linejoin="round"))]
    return draw


def trousers(color, ease=6, reach=0.99):
    def draw(build):
        seat = path(symmetric([*build.trunk(4), (0, CROTCH_Y + 8)]), color)
        return [[limb(leg, color, ease, reach) for leg in build.legs()],
                clipped(rect(-300, WAIST_Y + 16, 600, 300, WHITE), seat,
                        clipped(seat, rect(-300, WAIST_Y + 16, 600, 24, shade(color, 0.3)))),
                circle(0, WAIST_Y + 28, 6, GOLD), stroke(f"M0 640V{CROTCH_Y + 70}", shade(color, 0.3), 3),
                both_sides(stroke(f"M{build.waist - 22} 636q4 40 44 46", shade(color, 0.3), 3))]
    return draw


def skirt(color, hem=940, flare=50, pattern=None):
    def draw(build):
        edge = build.hip + flare
        outline = path(symmetric([(0, WAIST_Y), (build.waist + 6, WAIST_Y), (build.waist + 6, WAIST_Y),
                                  (build.hip + 8, HIP_Y), (edge, hem), (edge, hem), (0, hem + 18)]), color)
        folds = [path(f"M{x * 0.4} 680L{x - 12} {hem + 30}h26Z", shade(color, 0.6), opacity=0.16)
                 for x in (-edge * 0.6, -edge * 0.1, edge * 0.4, edge * 0.85)]
        return [outline, clipped(outline, pattern, folds)]
    return draw


def dress(color, neck="straps", sleeves=None, hem=960, flare=60, pattern=None, belt=None):
    def draw(build):
        return [_sleeves(build, color, sleeves), _bodice(build, color, neck, WAIST_Y + 10, pattern),
                skirt(color, hem, flare, pattern)(build),
                rect(-build.waist - 8, WAIST_Y - 10, 2 * build.waist + 16, 22, belt or shade(color, 0.25), 6)]
    return draw


def jacket(color, hem=720, lapels=True):
    def draw(build):
        x, edge = build.neck + 6, [f"L{x} {y}" for x, y in build.trunk(7)[2:3] + build.trunk(12)[3:6]]
        panel = path(f"M{x} 314{''.join(edge)}L{build.hip + 8 + (hem - 660) / 12} {hem}H{x + 8}Q{x - 18} 560 {x} 314Z", color,
                     stroke=color, stroke_width=6, stroke_linejoin="round")
        lapel = path(f"M{x} 310L{x + 42} 372 {x + 26} 392 {x + 40} 412 {x - 8} 560Z", lighter(color, 0.14))
        return [_sleeves(build, color, "long", 9),
                both_sides(panel, lapels and lapel, stroke(f"M{x + 24} {min(hem, 720) - 60}h34", shade(color, 0.35), 4))]
    return draw


def apron(color):
    def draw(build):
        return [both_sides(stroke(f"M56 440L{build.neck + 10} 328", color, 11)),
                path(f"M-68 430H68Q72 560 {build.waist + 6} 600L{build.hip + 6} 900H{-build.hip - 6}L{-build.waist - 6} 600"
                     "Q-72 560-68 430Z", color), rect(-52, 670, 104, 76, shade(color), 12),
                rect(-build.waist - 8, 592, 2 * build.waist + 16, 14, shade(color), 6), both_sides(circle(54, 444, 6, GOLD))]
    return draw


def pendant(color=GOLD):
    return lambda build: [stroke(f"M{-build.neck - 2} 326Q0 440 {build.neck + 2} 326", color, 2.5),
                          glyph("heart", 0, 392, 18, color)]


def bangle(color=GOLD):
    def draw(build):
        x, y, radius = build.arms()[0][-1]
        return stroke(f"M{x - radius} {y - 8}l{2 * radius} 4", color, 9)
    return draw


def shoes(color, sole=None, boots=False):
    def draw(build):
        pair = []
        for (x, _, radius), outward in zip((leg[-1] for leg in build.legs()), (-1, 1)):
            top_y, wide = ANKLE_Y - (70 if boots else -6), radius + 5
            pair.append(group(path(f"M{-wide - boots * 5} {top_y}Q0 {top_y + 14} {wide + boots * 5} {top_y}L{wide} 1296"
                                   f"Q{wide + 30} 1322 {wide + 20} 1344H{-wide}Q{-wide - 8} 1316 {-wide} 1290Z", color),
                              rect(-wide - 3, 1338, 2 * wide + 26, 11, sole or darker(color, 0.3), 5),
                              at=(x, 0), scale=(outward, 1)))
        return pair
    return draw
