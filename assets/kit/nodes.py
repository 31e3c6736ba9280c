"""The nodes of a layout. As in the engine, y grows upward.

Every node takes a name (or None) and its children, then:
  at       its place in its parent; the middle by default
  size     a number for a square, or (width, height)
  anchor   "center" (the default), "top", "bottom_left", ..., or fractions
  color, and any key of the layout format as it stands: visible=False, opacity=128, zOrder=2, rotation=8
A length is in design points, a share of the parent, or both: `at=(MID, FULL - 40)`, `size=(share(0.3), 96)`.
"""
from dataclasses import dataclass

from assets.kit.drawing import rgb
from assets.kit.theme import BODY, INK, REGULAR

__all__ = ["clip", "FILL", "flow", "FULL", "image_button", "label", "menu", "MID", "nine_slice", "node", "progress",
           "record", "scrollable", "share", "sprite", "touch_area"]


@dataclass(frozen=True)
class Length:
    share: float
    points: float = 0

    def __add__(self, other):
        other = _length(other)
        return Length(self.share + other.share, self.points + other.points)

    def __mul__(self, factor):
        return Length(self.share * factor, self.points * factor)

    def __sub__(self, other):
        return self + other * -1

    def __truediv__(self, divisor):
        return self * (1 / divisor)

    __radd__, __rmul__ = __add__, __mul__


share = Length
MID, FULL = share(0.5), share(1)
FILL = (FULL, FULL)

ANCHORS = {"bottom_left": (0, 0), "bottom": (0.5, 0), "bottom_right": (1, 0), "left": (0, 0.5), "center": (0.5, 0.5),
           "right": (1, 0.5), "top_left": (0, 1), "top": (0.5, 1), "top_right": (1, 1)}


def _length(value):
    return value if isinstance(value, Length) else Length(0, value)


def _pair(values):
    return ",".join(f"{value:g}" for value in values)


def _lengths(prefix, values):
    lengths = [_length(value) for value in (values if isinstance(values, tuple) else (values, values))]
    return {prefix + "Rel": _pair(length.share for length in lengths),
            prefix + "Abs": _pair(length.points for length in lengths)}


def _flattened(children):
    for child in children:
        if isinstance(child, dict):
            yield child
        elif child:
            yield from _flattened(child)


def records_of(children, in_menu=False):
    """Children may come in lists, or be None. A button works only in a menu, so one without is given its own."""
    return [child if in_menu or not child["class"].startswith("MenuItem")
            else menu(None, child, zOrder=child.get("zOrder")) for child in _flattened(children)]


def record(kind, name, *children, at=(MID, MID), size=None, anchor="center", color=None, scale=None, **keys):
    """A node of any class."""
    fields = {"class": kind, "name": name, **_lengths("pos", at), "anchor": _pair(ANCHORS.get(anchor, anchor)),
              **(_lengths("size", size) if size is not None else {}), "color": color and _pair(rgb(color)),
              "scaleX": scale, "scaleY": scale, **keys, "children": records_of(children, kind == "Menu") or None}
    return {key: value for key, value in fields.items() if value is not None}


def node(name, *children, size=FILL, **keys):
    """Draws nothing. It fills its parent unless it is given a size."""
    return record("Node", name, *children, size=size, **keys)


def sprite(name, image=None, *children, **keys):
    """A picture at its own size (a size crops it; `scale` scales it). Without a picture, a rectangle of colour."""
    return record("Sprite", name, *children, image=image, **keys)


def nine_slice(name, image, *children, size=FILL, margins=None, **keys):
    """A picture stretched between its margins: shares of it, one for all or (left, top, right, bottom)."""
    sides = margins if isinstance(margins, tuple) else (margins,) * 4
    keys |= dict(zip(("marginLeft", "marginTop", "marginRight", "marginBottom"), sides))
    return record("CESprite9Slice", name, *children, image=image, size=size, **keys)


def label(name, text="", *children, font=REGULAR, font_size=BODY, color=INK, align="center", valign="center", **keys):
    """With a size, the text wraps in it and shrinks to fit; a height of 0 leaves the height to the text."""
    return record("LabelTTF", name, *children, content=text or None, fontName=font, fontSize=font_size, color=color,
                  hAlignment=align, vAlignment=valign, **keys)


def menu(name, *buttons, size=FILL, **keys):
    return record("Menu", name, *buttons, size=size, **keys)


def image_button(name, selector, normal, *children, size, selected=None, disabled=None, **keys):
    """A button of ready pictures. `size` is theirs."""
    return record("MenuItemImage", name, *children, selector=selector, normal=normal, selected=selected,
                  disabled=disabled, size=size, **keys)


def touch_area(name, selector, *children, size=FILL, **keys):
    """A button that draws nothing but its children."""
    return record("MenuItem", name, *children, selector=selector, size=size, **keys)


def progress(name, image, *children, radial=False, percentage=100, **keys):
    """A picture revealed from the left, or clockwise."""
    shape = {"type": "radial", "midPoint": "0.5,0.5"} if radial else {"midPoint": "0,0.5", "changeRate": "1,0"}
    return record("ProgressTimer", name, *children, image=image, percentage=percentage, **(shape | keys))


def clip(name, *children, size=FILL, **keys):
    return record("ClippingRectangleNode", name, *children, size=size, **keys)


def scrollable(name, *children, size=FILL, **keys):
    return record("ScrollableLayer", name, *children, size=size, **({"at": (0, 0), "anchor": "bottom_left"} | keys))


def flow(name, size=FILL, **keys):
    return record("CEFlowLayout", name, size=size, **({"at": (0, 0), "anchor": "bottom_left"} | keys))
