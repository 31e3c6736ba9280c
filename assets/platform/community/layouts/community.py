"""The invitations to follow the game and to join its community server, with their pictures."""
from assets.kit import *

ART = (POPUP_WIDTH - 2 * MARGIN, 300)
BUTTONS_Y = 92


def art_ground(*shapes):
    """A rounded plum window for a picture at the top of the card."""
    width, height = ART
    return Drawing(width, height, rect(0, 0, width, height, linear(lighter(PLUM, 0.18), PLUM), RADIUS), *shapes)


FOLLOW_ART = picture("112_follow_us_art.webp", art_ground(
    rect(ART[0] / 2 - 96, 54, 192, 192, linear(GOLD, CORAL, VIOLET, to=(1, 1)), 54),
    glyph("camera", ART[0] / 2, 150, 120, WHITE),
    love_heart(ART[0] / 2 + 118, 72, 64),
    sparkles((84, 70, 30), (ART[0] - 86, 224, 26), (130, 232, 20))))

JOIN_ART = picture("112_join_us_art.webp", art_ground(
    circle(ART[0] / 2 - 70, 150, 86, VIOLET), glyph("chat", ART[0] / 2 - 70, 150, 96, WHITE),
    circle(ART[0] / 2 + 78, 132, 66, CORAL), glyph("smile", ART[0] / 2 + 78, 132, 76, WHITE),
    sparkles((80, 64, 28), (ART[0] - 76, 240, 24))))

JOIN_ICON = picture("112_join_icon.webp", Drawing(48, 48, glyph("chat", 24, 24, 44, WHITE)))

layout("InstagramFollowUsPopup",
       popup_frame("rootNode",
                   sprite(None, FOLLOW_ART, at=(MID, FULL - MARGIN), anchor="top"),
                   heading("upperLabel", size=(FULL - 2 * MARGIN, 120), at=(MID, FULL - ART[1] - 112)),
                   body_text("lowerLabel", size=(FULL - 2 * MARGIN, 120), at=(MID, FULL - ART[1] - 232)),
                   secondary_button("laterButton", "laterClicked", "Maybe later", size=(296, 96),
                                    at=(MID - 156, BUTTONS_Y)),
                   primary_button("followButton", "followClicked", "Follow us", size=(296, 96),
                                  at=(MID + 156, BUTTONS_Y)),
                   height=ART[1] + 460, at=(MID, MID)))

layout("DiscordJoinPopup",
       node("rootNode", popup_frame("touchAreaNode",
                   sprite(None, JOIN_ART, at=(MID, FULL - MARGIN), anchor="top"),
                   heading("upperLabel", size=(FULL - 2 * MARGIN, 120), at=(MID, FULL - ART[1] - 112)),
                   body_text("lowerLabel", size=(FULL - 2 * MARGIN, 120), at=(MID, FULL - ART[1] - 232)),
                   heading("fullLabel", size=(FULL - 2 * MARGIN, 240), at=(MID, FULL - ART[1] - 172)),
                   primary_button("joinButton", "joinClicked", None,
                                  sprite("discordIcon", JOIN_ICON, anchor="left", at=(0, MID + 3)),
                                  label("joinLabel", "Join us", font=BOLD, font_size=LARGE, color=WHITE,
                                        anchor="left", at=(64, MID + 3)),
                                  size=(400, 96), at=(MID, BUTTONS_Y)),
                   height=ART[1] + 460, at=(MID, MID))))
