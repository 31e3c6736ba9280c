"""The trending grid, one of its cards at full size, and its tutorial."""
from assets.kit import *
from assets.matching.art.cards import CARD, CARD_BORDER, LIKE, LIKE_SIDE, PLAIN_SCRIM, card_face, card_picture
from assets.matching.art.scenes import EMPTY_DECK, HAND

GRID_TOP = 130
FIRST_CARD = (MID - (CARD[0] / 2 + 20) / 2, FULL - HEADER_HEIGHT - GRID_TOP - (CARD[1] / 2 + 38) / 2)

layout("TrendingProfilesMenu",
       node("rootNode", node("scrollableArea", node(
           "scrollableContent",
           heading("title", "Everyone's talking about them", color=WHITE, font_size=LARGE, size=(FULL - 2 * MARGIN, 56),
                   at=(MID, FULL - 96)),
           label("noProfilesLabel", "You've met everyone who is trending. Check back soon!",
                 sprite(None, EMPTY_DECK, at=(MID, FULL + 190)), color=LILAC, font_size=LARGE, size=(520, 110), at=(MID, MID - 80)),
           node("cellsNode", size=(FULL, 0), at=(0, FULL - GRID_TOP), anchor="bottom_left")),
           size=(FULL, FULL - FOOTER_RISE), at=(MID, FULL), anchor="top")))

# The card and its like button, in the middle of the room between the header and the footer, which the screen
# shrinks them to fit on a short phone.
LIKE_GAP = 32
FOCUSED = (CARD[0], CARD[1] + LIKE_GAP + LIKE_SIDE)
layout("FocusedNPCProfileMenu",
       node("rootNode", node("focusedNode", node("NPCHolder", size=CARD, at=(MID, FULL), anchor="top"),
                             image_button("swipeRightBtn", "swipeRightClicked", **LIKE, at=(MID, LIKE_SIDE / 2)),
                             size=FOCUSED, at=(MID, MID + (FOOTER_HEIGHT - HEADER_HEIGHT) / 2))))


def sample_card(at, rotation=0):
    return card_face(None, card_picture(None, "1002_profile_match_0.webp"),
                     sprite(None, PLAIN_SCRIM, at=(MID, CARD_BORDER - 1), anchor="bottom"),
                     heading(None, "Nora", color=WHITE, font_size=84, at=(MID, 130)), at=at, scale=0.5, rotation=rotation)


x, y = FIRST_CARD
tutorial("TrendingProfilesTutorialMenu",
         [sprite(None, HAND, at=(MID + 70, FULL - HEADER_HEIGHT - 134)), disc(None, 200, icon(None, "flame", 120), at=(MID, MID + 110)),
          tutorial_caption("See who's trending", "These are the people everybody is falling for right now.",
                           MID - 134)],
         [sample_card((x + 90, y), rotation=9), sprite(None, HAND, at=(x + 240, y - 130)), icon(None, "right", 72, at=(x + 350, y)),
          tutorial_caption("Swipe right to like", "No need to wait for them to turn up in your deck.", y - 394)],
         [sample_card(FIRST_CARD), sprite(None, HAND, at=(x + 110, y - 110)),
          tutorial_caption("Tap for a closer look", "Open a card to read the whole profile first.", y - 394)])
