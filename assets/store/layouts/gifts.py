"""The popups that hand over a reward."""
from assets.kit import *
from assets.store.art.gift_box import BOX, box_parts

GIFT_RAYS = picture("gift_rays.webp", rays(900, GOLD))


def gift(pictures, **keys):
    lid, inside, front = pictures
    return node("giftNode",
                sprite("giftBottom", inside, at=(MID, 172), anchor="bottom"),
                gem_icon("rewardIcon", 200, at=(MID, 150)),
                sprite("giftFront", front, at=(MID, 0), anchor="bottom"),
                node("streakHolder", node("dustPlaceholder", size=0, at=(MID, 190)), opacity=0),
                sprite("giftTop", lid, at=(MID, 222)),
                node("flashPlaceholder", size=0, at=(MID, 190)), size=BOX, **keys)


def reward_row(**keys):
    return node("rewardNode", node("iconHolder", node("iconPositionHolder", size=0), size=150),
                label("rewardAmount", font=BOLD, font_size=120, color=WHITE, size=(240, 170), visible=False),
                size=(400, 170), visible=False, **keys)


def prompts(**keys):
    hint = {"color": LILAC, "at": (MID, 20), "size": (600, 44)}
    shared = {"size": (600, 170), "anchor": "top", "visible": False} | keys
    return [node("watchAdNode", button("rewardButton", "watchAdIncreaseReward", "Watch for more", style="premium",
                                       at=(MID, FULL - 50)), label(None, "Tap anywhere to collect", **hint), **shared),
            node("collectNode", button("collectButton", "collectClicked", "Collect", at=(MID, FULL - 50)), **shared)]


STANDARD = box_parts("gift_standard", CORAL, GOLD)

# The ground of a reward that comes without a box, over whatever screen granted it: it holds the reward and its
# amount, with a glow behind them, and the prompts below, where a box would have stood.
GROUND = (POPUP_WIDTH, 610)
REWARD_GROUND = picture("gift_reward_ground.webp", Drawing(*GROUND, clipped(
    rect(0, 0, *GROUND, WHITE, POPUP_RADIUS), rect(0, 0, *GROUND, linear(PLUM_RAISED, darker(PLUM_RAISED, 0.25))),
    circle(GROUND[0] / 2, 100, 300, radial((GOLD, 0.32), (GOLD, 0)))),
    sparkles((120, 250, 30), (560, 215, 24), (470, 330, 18), (220, 345, 16), (600, 340, 26), (80, 150, 18),
             (640, 110, 16))))

for name, pictures in (("AnimatedGift", STANDARD), ("CustomDateGift", box_parts("gift_custom_date", VIOLET, BLUSH))):
    layout(name, node("rootNode", sprite("rewardGround", REWARD_GROUND, at=(MID, MID - 76), visible=False),
                      sprite("rays", GIFT_RAYS, visible=False), gift(pictures),
                      reward_row(at=(MID, MID + 130)), prompts(), node("touchAreaNode", size=0)))


def line(name, text="", y=0, **keys):
    return label(name, text, **({"color": WHITE, "at": (MID, y), "size": (FULL, 56)} | keys))


layout("AnimatedIntimacyGift", node(
    "rootNode",
    node("backgroundNPCHolder"),
    sprite(None, picture("intimacy_shade.webp", Drawing(8, 8, rect(0, 0, 8, 8, NIGHT))), scale=400, opacity=220),
    sprite("backgroundRays", GIFT_RAYS, visible=False, at=(MID, MID - 40)),
    node("sparklePlaceholder", size=0, at=(MID, MID - 40)),
    sprite("smileySprite", picture("intimacy_smiley.webp", Drawing(260, 260, love_heart(130, 130, 240))),
           at=(MID, MID - 40), visible=False),
    node("heartsAndStarsNode", size=0),
    node("textNode",
         line("statusMessage", "You and [NPCFullName] are now", FULL - 28, font_size=LARGE),
         line("statusMessageNewName", y=FULL - 110, font=BOLD, font_size=84, color=GOLD, size=(FULL, 110)),
         badge("bonusDateUnlockedNode", "Bonus scene unlocked", color=VIOLET, size=(380, 48), at=(MID, 82), visible=False),
         panel("dreamDateNode", [line("dreamDateLabel" + gender, f"Ask {pronoun} on a dream date", MID, font=BOLD, font_size=SMALL)
                                 for gender, pronoun in (("Male", "him"), ("Female", "her"))],
               color=CORAL, radius=22, size=(440, 48), at=(MID, 26), visible=False),
         size=(POPUP_WIDTH, 280), at=(MID, MID - 430), visible=False),
    node("textLevelNode", line(None, "You have grown closer to", FULL - 28, font_size=LARGE),
         line("levelMessageNPCName", y=50, font=BOLD, font_size=68, color=GOLD, size=(FULL, 96)),
         size=(POPUP_WIDTH, 160), at=(MID, MID + 430), visible=False),
    node("giftHolder", gift(STANDARD), size=BOX, at=(MID, MID - 120), visible=False),
    reward_row(at=(MID, MID + 170)),
    prompts(at=(MID, MID - 40)),
    node("collectRewardNode", line(None, "Tap to open your gift", MID, font=BOLD, font_size=LARGE), size=(600, 60),
         at=(MID, MID - 590), visible=False),
    node("gemsNode", panel(None, color=PLUM_RAISED, radius=30), gem_icon("gemIcon", 42, at=(34, MID)),
         label("gems_label", font=BOLD, color=WHITE, size=(110, 48), at=(114, MID + 1)), size=(188, 64), anchor="right"),
    node("touchAreaNode", size=0)))

translations("es", {"texts": {
    "Collect": "Recoger", "Watch for more": "Mira y gana más", "Tap anywhere to collect": "Toca para recoger",
    "You and [NPCFullName] are now": "Tú y [NPCFullName] ahora sois", "Bonus scene unlocked": "Escena extra desbloqueada",
    "Ask him on a dream date": "Invítalo a una cita de ensueño", "Ask her on a dream date": "Invítala a una cita de ensueño",
    "You have grown closer to": "Te has acercado más a", "Tap to open your gift": "Toca para abrir tu regalo"}})
