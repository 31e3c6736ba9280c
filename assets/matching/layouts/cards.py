"""The cards of the deck."""
from assets.kit import *
from assets.matching.art.cards import *

TEXT_LEFT = 44
NAME_ROW, TAG_ROW = 188, 182  # With tags the code lifts the name by a row.


def corner_marks():
    row = {"anchor": "top_left", "at": (TEXT_LEFT - 6, FULL - 38)}
    return [node("localizationFlagHolder", sprite("localizationFlag", "flag_en_badge.webp"), size=56, **row),
            node("badgeNode", node("badgeBgHolder", at=(0, 0), anchor="bottom_left"),
                 label("badgeLabel", font=BOLD, font_size=SMALL, color=WHITE, size=(120, 44)),
                 sprite("badgeIcon", glyph_picture("sparkle", 32)), size=(160, 52), **row),
            node("frenzyTag", panel(None, color=GOLD, radius=24), icon(None, "bolt", 32, PLUM, at=(32, MID)),
                 label("frenzyPercentageLabel", font=BOLD, size=(80, 44), at=(MID + 16, MID)),
                 size=(140, 52), anchor="top_right", at=(FULL - 38, FULL - 38), visible=False),
            sprite("timeLimitedSticker", "seasonal_badge_1.webp", at=(FULL - 108, FULL - 190), rotation=12, visible=False)]


def hints():
    read_more = node("readMoreNode", sprite("readMoreBackground", PLAIN_HINT),
                     label(None, "Read more", font=BOLD, font_size=SMALL, color=WHITE, size=(FULL - 28, FULL - 8)))
    tap_to_view = node("tapToViewNode", disc(None, 56, color=WHITE, opacity=60), icon(None, "eye", 36),
                       size=56, at=(FULL, MID), anchor="right")
    return node("moreInfoNode", read_more, tap_to_view, size=(184, 56), anchor="right", at=(FULL - 40, NAME_ROW + 66))


layout("MatchNPCCard",
       card_face("NPCNode",
                 card_picture("characterProfilePicture"),
                 sprite("descriptionOverlay", PLAIN_SCRIM, at=(MID, CARD_BORDER - 1), anchor="bottom"),
                 label("characterName", font=BOLD, font_size=DISPLAY, color=WHITE, align="left", anchor="left",
                       size=(398, 76), at=(TEXT_LEFT, NAME_ROW)),
                 node("npcTagsNode", size=(FULL - TEXT_LEFT, 52), at=(MID, TAG_ROW)),
                 node("hotnessNode", [icon(f"hot_indicator_{i}", "flame", 40, PEACH, at=(20 + i * 42, MID)) for i in range(3)],
                      size=(126, 44), anchor="bottom_left", at=(TEXT_LEFT, NAME_ROW + 40)),
                 label("characterDescription", color="#F1E6FA", align="left", valign="top", anchor="top_left",
                       size=(FULL - 2 * TEXT_LEFT, 96), at=(TEXT_LEFT, 136)),
                 hints(), corner_marks()),
       stamps())

GIFTS = picture("fan_gifts_card.webp", Drawing(
    *INSIDE, rect(0, 0, *INSIDE, linear(VIOLET, "#4B2493", PLUM)), rays(760).placed(-47, 0, 760),
    circle(333, 380, 170, PLUM_RAISED), glyph("gift", 333, 380, 220, GOLD), love_heart(170, 220, 90, rotate=-16),
    gem(510, 530, 90), sparkles((500, 200, 56), (140, 540, 40))))

layout("MatchFanGiftsCard",
       card_face("fanGiftsCardNode", sprite(None, GIFTS),
                 heading(None, "Your fans sent gifts!", color=WHITE, font_size=DISPLAY, size=(FULL - 88, 80), at=(MID, 230)),
                 body_text(None, "Swipe right to see what's inside.", color=LILAC, height=90, at=(MID, 130))),
       stamps())
