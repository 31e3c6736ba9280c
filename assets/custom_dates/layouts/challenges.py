"""The custom-date event's challenges: the cards and the list with its final gift."""
from assets.kit import *

CELL = (POPUP_WIDTH, 190)
# A card shows its level's text until the challenge is done and the challenge's own after, so the two are one.
CHALLENGES = {86001: ("heart", CORAL, "Go on a custom date", 1, 10, "customDateCompleted"),
              86002: ("star", GOLD, "Pick your date's favourite mood", 1, 15, "favoriteNPCMoodPicked"),
              86003: ("sparkle", VIOLET, "Make a wish on the rooftop", 1, 20, "86003"),
              86004: ("bolt", GREEN, "Race your date across the park", 1, 20, "86004")}
SPANISH = {86001: "Ve a una cita a medida", 86002: "Elige el ambiente favorito de tu cita",
           86003: "Pide un deseo en la azotea", 86004: "Echa una carrera por el parque"}


def badge_art(glyph_name, color, done):
    ground = GREEN if done else color
    return Drawing(120, 120, circle(60, 60, 58, ground), glyph("check" if done else glyph_name, 60, 60, 64))


for achievement_id, (glyph_name, color, text, amount, gems, event) in CHALLENGES.items():
    picture(f"{achievement_id}_challenge.webp", badge_art(glyph_name, color, False))
    picture(f"{achievement_id}_challenge_complete.webp", badge_art(glyph_name, color, True))
    records("achievements", [{"profileId": achievement_id, "customDateChallenge": True, "description": text,
                              "iconName": f"{achievement_id}_challenge.webp", "trackingEvent": event,
                              "levels": [{"amount": amount, "rewardGems": gems, "description": text}]}])

picture("date_challenge_icon.webp", badge_art("heart", CORAL, False))
picture("date_challenge_icon_complete.webp", badge_art("heart", CORAL, True))
picture("date_challenge_cell.webp", Drawing(*CELL, rect(0, 0, *CELL, WHITE, RADIUS)))
picture("date_challenge_cell_completed.webp", Drawing(*CELL, rect(0, 0, *CELL, linear(TEAL, darker(TEAL, 0.2)), RADIUS)))

words = {"align": "left", "anchor": "left"}
layout("CustomDateChallengeCell", node(
    "rootNode",
    node("cell",
         nine_slice("background", "date_challenge_cell.webp", margins=(0.2, 0.3, 0.2, 0.3)),
         sprite("icon", "date_challenge_icon.webp", at=(90, MID)),
         label("descriptionLabel", font=BOLD, size=(330, 80), at=(170, FULL - 60), **words),
         node("activeNode",
              node("loadingBack", panel(None, color=BLUSH, radius=14),
                   progress("loadingProgress", picture("109_challenge_bar.webp", Drawing(
                       330, 28, rect(0, 0, 330, 28, linear(PEACH, CORAL, to=(1, 0)), 14))), percentage=0),
                   label("progressLabel", font=BOLD, font_size=SMALL, color=INK, size=(200, 28)),
                   size=(330, 28), at=(170, 50), anchor="left"),
              size=FILL),
         node("completedNode", label(None, "Done!", font=BOLD, color=WHITE, size=(200, 40), at=(170, 50), **words),
              size=FILL),
         # On a pill of its own, so that the gem shows on a done challenge's teal too.
         panel(None, price_row(None, "rewardLabel", font_size=BODY), color=WHITE, radius=24, size=(130, 52),
               at=(FULL - 90, FULL - 50)),
         menu("collectMenu", button("collectButton", None, "Collect", size=(170, 72), font_size=BODY,
                                    at=(FULL - 110, 56))),
         size=CELL),
    size=CELL, at=(0, 0), anchor="bottom_left"))

layout("CustomDateChallengesMenu", node(
    "rootNode", backdrop(None, top=PLUM, bottom=NIGHT),
    heading(None, "Challenges", color=WHITE, size=(FULL - 2 * MARGIN, 70), at=(MID, FULL - 60)),
    node("scrollableHolder", node("achievementsNode", size=(FULL, 10), at=(0, FULL), anchor="top_left"),
         size=(FULL, FULL - 420), at=(MID, FULL - 110), anchor="top"),
    panel("footer",
          node("animatedGiftNode", node("giftNodeHolder", sprite(None, picture("109_challenge_gift.webp", Drawing(
              140, 130, rect(16, 46, 108, 84, CORAL, 14), rect(62, 46, 16, 84, GOLD), rect(6, 12, 128, 36, darker(CORAL, 0.1), 12),
              rect(62, 12, 16, 36, GOLD), circle(56, 12, 10, GOLD), circle(84, 12, 10, GOLD)))), size=(140, 130)),
               size=(140, 130), at=(110, MID)),
          node("counterNode",
               node("counterBg",
                    panel(None, label("counterLabel", font=BOLD, color=WHITE, size=(FULL, FULL)), color=PLUM, radius=24,
                          size=(120, 56), at=(FULL - 100, MID)),
                    label(None, "Finish every challenge for a final gift", font_size=SMALL, color=INK, size=(320, 80),
                          at=(200, MID), **words)),
               size=(FULL, FULL)),
          menu("collectMenu", label(None, "All done!", font=BOLD, color=INK, size=(180, 50), at=(290, MID)),
               button("collectGiftButton", "collectGift", "Collect", at=(FULL - 160, MID), size=(240, 90))),
          badge("completedTag", "Collected!", color=GREEN, size=(220, 56), at=(FULL - 170, MID)),
          color=CREAM, size=(POPUP_WIDTH, 240), at=(MID, 160))))

translations("es", {
    "texts": {"Done!": "¡Hecho!", "All done!": "¡Todo hecho!", "Challenges": "Retos", "Collected!": "¡Recogido!",
              "Finish every challenge for a final gift": "Completa todos los retos para un regalo final"},
    "achievements": {str(achievement_id): {"description": text, "levelsDescription": [text]}
                     for achievement_id, text in SPANISH.items()}})
