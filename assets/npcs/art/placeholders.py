"""The shapes that the gallery cuts pictures to, and what it shows where it has no picture."""
from assets.kit import *
from assets.npcs.collectibles import SIZE

WIDTH, HEIGHT = SIZE
ICON = 220


def blank(symbol, radius=0):
    return Drawing(*SIZE, rect(0, 0, *SIZE, linear(BLUSH, CREAM_LINE), radius),
                   glyph(symbol, WIDTH / 2, HEIGHT / 2, 280, DISABLED))


def medal(ground, ink, symbol):
    middle = ICON / 2
    return Drawing(ICON, ICON, circle(middle, middle, middle - 1, ground), glyph(symbol, middle, middle, 108, ink))


for kind, symbol, radius in (("image", "photo", 56), ("video", "video", 48)):
    picture(f"npc_profile_{kind}_mask.webp", Drawing(*SIZE, rect(0, 0, *SIZE, WHITE, radius)))
    picture(f"npc_profile_{kind}_hidden.webp", blank(symbol, radius))
picture("npc_default_unavailable_photo.webp", blank("lock"))

picture("npc_aspiration_hidden.webp", medal(BLUSH, DISABLED, "question"))
picture("230000_aspiration_lock.webp", medal(LILAC, INK_SOFT, "star"))
picture("230000_aspiration_unlock.webp", medal(linear(GOLD, PEACH), WHITE, "star"))
