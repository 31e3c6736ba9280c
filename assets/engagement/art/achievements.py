"""The grounds of the achievements' cells, their stars, and the question mark of a hidden one."""
from assets.kit import *

SIDE, CORNER = 96, 28
# A hidden one that is not reached shows its ground at half opacity over the page's night, under white words: a
# lavender this deep keeps them readable there, and still carries dark words at full opacity once it is reached.
GROUNDS = {"normal_0": WHITE, "normal_1": blend(VIOLET, WHITE, 0.3), "completed_0": blend(GOLD, WHITE, 0.7),
           "completed_1": blend(VIOLET, WHITE, 0.55)}
GROUND_MARGIN = (CORNER + 2) / SIDE

for name, color in GROUNDS.items():
    picture(f"achievements_tab_{name}.webp", Drawing(SIDE, SIDE, rect(0, 0, SIDE, SIDE, color, CORNER)))


def star(fill, line=None):
    points = star_points(5, 26, 12.5, 28, 29)
    shape = polygon(points, fill, **({"stroke": line, "stroke_width": 3, "stroke_linejoin": "round"} if line else {}))
    return Drawing(56, 56, shape)


FULL_STAR = picture("star_rate_full.webp", star(linear(lighter(GOLD, 0.25), darker(GOLD, 0.08)), darker(GOLD, 0.2)))
# A slot still to fill, which must show on a white card.
EMPTY_STAR = picture("rate_star_empty.webp", star(blend(INK_SOFT, WHITE, 0.72), blend(INK_SOFT, WHITE, 0.3)))
QUESTION = picture("achievement_question_mark.webp", Drawing(110, 110, circle(55, 55, 54.5, linear(lighter(VIOLET, 0.3), VIOLET)),
                                                             glyph("question", 55, 55, 70, WHITE)))
MEDAL = picture("achievement_medal.webp", Drawing(110, 110, circle(55, 55, 54.5, linear(lighter(CORAL, 0.3), CORAL)),
                                                  glyph("star", 55, 55, 66, WHITE)))
# Stands in the popup of an achievement that rewards no trait, where the trait would be.
MEDAL_BIG = picture("achievement_medal_big.webp", Drawing(240, 240, circle(120, 120, 119, linear(lighter(CORAL, 0.3), CORAL)),
                                                          circle(120, 120, 100, "none", stroke=WHITE, stroke_width=4, opacity=0.5),
                                                          glyph("star", 120, 120, 140, WHITE)))
MEDAL_RAYS = picture("achievement_medal_rays.webp", rays(460, GOLD))
