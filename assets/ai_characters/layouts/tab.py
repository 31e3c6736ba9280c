"""The living icon of the AI tab: a speech bubble whose three lines are written again and again."""
from assets.kit import *

SIDE = 44
BUBBLE = picture("ai_tab_bubble.webp", Drawing(SIDE, SIDE, glyph("chat", SIDE / 2, SIDE / 2, 40, LILAC)))
LINE = picture("ai_tab_bubble_line.webp", Drawing(18, 3, rect(0, 0, 18, 3, PLUM, radius=1.5)))
SHORT_LINE = picture("ai_tab_bubble_line_short.webp", Drawing(12, 3, rect(0, 0, 12, 3, PLUM, radius=1.5)))

layout("AIDeselectedTabBarIcon",
       node("rootNode",
            sprite("bubble", BUBBLE,
                   sprite("topLine", LINE, at=(SIDE / 2, 30)),
                   sprite("middleLine", LINE, at=(SIDE / 2, 24)),
                   sprite("bottomLine", SHORT_LINE, at=(SIDE / 2 - 3, 18)),
                   at=(0, 0))))

# The feature's shared art is one download item; each character's pictures are another, under its id.
download_item(109000, BUBBLE, LINE, SHORT_LINE)
