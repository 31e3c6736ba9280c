"""The game's symbols: one-colour glyphs, and the few emblems that always keep their own colours."""
import math

from assets.kit.drawing import Drawing, circle, clipped, darker, group, lighter, linear, path, polygon, radial, stroke
from assets.kit.pack import picture
from assets.kit.theme import CORAL, GOLD, PEACH, TEAL, WHITE

__all__ = ["gem", "glyph", "glyph_picture", "love_heart", "rays", "sparkles", "star_points"]


def star_points(points, outer, inner, x=0, y=0):
    corners = [(i * math.pi / points, inner if i % 2 else outer) for i in range(2 * points)]
    return [(x + math.sin(angle) * radius, y - math.cos(angle) * radius) for angle, radius in corners]


def _outline(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def _ring(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def _box(x, y, width, height, radius):
    arc, across, down = f"a{radius} {radius} 0 0 1", width - 2 * radius, height - 2 * radius
    return (f"M{x + radius} {y}h{across}{arc} {radius} {radius}v{down}{arc} {-radius} {radius}h{-across}"
            f"{arc} {-radius} {-radius}v{-down}{arc} {radius} {-radius}Z")


HEART = "M24 43C10 33 3 25 3 16.5 3 10 8 6 13.5 6 18 6 22 8.5 24 12.5 26 8.5 30 6 34.5 6 40 6 45 10 45 16.5 45 25 38 33 24 43Z"

# On a grid of 48: (what is filled, what is drawn as a line).
GLYPHS = {
    "heart": (HEART, ""),
    "broken_heart": ("M22 42C9 32 2 25 2 16.5 2 10 7 6 12.5 6 16 6 19 7.5 21 10L17 20 24 26 20 33Z"
                     "M26 42C39 32 46 25 46 16.5 46 10 41 6 35.5 6 31 6 28 8 26 11L23 19 30 25 25 33Z", ""),
    "star": (_outline(star_points(5, 22, 10.5, 24, 26)), ""),
    "sparkle": ("M24 2Q27 21 46 24 27 27 24 46 21 27 2 24 21 21 24 2Z", ""),
    "gem": ("M13 7H35L46 19 24 44 2 19Z", ""),
    "flame": ("M25 2C27 13 40 17 40 30A16 16 0 0 1 8 30C8 24 11 20 14 17 15 21 17 22 18 23 18 14 20 7 25 2Z", ""),
    "bolt": ("M28 2 8 28H21L19 46 40 19H26Z", ""),
    "crown": ("M3 12 15 22 24 7 33 22 45 12 40 40H8Z", ""),
    "moon": ("M21 4A20 20 0 1 0 44 28 16 16 0 0 1 21 4Z", ""),
    "chat": ("M14 6H34A11 11 0 0 1 45 17V25A11 11 0 0 1 34 36H22L11 45V35.500A11 11 0 0 1 3 25V17A11 11 0 0 1 14 6Z"
             + _ring(14, 21, 2.8) + _ring(24, 21, 2.8) + _ring(34, 21, 2.8), ""),
    "person": (_ring(24, 14, 10) + "M6 44C6 33 14 28 24 28S42 33 42 44Z", ""),
    "bag": ("M9 16H39L42 39Q42 44 37 44H11Q6 44 6 39Z", "M17 16V13A7 7 0 0 1 31 13V16"),
    "gift": (_box(4, 14, 18, 9, 2) + _box(26, 14, 18, 9, 2) + _box(7, 26, 15, 18, 2) + _box(26, 26, 15, 18, 2),
             "M24 12C18 1 9 8 17 11ZC30 1 39 8 31 11Z"),
    "ticket": ("M3 11H45V19A5 5 0 0 0 45 29V37H3V29A5 5 0 0 0 3 19Z" + _outline(star_points(5, 8, 3.8, 24, 24.5)), ""),
    "lock": (_box(8, 20, 32, 24, 6) + _ring(24, 32, 4), "M15 20V14A9 9 0 0 1 33 14V20"),
    "unlock": (_box(8, 20, 32, 24, 6) + _ring(24, 32, 4), "M15 20V14A9 9 0 0 1 32 10"),
    "photo": (_box(4, 7, 40, 34, 6) + "M9 35 19 23 26 31 31 26 39 35Z" + _ring(33, 17, 3.5), ""),
    "camera": ("M9 12H15L18 7H30L33 12H39Q45 12 45 18V35Q45 41 39 41H9Q3 41 3 35V18Q3 12 9 12Z" + _ring(24, 26, 9)
               + _ring(24, 26, 5), ""),
    "video": (_box(3, 11, 29, 26, 6) + "M35 21 45 14V34L35 27Z", ""),
    "mic": (_box(17, 3, 14, 26, 7), "M10 23A14 14 0 0 0 38 23M24 38V44"),
    "music": (_ring(13, 37, 7) + _ring(35, 33, 7), "M18 36V10L40 6V32"),
    "play": ("M13 9Q13 4 17.5 6.500L41 21Q45 24 41 27L17.5 41.500Q13 44 13 39Z", ""),
    "pause": (_box(10, 7, 10, 34, 3) + _box(28, 7, 10, 34, 3), ""),
    "send": ("M4 6 46 24 4 42 9 27 28 24 9 21Z", ""),
    "pin": ("M24 46C14 35 8 27 8 19A16 16 0 0 1 40 19C40 27 34 35 24 46Z" + _ring(24, 19, 6), ""),
    "bell": ("M24 4C33 4 37 11 37 19V27L42 36H6L11 27V19C11 11 15 4 24 4ZM18 39H30A6 6 0 0 1 18 39Z", ""),
    "bulb": ("M17 33C17 28 9 25 9 17A15 14 0 0 1 39 17C39 25 31 28 31 33Z" + _box(17, 36, 14, 8, 3), ""),
    "shirt": ("M17 6Q24 13 31 6L45 13 41 23 36 21V43H12V21L7 23 3 13Z", ""),
    "pencil": ("M5 43 7 32 29 10 38 19 16 41ZM31 8 35 4Q37 2 39 4L44 9Q46 11 44 13L40 17Z", ""),
    "mail": ("M4 15 24 29 44 15V35Q44 40 39 40H9Q4 40 4 35ZM5 11Q6 8 9 8H39Q42 8 43 11L24 24Z", ""),
    "book": ("M3 9Q13 5 22 11V42Q13 36 3 39ZM45 9Q35 5 26 11V42Q35 36 45 39Z", ""),
    "case": (_box(4, 15, 40, 27, 5), "M17 15V8H31V15"),
    "gear": (_ring(24, 24, 16.5) + _ring(24, 24, 7), "".join(
        f"M{a[0]:.1f} {a[1]:.1f}L{b[0]:.1f} {b[1]:.1f}" for a, b in zip(star_points(4, 14, 14, 24, 24),
                                                                        star_points(4, 20, 20, 24, 24)))),
    "dice": (_box(5, 5, 38, 38, 9) + _ring(15, 15, 3.5) + _ring(24, 24, 3.5) + _ring(33, 33, 3.5), ""),
    "cards": (_box(17, 5, 26, 38, 5) + "M13 11V40L4 18Q3 14 7 13Z", ""),
    "eye": ("M2 24Q24 -4 46 24 24 52 2 24Z" + _ring(24, 24, 9) + _ring(24, 24, 5), ""),
    "quote": ("M5 26Q5 12 19 9L20 14Q13 16 13 23H21V39H5ZM27 26Q27 12 41 9L42 14Q35 16 35 23H43V39H27Z", ""),
    "dots": (_ring(9, 24, 4.5) + _ring(24, 24, 4.5) + _ring(39, 24, 4.5), ""),
    "info": (_ring(24, 11, 3.8), "M24 22V39"),
    "question": (_ring(24, 40, 3.2), "M15 16A9 9 0 1 1 28 24Q24 26 24 30"),
    "warning": (_ring(24, 38, 3.8), "M24 9V27"),
    "smile": (_ring(17, 20, 2.6) + _ring(31, 20, 2.6), _ring(24, 24, 19) + "M16 29Q24 37 32 29"),
    "clock": ("", _ring(24, 24, 19) + "M24 13V25L32 29"),
    "calendar": ("", _box(7, 10, 34, 32, 5) + "M7 20H41M16 5V12M32 5V12"),
    "globe": ("", _ring(24, 24, 19) + "M5 24H43M24 5Q9 24 24 43 39 24 24 5"),
    "hanger": ("", "M19 12A5 5 0 1 1 24 17V21L43 35Q45 39 40 39H8Q3 39 5 35L24 21"),
    "search": ("", _ring(21, 21, 13) + "M31 31 41 41"),
    "refresh": ("", "M39 17A16.5 16.5 0 1 0 40 28M40 7V18H29"),
    "download": ("", "M24 7V30M14 21 24 31 34 21M9 41H39"),
    "exit": ("", "M21 8H9V40H21M20 24H41M33 15 42 24 33 33"),
    "close": ("", "M11 11 37 37M37 11 11 37"),
    "check": ("", "M9 25 20 36 40 13"),
    "plus": ("", "M24 9V39M9 24H39"),
    "minus": ("", "M9 24H39"),
    "left": ("", "M30 9 15 24 30 39"),
    "right": ("", "M18 9 33 24 18 39"),
    "up": ("", "M9 30 24 15 39 30"),
    "down": ("", "M9 18 24 33 39 18"),
}


def _centered(x, y, size, *shapes, **attributes):
    return group(group(*shapes, at=(-24, -24)), at=(x, y), scale=size / 48, **attributes)


def glyph(name, x, y, size, color=WHITE, **attributes):
    """A glyph as a shape, centred on a point."""
    filled, lined = GLYPHS[name]
    return _centered(x, y, size, filled and path(filled, color, fill_rule="evenodd"),
                     lined and stroke(lined, color, 4.5), **attributes)


def glyph_picture(name, size):
    """The file name of a white glyph, for a node to tint."""
    return picture(f"glyph_{name}_{size}.webp", Drawing(size, size, glyph(name, size / 2, size / 2, size)))


def gem(x, y, size, color=TEAL, **attributes):
    facets = [("M13 7H35L46 19 24 44 2 19Z", color), ("M13 7 16 19H2Z", lighter(color, 0.45)),
              ("M13 7H24L16 19Z", lighter(color, 0.7)), ("M24 7 32 19H16Z", lighter(color, 0.5)),
              ("M24 7H35L32 19Z", lighter(color, 0.3)), ("M16 19H32L24 44Z", lighter(color, 0.22)),
              ("M32 19H46L24 44Z", darker(color, 0.2))]
    return _centered(x, y, size, [path(*facet) for facet in facets], **attributes)


def love_heart(x, y, size, **attributes):
    return _centered(x, y, size, path(HEART, linear(PEACH, CORAL, darker(CORAL, 0.08), to=(0.6, 1))),
                     stroke("M9 17Q9.5 12 14 11.5", WHITE, 2.6, opacity=0.7), **attributes)


def sparkles(*places, color=GOLD):
    """Each place is (x, y, size)."""
    return [glyph("sparkle", x, y, size, color) for x, y, size in places]


def rays(size, color=WHITE, count=12):
    """A sunburst that fades outward, to spin behind a reward."""
    middle = size / 2
    tips = star_points(count, size, size, middle, middle)
    beams = "".join(polygon([(middle, middle), tips[i], tips[i + 1]], WHITE) for i in range(0, len(tips), 2))
    return Drawing(size, size, clipped(beams, circle(middle, middle, middle, radial((color, 0.8), (color, 0)))))
