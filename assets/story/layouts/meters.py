"""The date meter, the two endings of a date, and the badge of love points."""
import math

from assets.kit import *
from assets.store.art.gift_box import GOLDEN, HEART, ROSY, SPARKLE, burst, whole_box
from assets.store.art.prices import frenzy_tag, small_buy_button
from assets.story.love_meter import love_bar, love_status

# (points, price of the rest, what the menu says, what the meter says), each while the date is below those points.
STAGES = [(10, 30, "A shy start. There is still time to win them over!", "[NPCShortName] is not sure about tonight."),
          (20, 20, "A sweet date. One more spark would do it!", "[NPCShortName] had a sweet time with you."),
          (30, 10, "A wonderful date. So close to perfect!", "[NPCShortName] does not want tonight to end.")]
parameters({"dateMeter": {
    "stages": [{"pointLimit": points, "perfectDatePriceGems": price, "text": text, "newText": new_text}
               for points, price, text, new_text in STAGES],
    "fullMeterText": "A night that neither of you will forget.",
    "fullMeterTextNew": "[NPCShortName] will never forget tonight."}})

burst("DateStatusHearts", HEART, 14, 190, 30, angle=[90, 80], startColor=ROSY)
burst("letter_hearts", HEART, 30, 1300, 130, angle=[90, 42], life=[1.3, 0.3], endSize=90, startColor=ROSY)
particles("DateRewardHeartsCollect", HEART, maxParticles=30, duration=0.6, life=0.9, positionVariance=[110, 20],
          angle=[90, 12], speed=[640, 160], startSize=[46, 14], startColor=ROSY)
particles("fill_sparcles", SPARKLE, maxParticles=40, duration=2, life=[1, 0.3], positionVariance=[150, 10],
          speed=[150, 50], startSize=[22, 8], startColor=GOLDEN)

DIAL, BAND, HUB = 300, 34, 34  # The dial's diameter, the width of its band, and how high its middle sits.
RADIUS_OF_BAND = (DIAL - BAND) / 2
ARC = f"M{BAND / 2} {DIAL / 2}a{RADIUS_OF_BAND} {RADIUS_OF_BAND} 0 0 1 {2 * RADIUS_OF_BAND} 0"
picture("date_meter_front_mask.webp", Drawing(DIAL, DIAL / 2, path(
    f"M0 0H{DIAL}V{DIAL / 2}a{DIAL / 2} {DIAL / 2} 0 0 0 {-DIAL} 0Z", WHITE)))


def dial_mark(degrees):
    x, y = (DIAL / 2 - RADIUS_OF_BAND * turn(math.radians(degrees)) for turn in (math.cos, math.sin))
    return glyph("heart", x, y, 20, WHITE)


def gauge(*children, **keys):
    # A radial bar starts at twelve o'clock, so it lies on its side to start at the left.
    band = picture("date_meter_band.webp", Drawing(DIAL, DIAL, circle(
        DIAL / 2, DIAL / 2, RADIUS_OF_BAND, "none", stroke=linear(PEACH, CORAL), stroke_width=BAND)))
    base = {"at": (MID, 0)}
    moods = (("dots", DISABLED), ("smile", SKY), ("sparkle", PEACH), ("heart", CORAL))
    return node("meterNode",
                sprite(None, picture("date_meter_track.webp", Drawing(DIAL, DIAL / 2, path(
                    ARC, "none", stroke=NIGHT, stroke_width=BAND))), anchor="bottom", **base),
                progress("progressBack", band, radial=True, percentage=0, rotation=-90, opacity=90, **base),
                progress("progressFront", band, radial=True, percentage=0, rotation=-90, **base),
                sprite(None, picture("date_meter_marks.webp", Drawing(DIAL, DIAL / 2, [dial_mark(d) for d in (54, 126, 175)])),
                       anchor="bottom", **base),
                sprite("arrow", picture("date_meter_arrow.webp", Drawing(112, 24, polygon([(0, 12), (112, 0), (112, 24)], CREAM))),
                       anchor="right", **base),
                [disc(f"statusIndicator_{level}", 64, icon(None, mood, 36), color=color, visible=False, at=(MID, 6))
                 for level, (mood, color) in enumerate(moods)],
                *children, size=(DIAL, DIAL / 2), anchor="bottom", **keys)


def reward_bar(**keys):
    return node("dateRewardProgressNode", progress_bar("dateRewardProgressFront", size=(420, 44), track=NIGHT),
                label("dateRewardProgressLabel", font=BOLD, font_size=SMALL, color=WHITE, size=(200, 44)),
                size=(420, 44), **keys)


BELOW = 900  # The ground that comes into sight behind the choices.
# The dome hugs the dial with a narrow rim, and its picture leaves a little air above it, which the conversation keeps
# clear of the bubble over a choice.
DOME_RADIUS = DIAL / 2 + 12
DOME = (380, HUB + DOME_RADIUS + 10)
LEDGE = 34
dome = picture("date_meter_dome.webp", Drawing(*DOME, circle(DOME[0] / 2, DOME[1] - HUB, DOME_RADIUS, PLUM),
                                               rect(0, DOME[1] - LEDGE, DOME[0], LEDGE, PLUM)))
layout("DateMeter", node(
    "rootNode",
    sprite("rays", picture("date_rays.webp", rays(760, GOLD)), at=(MID, BELOW + HUB), visible=False),
    node("choiceNode", sprite(None, size=(FULL, FULL + 2), color=PLUM), size=(FULL, BELOW), at=(MID, 0), anchor="bottom"),
    sprite("backgroundLeft", size=(200, LEDGE), color=PLUM, at=(0, BELOW), anchor="bottom_left"),
    sprite("backgroundRight", size=(200, LEDGE), color=PLUM, at=(FULL, BELOW), anchor="bottom_right"),
    sprite("backgroundCenter", dome, at=(MID, BELOW), anchor="bottom"),
    gauge(node("endDateParticleNode"), at=(MID, BELOW + HUB)),
    reward_bar(at=(MID, BELOW - 48), visible=False),
    node("endDateTextNode",
         label("endDateText", color=WHITE, font_size=LARGE, size=(FULL - 96, 110), at=(MID, 100)),
         label("giftText", "Your letter made it a perfect date!", font=BOLD, color=GOLD, font_size=LARGE,
               size=(FULL - 96, 110), at=(MID, 100), visible=False),
         size=(FULL, 250), at=(MID, BELOW), anchor="top", visible=False),
    node("avatarAndLoveInfo", disc(None, 276, color=WHITE), node("avatarPlaceholder", size=260),
         love_bar("npc", track=PLUM, at=(MID, -44)), love_status(at=(FULL - 26, 34), scale=1.3),
         size=260, at=(MID, BELOW + 520), visible=False)))

layout("EndDateOverlay", node("rootNode", sprite("overlay", size=(FULL, 100), color=NIGHT, opacity=200),
                              heart_icon(None, 150, at=(MID, MID + 120)),
                              heading(None, "The date is over", font_size=DISPLAY, color=WHITE, size=(FULL - 64, 90),
                                      at=(MID, MID - 30))))


def buy_button(name, selector, text, **keys):
    """What completes a date: for gems, or for a gift that the player holds."""
    middle = MID + 3
    return small_buy_button(
        name, selector, label(None, text, font=BOLD, color=WHITE, size=(176, 72), at=(116, middle)),
        panel("costNode", price_row(None, "price", color=WHITE, font_size=BODY), color=PLUM, radius=28, size=(128, 60),
              at=(FULL - 82, middle)),
        panel("freeGiftBackground", color=GOLD, radius=28, size=(128, 60), at=(FULL - 82, middle)),
        label("freeLabel", "Free", font=BOLD, size=(110, 50), at=(FULL - 82, middle)), frenzy_tag(), **keys)


layout("EndDateMenu", node(
    "rootNode", node("choiceNode", [node(f"background{part}", size=0) for part in ("Left", "Center", "Right")], size=0),
    node(None, panel(None, color=PLUM, radius=POPUP_RADIUS), panel(None, color=PLUM_LINE, radius=POPUP_RADIUS, outline=2),
         gauge(at=(MID, FULL - 200)), reward_bar(at=(MID, FULL - 272)),
         label("dateRewardStatusLabel", color=WHITE, size=(FULL - 96, 96), at=(MID, FULL - 362)),
         label("dateRewardPerfectLabel", color=GOLD, font=BOLD, size=(FULL - 96, 96), at=(MID, FULL - 362)),
         node("dateRewardField",
              node("buyNode", panel(None, color=PLUM_RAISED), sprite("dateRewardGift", whole_box(120), at=(110, MID)),
                   buy_button("buyGiftButton", "buyDatePoints", "Make it perfect", at=(FULL - 210, MID)), size=(FULL, 160)),
              node("adNode", button("adButton", "showAd", "Watch a video", style="premium"), size=(FULL, 130), at=(MID, 70)),
              node("boughtNode", heading(None, "Your gift made it perfect!", color=GOLD, size=FILL), size=(FULL, 80),
                   visible=False),
              heading("statusLabel", "Perfect date!", color=WHITE, font_size=DISPLAY, size=(FULL, 90)),
              size=(FULL - 2 * MARGIN, 320), at=(MID, FULL - 420), anchor="top"),
         label("hintLabel", "A perfect date earns the most love.", color=LILAC, font_size=SMALL, size=(FULL - 96, 40),
               at=(MID, FULL - 750)),
         secondary_button("closeButton", "closeMenu", "Continue", at=(MID, 84)),
         size=(POPUP_WIDTH, 920), at=(MID, MID - 60)),
    node("collectRewardNode", sprite(None, size=FILL, color=NIGHT, opacity=200), sprite("rays", "date_rays.webp"),
         visible=False)))

envelope = {"rotation": 30}
layout("LoveLetterPopup", node(
    "rootNode",
    sprite("raysEffect", "date_rays.webp", at=(MID, 620), visible=False),
    node("contentNode", panel(None, radius=POPUP_RADIUS),
         heading(None, "Write a love letter", at=(MID, 330), size=(FULL - 80, 64)),
         body_text(None, "Say what you did not dare to tonight, and make this date perfect.", height=100, at=(MID, 236)),
         menu("menu", buy_button("buyBtn", "buyButtonClicked", "Send it", at=(FULL - 180, MID)),
              button("freeBtn", "freeFillClicked", "Video", style="premium", size=(240, 96), at=(120, MID)),
              size=(620, 96), at=(MID, 96)),
         size=(FULL, 500), at=(MID, 250)),
    node("loveLetterNode",
         sprite(None, picture("letter_back.webp", Drawing(300, 300, path("M0 110L150 0L300 110V290H0Z", darker(CORAL, 0.25)))),
                at=(MID + 22, MID + 38), **envelope),
         sprite("letterMiddle", picture("letter_sheet.webp", Drawing(
             250, 210, rect(0, 0, 250, 210, CREAM, 10), [rect(30, 30 + 28 * row, 190 - 40 * (row % 2), 8, CREAM_LINE, 4)
                                                         for row in range(4)])), at=(MID + 14, MID + 24), **envelope),
         sprite(None, picture("letter_front.webp", Drawing(
             300, 196, path("M0 0L150 104L300 0V180Q300 196 284 196H16Q0 196 0 180Z", linear(lighter(CORAL, 0.15), CORAL)),
             circle(150, 112, 34, GOLD), glyph("heart", 150, 113, 36, CORAL))), at=(MID - 1, MID - 2), **envelope),
         size=300, at=(MID, 590)),
    node("heartsNode", [heart_icon(None, side, at=(MID + x, MID + y)) for x, y, side in
                        ((-250, 60, 64), (-170, 200, 44), (250, 10, 56), (270, 170, 40), (-20, 260, 32))],
         size=0, at=(MID, 590)),
    size=(POPUP_WIDTH, 900), at=(MID, MID + 250)))

# Where the four small hearts lie around the badge, for each variant.
HEART_PLACES = [((-44, 26), (44, 34), (-30, -34), (48, -16)), ((-52, 30), (50, 40), (-40, -38), (54, -22)),
                ((-46, 20), (38, 42), (-22, 48), (50, -8)), ((-62, 34), (58, 48), (-48, -44), (64, -26)),
                ((-56, 30), (52, 46), (-34, 58), (60, -14))]
layout("LovePointsIcon", node(
    "rootNode",
    [node(f"variant_{variant}", [heart_icon(f"heartIcon_{k}_{variant}", 26 - 2 * k, at=(MID + x, MID + y))
                                 for k, (x, y) in enumerate(places, 1)], visible=False)
     for variant, places in enumerate(HEART_PLACES)],
    node("lovePointsIcon", icon(None, "heart", 88), heart_icon(None, 76),
         label("lovePointsAmount", font=BOLD, font_size=SMALL, color=WHITE, size=(58, 38), at=(MID, MID + 4)), size=80),
    size=96, at=(0, 0), anchor="bottom_left"))

translations("es", {"texts": {
    "Watch a video": "Ver un vídeo", "Video": "Vídeo",
    "The date is over": "La cita ha terminado", "Make it perfect": "Hazla perfecta", "Perfect date!": "¡Cita perfecta!",
    "Your gift made it perfect!": "¡Tu regalo la hizo perfecta!", "Write a love letter": "Escribe una carta de amor",
    "A perfect date earns the most love.": "Una cita perfecta da más amor.", "Send it": "Enviar",
    "Your letter made it a perfect date!": "¡Tu carta hizo la cita perfecta!",
    "Say what you did not dare to tonight, and make this date perfect.":
        "Di lo que no te atreviste a decir y haz que la cita sea perfecta.",
    "A shy start. There is still time to win them over!": "Un comienzo tímido. ¡Aún hay tiempo para conquistarle!",
    "[NPCShortName] is not sure about tonight.": "[NPCShortName] aún duda de esta noche.",
    "A sweet date. One more spark would do it!": "Una cita dulce. ¡Una chispa más y sería perfecta!",
    "[NPCShortName] had a sweet time with you.": "[NPCShortName] lo ha pasado muy bien contigo.",
    "A wonderful date. So close to perfect!": "Una cita maravillosa. ¡Casi perfecta!",
    "[NPCShortName] does not want tonight to end.": "[NPCShortName] no quiere que esta noche termine.",
    "A night that neither of you will forget.": "Una noche que ninguno de los dos olvidará.",
    "[NPCShortName] will never forget tonight.": "[NPCShortName] nunca olvidará esta noche."}})
