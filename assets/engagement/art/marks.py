"""The check mark of a task done, the one that turns over the tasks' title, and the icons of the story hints."""
import math

from assets.kit import *

DONE = GREEN


def check_medal(side, color=DONE):
    middle = side / 2
    return Drawing(side, side, circle(middle, middle, middle - 0.5, linear(lighter(color, 0.25), darker(color, 0.12))),
                   glyph("check", middle, middle, side * 0.6, WHITE))


def turning_check(phase):
    """The medal seen edge on as it turns about its upright axis, the back a shade darker."""
    squeeze = math.cos(phase * 2 * math.pi)
    color = DONE if squeeze >= 0 else darker(DONE, 0.18)
    return Drawing(120, 120, group(check_medal(120, color).body, at=(60 - 60 * abs(squeeze), 0), scale=(max(abs(squeeze), 0.04), 1)))


CHECKMARK = picture("daily_task_checkmark.webp", check_medal(72))
sprite_sheet("checkmark_rotation", [turning_check(frame / 16) for frame in range(16)])


def hint_icon(name, glyph_name, color):
    return picture(f"hint_{name}.webp", Drawing(96, 96, circle(48, 48, 47.5, linear(lighter(color, 0.25), color)),
                                                 glyph(glyph_name, 48, 48, 54, WHITE)))


HINT_ICONS = {name: hint_icon(name, glyph_name, color) for name, glyph_name, color in (
    ("special_choice", "star", GOLD), ("media", "photo", VIOLET), ("positive", "heart", CORAL),
    ("negative", "moon", INK_SOFT))}
