"""The parts that every screen is built from. They take the keys that nodes take, and draw their own pictures."""
from assets.kit.drawing import Drawing, circle, darker, lighter, linear, rect, soft
from assets.kit.icons import gem, glyph, glyph_picture, love_heart
from assets.kit.nodes import FILL, FULL, MID, image_button, label, nine_slice, node, progress, sprite
from assets.kit.pack import picture
from assets.kit.theme import *

__all__ = ["backdrop", "badge", "body_text", "button", "button_drawing", "button_pictures", "cell", "close_button",
           "disc", "gem_button", "gem_icon", "heading", "heart_icon", "icon", "icon_button", "panel", "popup_frame",
           "price_row", "primary_button", "progress_bar", "rounded_picture", "secondary_button", "shadow", "tab_bar"]

# (face, text)
BUTTON_STYLES = {"primary": (CORAL, WHITE), "secondary": (BLUSH, INK), "gem": (TEAL, WHITE), "premium": (GOLD, INK),
                 "dark": (PLUM_RAISED, WHITE), "light": (WHITE, INK)}
BUTTON_LIP = 6  # The darker edge under a button's face.


# Grounds.

def backdrop(name, *children, top=PLUM, bottom=NIGHT, **keys):
    """A gradient that fills its parent."""
    image = picture(f"backdrop_{top[1:]}_{bottom[1:]}.webp", Drawing(16, 256, rect(0, 0, 16, 256, linear(top, bottom))))
    return nine_slice(name, image, *children, margins=(0.25, 0.01, 0.25, 0.01), **keys)


def rounded_picture(radius, outline=0):
    """A white rounded square, solid or in outline, to be tinted and stretched. Returns its name and its margins."""
    side = 2 * radius + 4
    shape = (rect(outline / 2, outline / 2, side - outline, side - outline, "none", radius - outline / 2, stroke=WHITE,
                  stroke_width=outline) if outline else rect(0, 0, side, side, WHITE, radius))
    return picture(f"rounded_{radius}_{outline}.webp", Drawing(side, side, shape)), (radius + 1) / side


def panel(name, *children, color=CREAM, radius=RADIUS, outline=0, **keys):
    """A rounded rectangle of any size. It fills its parent unless it is given a size."""
    image, margins = rounded_picture(radius, outline)
    return nine_slice(name, image, *children, color=color, margins=margins, **keys)


def shadow(name=None, opacity=70, **keys):
    """A soft shadow around its parent. List it before the parent's ground."""
    image = picture("shadow.webp", Drawing(160, 160, soft(11, rect(30, 30, 100, 100, NIGHT, 28))))
    return nine_slice(name, image, margins=0.48, opacity=opacity,
                      **({"size": (FULL + 60, FULL + 60), "at": (MID, MID - 8)} | keys))


def disc(name, diameter, *children, color=CORAL, **keys):
    radius = diameter / 2
    image = picture(f"disc_{diameter}.webp", Drawing(diameter, diameter, circle(radius, radius, radius - 0.5, WHITE)))
    return sprite(name, image, *children, color=color, **keys)


def cell(name, *children, height, color=WHITE, **keys):
    """A row of a list, inside the screen's margins."""
    return node(name, panel(None, color=color), *children, **({"size": (FULL - 2 * MARGIN, height)} | keys))


def popup_frame(name, *children, height, width=POPUP_WIDTH, title=None, close=None, background=None, **keys):
    """A popup's card, with a title ("titleLabel") and a close button bound to the selector `close`, where given."""
    return node(name, panel(background, radius=POPUP_RADIUS),
                title is not None and heading("titleLabel", title, at=(MID, FULL - 76), size=(FULL - 220, 64)),
                *children, close and close_button("closeButton", close), size=(width, height), **keys)


# Texts and symbols.

def heading(name, text="", **keys):
    return label(name, text, **({"font": BOLD, "font_size": HEADING} | keys))


def body_text(name, text="", height=130, **keys):
    """A paragraph as wide as its parent's margins allow."""
    return label(name, text, **({"color": INK_SOFT, "size": (FULL - 3 * MARGIN, height)} | keys))


def icon(name, glyph_name, side=44, color=WHITE, **keys):
    return sprite(name, glyph_picture(glyph_name, side), color=color, **keys)


def gem_icon(name=None, side=44, **keys):
    return sprite(name, picture(f"gem_{side}.webp", Drawing(side, side, gem(side / 2, side / 2, side))), **keys)


def heart_icon(name=None, side=44, **keys):
    return sprite(name, picture(f"heart_{side}.webp", Drawing(side, side, love_heart(side / 2, side / 2, side))), **keys)


def badge(name, text="", label_name=None, color=CORAL, text_color=WHITE, size=(120, 44), **keys):
    """A short text on a pill."""
    caption = label(label_name, text, font=BOLD, font_size=SMALL, color=text_color, size=(FULL - 12, FULL))
    return panel(name, caption, color=color, radius=size[1] // 2 - 2, size=size, **keys)


def price_row(name, label_name, price="", icon_name=None, color=INK, font_size=LARGE, shadow=None, **keys):
    """A gem with its amount to the right. `shadow` is where the amount's shadow falls, in shares of its type size."""
    shade = {"shadowEnabled": True, "shadowRelativeOffset": f"{shadow[0]},{shadow[1]}"} if shadow else {}
    return node(name, gem_icon(icon_name, at=(MID - 6, MID), anchor="right"),
                label(label_name, price, font=BOLD, font_size=font_size, color=color, align="left", at=(MID + 2, MID),
                      anchor="left", **shade), **({"size": (140, 48)} | keys))


# Buttons.

def button_drawing(size, color, pressed=False, radius=None):
    width, height = size
    radius = radius or (height - BUTTON_LIP) / 2
    face = darker(color, 0.07) if pressed else linear(lighter(color, 0.12), color)
    return Drawing(width, height, rect(0, BUTTON_LIP, width, height - BUTTON_LIP, darker(color, 0.2), radius),
                   rect(0, BUTTON_LIP * 0.7 if pressed else 0, width, height - BUTTON_LIP, face, radius))


def button_pictures(size, color, radius=None, stem=None):
    """Draws "stem.webp", "stem_selected.webp" and "stem_disabled.webp", as keys for `image_button`."""
    stem = stem or f"button_{color[1:]}_{size[0]}x{size[1]}_{radius or 0}"
    return {"normal": picture(f"{stem}.webp", button_drawing(size, color, False, radius)),
            "selected": picture(f"{stem}_selected.webp", button_drawing(size, color, True, radius)),
            "disabled": picture(f"{stem}_disabled.webp", button_drawing(size, DISABLED, False, radius)), "size": size}


def button(name, selector, text=None, *children, style="primary", size=BUTTON_SIZE, label_name=None, font_size=LARGE,
           radius=None, **keys):
    face, ink = BUTTON_STYLES[style]
    pictures = button_pictures(size, face, radius)
    # A caption keeps to one line, as the English does: a longer translation shrinks on it rather than wrapping.
    caption = text is not None and label(label_name, text, font=BOLD, font_size=font_size, color=ink,
                                         at=(MID, MID + BUTTON_LIP / 2), size=(FULL - 40, one_line(font_size)))
    return image_button(name, selector, pictures.pop("normal"), caption, *children, **pictures, **keys)


primary_button = button


def secondary_button(name, selector, text=None, *children, **keys):
    return button(name, selector, text, *children, style="secondary", **keys)


def gem_button(name, selector, text, price_label, *children, label_name=None, icon_name=None, **keys):
    """Spends gems: what for on the left, the price on the right. With None for the text, the price alone."""
    middle = MID + BUTTON_LIP / 2
    price = panel(None, price_row(None, price_label, icon_name=icon_name, color=WHITE, font_size=BODY),
                  color=darker(TEAL, 0.42), radius=28, size=(144, 60),
                  at=(MID, middle) if text is None else (FULL - 90, middle))
    caption = text is not None and label(label_name, text, font=BOLD, font_size=LARGE, color=WHITE, anchor="left",
                                         at=(28, middle), size=(FULL - 200, FULL - 2 * BUTTON_LIP))
    return button(name, selector, None, caption, price, *children, style="gem", **keys)


def icon_button(name, selector, glyph_name, *children, side=80, ground=PLUM_RAISED, ink=WHITE, **keys):
    """A round button with a glyph."""
    def state(suffix, fill):
        middle = side / 2
        drawing = Drawing(side, side, circle(middle, middle, middle - 0.5, fill),
                          glyph(glyph_name, middle, middle, side * 0.5, ink))
        return picture(f"round_{glyph_name}_{side}_{ground[1:]}_{ink[1:]}{suffix}.webp", drawing)

    return image_button(name, selector, state("", ground), *children, selected=state("_selected", darker(ground)),
                        disabled=state("_disabled", DISABLED), size=side, **keys)


def close_button(name, selector, **keys):
    return icon_button(name, selector, "close",
                       **({"side": 68, "ground": BLUSH, "ink": INK_SOFT, "at": (FULL - 58, FULL - 58)} | keys))


def tab_bar(name, *tabs, height=88, color=PLUM_RAISED, **keys):
    """A pill that shares its width evenly among its tabs, each centred in its share."""
    slots = [node(None, tab, at=(FULL * ((i + 0.5) / len(tabs)), MID), size=(FULL / len(tabs), FULL))
             for i, tab in enumerate(tabs)]
    return node(name, panel(None, color=color, radius=height // 2 - 2), slots,
                **({"size": (FULL - 2 * MARGIN, height)} | keys))


def progress_bar(name, size=(480, 24), color=CORAL, track=BLUSH, percentage=0, **keys):
    """A bar on its track. The name is the bar's."""
    width, height = size
    fill = linear(lighter(color, 0.3), color, to=(1, 0))
    image = picture(f"bar_{color[1:]}_{width}x{height}.webp", Drawing(*size, rect(0, 0, *size, fill, height / 2)))
    return node(None, panel(None, color=track, radius=height // 2 - 1, size=FILL),
                progress(name, image, percentage=percentage), size=size, **keys)
