"""Heaps of gems, from a few to a fortune, and the gem that turns."""
import math

from assets.kit import *

# (x, y, size, tilt) in a box of 200 x 150, back to front.
HEAPS = [
    [(100, 88, 84, 0)],
    [(70, 96, 62, -16), (122, 86, 84, 10)],
    [(52, 102, 58, -20), (148, 102, 58, 20), (100, 84, 88, 0)],
    [(72, 62, 54, -14), (130, 60, 58, 14), (44, 108, 58, -22), (156, 108, 58, 22), (100, 98, 82, 0)],
    [(100, 42, 58, 0), (60, 70, 54, -18), (140, 70, 54, 18), (34, 114, 52, -24), (166, 114, 52, 24), (74, 110, 64, -8),
     (126, 110, 64, 8)],
]


def heap(level):
    """The last level is a chest."""
    if level < len(HEAPS):
        goods = [group(gem(0, 0, size), at=(x, y), rotate=tilt) for x, y, size, tilt in HEAPS[level]]
    else:
        goods = [group(heap(3).body, at=(10, -18), scale=0.9), rect(26, 84, 148, 60, linear(GOLD, darker(GOLD, 0.2)), 12),
                 rect(20, 78, 160, 18, lighter(GOLD, 0.3), 8), glyph("heart", 100, 119, 30, CORAL)]
    return Drawing(200, 150, ellipse(100, 136, 50 + 8 * level, 8, NIGHT, opacity=0.1), goods,
                   sparkles((26 + (5 - level) * 5, 48, 20), (172 - (5 - level) * 5, 30, 14 + 2 * level)))


def heap_picture(level, width=200):
    return picture(f"gem_heap_{level}_{width}.webp", heap(level).resized(width))


def turning_gem(phase, facets=6):
    """The gem of the icons, with its facets moved on by a share of one facet."""
    edges = sorted(max(-1.0, min(1.0, math.sin(angle))) for i in range(-facets, facets)
                   for angle in [(i + phase) * math.pi / facets * 1.5] if abs(angle) < math.pi / 2)
    shapes = []
    for left, right in zip([-1, *edges], [*edges, 1]):
        light = 0.3 - 0.28 * (left + right) / 2
        shapes += [polygon([(80 + left * 74, 62), (80 + right * 74, 62), (80, 148)], blend(darker(TEAL), WHITE, light * 0.8)),
                   polygon([(80 + left * 74, 62), (80 + left * 38, 22), (80 + right * 38, 22), (80 + right * 74, 62)],
                           lighter(TEAL, light + 0.15))]
    return Drawing(160, 160, polygon([(6, 62), (42, 22), (118, 22), (154, 62), (80, 148)], TEAL), shapes)


sprite_sheet("diamond_rotation", [turning_gem(frame / 16) for frame in range(16)])
picture("gem_rays.webp", rays(440, TEAL))
