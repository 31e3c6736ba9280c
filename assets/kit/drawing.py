"""Vector pictures, written in Python where they are many or alike. As in SVG, y grows downward.

A shape is a piece of SVG text. Keyword arguments become its attributes: `stroke_width=4`, `opacity=0.5`.
"""
import hashlib
import re
from xml.sax.saxutils import escape

from assets.kit.theme import BLACK, WHITE

__all__ = ["blend", "circle", "clipped", "darker", "Drawing", "ellipse", "group", "lettering", "lighter", "linear",
           "path", "polygon", "radial", "rect", "rgb", "soft", "stroke"]

_definitions = {}  # Gradients, clips and filters by id. A document takes those that it refers to.


class Drawing:
    """A picture of a given size: `Drawing(64, 64, circle(32, 32, 30, CORAL))`. Later shapes cover earlier ones."""

    def __init__(self, width, height, *shapes):
        self.width, self.height, self.body = round(width), round(height), _joined(shapes)

    @staticmethod
    def parse(svg):
        root = re.search(r"<svg\b[^>]*>", svg)
        width, height = (float(re.search(rf'\s{key}="([\d.]+)', root[0])[1]) for key in ("width", "height"))
        return Drawing(width, height, svg[root.start():])

    def placed(self, x=0, y=0, width=None, height=None, crop=None):
        """This drawing, or the `crop` (x, y, width, height) of it, as a shape that covers a box in another."""
        crop = crop or (0, 0, self.width, self.height)
        width = width or crop[2]
        return _element("svg", self.body, x=x, y=y, width=width, height=height or width * crop[3] / crop[2],
                        viewBox=" ".join(map(str, crop)), preserveAspectRatio="xMidYMid slice")

    def resized(self, width, height=None, crop=None):
        box = crop or (0, 0, self.width, self.height)
        height = height or width * box[3] / box[2]
        return Drawing(width, height, self.placed(0, 0, width, height, crop))

    def blurred(self, radius=28):
        # Drawn too large, so that the blur does not fade the edges.
        grow = 3 * radius
        return Drawing(self.width, self.height,
                       soft(radius, self.placed(-grow, -grow, self.width + 2 * grow, self.height + 2 * grow)))

    def document(self):
        used, pending = {}, [self.body]
        while pending:
            for name in re.findall(r"url\(#(\w+)\)", pending.pop()):
                if name in _definitions and name not in used:
                    used[name] = _definitions[name]
                    pending.append(used[name])
        return _element("svg", _element("defs", "".join(used.values())) + self.body,
                        xmlns="http://www.w3.org/2000/svg", width=self.width, height=self.height)


def _joined(shapes):
    return "".join(shape if isinstance(shape, str) else _joined(shape) for shape in shapes if shape)


def _element(tag, content="", **attributes):
    text = "".join(f' {key.replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
                   for key, value in attributes.items() if value is not None)
    return f"<{tag}{text}>{content}</{tag}>"


def _defined(tag, content, **attributes):
    name = "d" + hashlib.sha1(_element(tag, content, **attributes).encode()).hexdigest()[:10]
    _definitions[name] = _element(tag, content, id=name, **attributes)
    return f"url(#{name})"


# Colours and paints.

def rgb(color):
    return tuple(bytes.fromhex(color[1:7]))


def blend(color, other, amount):
    return "#" + bytes(round(a + (b - a) * amount) for a, b in zip(rgb(color), rgb(other))).hex().upper()


def lighter(color, amount=0.2):
    return blend(color, WHITE, amount)


def darker(color, amount=0.15):
    return blend(color, BLACK, amount)


def _stops(colors):
    """Evenly spread; each is a colour, or (colour, opacity)."""
    pairs = [(color, 1) if isinstance(color, str) else color for color in colors]
    return "".join(_element("stop", offset=i / (len(pairs) - 1), stop_color=color, stop_opacity=opacity)
                   for i, (color, opacity) in enumerate(pairs))


def linear(*colors, to=(0, 1)):
    """A fill that runs through the colours from the shape's top left in the direction `to`."""
    return _defined("linearGradient", _stops(colors), x1=0, y1=0, x2=to[0], y2=to[1])


def radial(*colors):
    return _defined("radialGradient", _stops(colors))


# Shapes.

def rect(x, y, width, height, fill, radius=0, **attributes):
    return _element("rect", x=x, y=y, width=width, height=height, rx=radius or None, fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return _element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, radius_x, radius_y, fill, **attributes):
    return _element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **attributes)


def path(data, fill, **attributes):
    return _element("path", d=data, fill=fill, **attributes)


def polygon(points, fill, **attributes):
    return path("M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z", fill, **attributes)


def stroke(data, color, width, fill="none", **attributes):
    """A line with round ends."""
    return path(data, fill, stroke=color, stroke_width=width, stroke_linecap="round", stroke_linejoin="round",
                **attributes)


def lettering(text, x, y, size, fill, align="middle", weight="bold", family="Noto Sans", **attributes):
    """Text in a picture, such as a title, with y on its baseline. It is not translated: prefer a label."""
    return _element("text", escape(text), x=x, y=y, font_size=size, font_family=family, font_weight=weight,
                    text_anchor=align, fill=fill, **attributes)


def group(*shapes, at=(0, 0), scale=1, rotate=0, **attributes):
    """Shapes scaled (by a number, or by x and y) and turned about their origin, then moved."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({at[0]:.2f} {at[1]:.2f}) rotate({rotate:.2f}) scale({scale_x:.4f} {scale_y:.4f})"
    return _element("g", _joined(shapes), transform=transform, **attributes)


def clipped(outline, *shapes):
    return _element("g", _joined(shapes), clip_path=_defined("clipPath", outline))


def soft(radius, *shapes):
    """Blurred: for shadows and glows."""
    blur = _defined("filter", _element("feGaussianBlur", stdDeviation=radius), x=-0.5, y=-0.5, width=2, height=2)
    return _element("g", _joined(shapes), filter=blur)
