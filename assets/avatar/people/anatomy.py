"""The body that everything else is drawn on.

All people are drawn in one space: x runs from the body's middle, and y down from the crown to the soles at 1350.
They stand with one arm hanging and the other hand on the hip.
"""
import math
from dataclasses import dataclass

from assets.kit import *

HEIGHT = 1350
SHOULDER_Y, CHEST_Y, WAIST_Y, HIP_Y, CROTCH_Y, KNEE_Y, ANKLE_Y = 352, 465, 590, 715, 775, 1010, 1280


@dataclass(frozen=True)
class Build:
    """Half-widths of the trunk, and a factor for the thickness of the limbs."""
    male: bool
    neck: int
    shoulder: int
    chest: int
    waist: int
    hip: int
    limbs: float

    def arms(self):
        """Two lists of joints (x, y, radius): shoulder, elbow, wrist."""
        x, k = self.shoulder - 14, self.limbs
        y = SHOULDER_Y + 9 + 31 * k
        return ([(-x, y, 31 * k), (-x - 36, 570, 25 * k), (-x - 54, 742, 17 * k)],
                [(x, y, 31 * k), (x + 84, 548, 25 * k), (self.hip - 14, 668, 17 * k)])

    def legs(self):
        """Hip, knee, calf, ankle."""
        k, thigh = self.limbs, self.hip / 2 + 1
        return ([(-thigh + 2, HIP_Y + 10, thigh), (-54, KNEE_Y, 35 * k), (-56, 1100, 36 * k), (-48, ANKLE_Y, 19 * k)],
                [(thigh - 2, HIP_Y + 10, thigh), (62, KNEE_Y, 35 * k), (72, 1100, 36 * k), (80, ANKLE_Y, 19 * k)])

    def trunk(self, ease=0):
        """The right edge of the trunk from the neck to the hip, `ease` points outside the skin."""
        return [(self.neck + ease, 318), (self.neck + 26, 340 - ease), (self.shoulder - 14, SHOULDER_Y + 11 - ease),
                (self.chest - 4 + ease, 410), (self.chest + ease, CHEST_Y), (self.waist + ease, WAIST_Y),
                (self.hip - 5 + ease, HIP_Y - 16), (self.hip + ease, HIP_Y + 30)]


WOMAN = Build(male=False, neck=30, shoulder=118, chest=102, waist=74, hip=122, limbs=1.0)
MAN = Build(male=True, neck=41, shoulder=148, chest=128, waist=106, hip=118, limbs=1.27)


def curve(points, closed=True):
    """Path data for a smooth line through the points. A point given twice is a corner."""
    ring = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    data = f"M{ring[1][0]:.1f} {ring[1][1]:.1f}"
    for a, b, c, d in zip(ring, ring[1:], ring[2:], ring[3:]):
        if b != c:
            data += (f"C{b[0] + (c[0] - a[0]) / 6:.1f} {b[1] + (c[1] - a[1]) / 6:.1f} "
                     f"{c[0] - (d[0] - b[0]) / 6:.1f} {c[1] - (d[1] - b[1]) / 6:.1f} {c[0]:.1f} {c[1]:.1f}")
    return data + ("Z" if closed else "")


def symmetric(right_edge):
    """A whole outline from its right half."""
    return curve([*right_edge, *[(-x, y) for x, y in reversed(right_edge) if x]])


def both_sides(*shapes):
    return [*shapes, group(*shapes, scale=(-1, 1))]


def limb(joints, fill, ease=0, reach=1.0):
    """Tapered segments through the joints. A sleeve has some `ease`, and may end after a share of the way."""
    joints = [(x, y, radius + ease) for x, y, radius in joints]
    whole, part = divmod(reach * (len(joints) - 1), 1)
    ends = joints[:int(whole) + 1]
    if part:
        ends.append(tuple(a + (b - a) * part for a, b in zip(ends[-1], joints[int(whole) + 1])))
    shapes = [circle(x, y, radius, fill) for x, y, radius in (ends[:-1] if ease else ends)]
    for (x1, y1, r1), (x2, y2, r2) in zip(ends, ends[1:]):
        length = math.hypot(x2 - x1, y2 - y1)
        nx, ny = (y2 - y1) / length, (x1 - x2) / length
        shapes.append(polygon([(x1 + nx * r1, y1 + ny * r1), (x2 + nx * r2, y2 + ny * r2),
                               (x2 - nx * r2, y2 - ny * r2), (x1 - nx * r1, y1 - ny * r1)], fill))
    return shapes


def shade(color, amount=0.16):
    """Shadows lean towards plum, which keeps skin and cloth warm."""
    return blend(color, "#5A1F45", amount)


def body(build, skin):
    hanging, bent = build.arms()
    x, y, radius = hanging[-1]
    hand = group(path("M-17 0Q-27 40-18 66-8 88 4 82 14 74 12 46 20 58 26 52 28 30 17 0Z", skin), at=(x, y - 4),
                 scale=radius / 17, rotate=4)
    feet = [ellipse(leg[-1][0], ANKLE_Y + 28, leg[-1][2] + 4, 38, skin) for leg in build.legs()]
    neck = rect(-build.neck, 240, 2 * build.neck, 100, skin)
    return [[limb(leg, skin) for leg in build.legs()], feet, limb(hanging, skin), hand, limb(bent, skin), neck,
            path(symmetric([*build.trunk(), (0, CROTCH_Y)]), skin),
            clipped(neck, ellipse(0, 262, 62, 52, shade(skin))),
            both_sides(stroke("M14 362Q36 352 62 356", shade(skin), 3))]
