"""The pictures of the sample announcements: each a card with somebody of the town on it, and a speech bubble."""
from assets.avatar.people.person import HALF
from assets.kit import *
from assets.npcs.cast import CAST

CARD = (620, 900)
BUBBLE = (560, 236)
BUBBLE_BODY = 196  # The rest is the tail.


def card(npc, expression, *extras):
    width, height = CARD
    member = CAST[npc]
    top, seen = HALF
    portrait = member.person.portrait(width, height, member.haunt, (top - 300, seen), expression)
    outline = rect(0, 0, width, height, WHITE, POPUP_RADIUS)
    return Drawing(width, height, clipped(outline, portrait.placed(), rect(0, 0, width, 320, linear((PLUM, 0.55), (PLUM, 0))),
                                          rect(0, height - 220, width, 220, linear((NIGHT, 0), (NIGHT, 0.75))),
                                          *extras),
                   rect(3, 3, width - 6, height - 6, "none", POPUP_RADIUS - 3, stroke=GOLD, stroke_width=6))


def bubble():
    width, _ = BUBBLE
    return Drawing(*BUBBLE, soft(6, rect(10, 14, width - 20, BUBBLE_BODY - 16, NIGHT, 44, opacity=0.3)),
                   path(f"M{width * 0.58} {BUBBLE_BODY - 14}l34 50 6-50Z", CREAM),
                   rect(6, 4, width - 12, BUBBLE_BODY - 12, CREAM, 44))


for popup_id, npc, expression, extras in (
        (84001, "Sam", "happy", [sparkles((90, 560, 44), (540, 640, 36), (520, 430, 28))]),
        (84002, "Nora", "happy", [gem(96, 600, 72), gem(528, 520, 56), gem(470, 700, 44),
                                  sparkles((150, 480, 34), (560, 610, 30))])):
    picture(f"{popup_id}_popup_background.webp", card(npc, expression, extras))
    picture(f"{popup_id}_bubble_background.webp", bubble())
picture("84002_button_icon.webp", Drawing(52, 52, gem(26, 26, 52, WHITE)))
