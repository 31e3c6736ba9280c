"""The mini-games' pictures: the memory game's cards and host, the fan gifts' cards, icons, cupid and trickster."""
import math

from assets.avatar.people import hair
from assets.avatar.people.anatomy import MAN, WOMAN
from assets.avatar.people.clothes import *
from assets.avatar.people.faces import Face
from assets.avatar.people.person import BUST, HALF, WHOLE, Person
from assets.kit import *

# The memory game

MEMORY_CARD = (120, 150)
CARD_RADIUS = 18


def card_shape(size, fill, radius=CARD_RADIUS, **keys):
    return rect(0, 0, size[0], size[1], fill, radius, **keys)


def card_back(size, ground, ink, symbol):
    width, height = size
    marks = [glyph(symbol, x, y, 22, ink, opacity=0.35)
             for x in range(18, width, 32) for y in range(20, height, 32)]
    return Drawing(width, height, card_shape(size, linear(lighter(ground, 0.12), ground)),
                   clipped(card_shape(size, WHITE), marks),
                   rect(7, 7, width - 14, height - 14, "none", CARD_RADIUS - 6, stroke=ink, stroke_width=3, opacity=0.8),
                   circle(width / 2, height / 2, 30, darker(ground, 0.1)), glyph(symbol, width / 2, height / 2, 40, ink))


MEMORY_BACK = picture("memory_card_tut_00.webp", card_back(MEMORY_CARD, PLUM_RAISED, GOLD, "heart"))
MEMORY_FRONT = picture("memory_card_front.webp", Drawing(*MEMORY_CARD, card_shape(MEMORY_CARD, CREAM),
                                                          rect(4, 4, MEMORY_CARD[0] - 8, MEMORY_CARD[1] - 8, "none",
                                                               CARD_RADIUS - 4, stroke=BLUSH, stroke_width=4)))
PICTURE = (100, 128)
picture("memory_card_image_mask.webp", Drawing(*PICTURE, rect(0, 0, *PICTURE, WHITE, 14)))
picture("memory_card_outfit_mask.webp", Drawing(100, 100, rect(0, 0, 100, 100, WHITE, 14)))
picture("memory_card_front_outline.webp", Drawing(PICTURE[0] + 8, PICTURE[1] + 8,
                                                   rect(3, 3, PICTURE[0] + 2, PICTURE[1] + 2, "none", 16, stroke=GOLD,
                                                        stroke_width=4)))
picture("memory_card_front_shadow.webp", Drawing(PICTURE[0] + 24, PICTURE[1] + 24,
                                                  soft(5, rect(12, 16, PICTURE[0], PICTURE[1], NIGHT, 14, opacity=0.35))))
picture("memory_card_gem.webp", Drawing(104, 104, gem(52, 52, 96)))
picture("memory_exit_art.webp", Drawing(240, 200, circle(120, 100, 96, BLUSH), glyph("broken_heart", 120, 104, 120, CORAL)))

HOSTESS = Person(WOMAN, Face("#E8B48E", "#5A3B2A", "#2A1C24", "#D9587A", earrings=GOLD), hair.curls("#3B2418"),
                 [shoes(CORAL), dress(CORAL, neck="straps", hem=900), pendant()])
picture("memory_character_win.webp", HOSTESS.portrait(300, 420, None, HALF, "happy"))
picture("memory_character_fail.webp", HOSTESS.portrait(300, 420, None, HALF, "sad"))

# The fan gifts

FAN_CARD = (200, 280)


def card_front(ground, edge):
    width, height = FAN_CARD
    return Drawing(width, height, card_shape(FAN_CARD, linear(WHITE, ground), 22),
                   rect(8, 8, width - 16, height - 16, "none", 16, stroke=edge, stroke_width=6))


for stem, (ground, ink, symbol) in {"basic": (PLUM_RAISED, GOLD, "heart"), "special": (TEAL, WHITE, "star"),
                                    "mega": ("#C9901E", WHITE, "crown")}.items():
    picture(f"card_{stem}_back.webp", card_back(FAN_CARD, ground, ink, symbol))
picture("card_basic_front.webp", card_front(CREAM, GOLD))
picture("card_special_front.webp", card_front(lighter(TEAL, 0.75), TEAL))
picture("card_mega_front.webp", card_front(lighter(GOLD, 0.6), "#C9901E"))
picture("card_fail_front.webp", Drawing(*FAN_CARD, card_shape(FAN_CARD, linear("#3A1630", NIGHT), 22),
                                        rect(8, 8, FAN_CARD[0] - 16, FAN_CARD[1] - 16, "none", 16, stroke=CORAL,
                                             stroke_width=6),
                                        glyph("broken_heart", FAN_CARD[0] / 2, 120, 110, CORAL)))
picture("card_fail_mark.webp", Drawing(64, 64, circle(32, 32, 30, NIGHT), glyph("broken_heart", 32, 33, 40, CORAL)))


def token(name, ground, symbol, ink=WHITE, ticket=False):
    """A reward's round badge, or a ticket's stub."""
    if ticket:
        body = [path("M6 24H114V44A12 12 0 0 0 114 68V88H6V68A12 12 0 0 0 6 44Z", linear(lighter(ground, 0.2), ground)),
                glyph(symbol, 60, 56, 44, ink)]
    else:
        body = [circle(60, 60, 56, linear(lighter(ground, 0.25), ground)), circle(60, 60, 48, "none", stroke=WHITE,
                                                                                 stroke_width=3, opacity=0.5),
                glyph(symbol, 60, 60, 58, ink)]
    return picture(name, Drawing(120, 112 if ticket else 120, *body).resized(ICON))


ICON = 80
picture("reward_gem.webp", Drawing(120, 120, gem(60, 60, 108)).resized(ICON))
token("reward_free_call_online.webp", GREEN, "chat")
token("reward_free_reduce_time.webp", SKY, "clock")
token("reward_free_choice_new.webp", VIOLET, "star")
token("reward_free_outfit_new.webp", CORAL, "bag")
token("reward_free_image_new.webp", PEACH, "photo")
token("reward_free_video_new.webp", "#E0497A", "video")
token("reward_free_audio_new.webp", TEAL, "mic")
token("reward_free_date_gift_2.webp", "#D94E6A", "gift")
token("reward_jackpot.webp", "#E2A21A", "crown")
token("reward_image_token.webp", PEACH, "photo", ticket=True)
token("reward_video_token.webp", "#E0497A", "video", ticket=True)
token("reward_audio_token.webp", TEAL, "mic", ticket=True)
token("reward_choice_token.webp", VIOLET, "star", ticket=True)
token("reward_outfit_token.webp", CORAL, "bag", ticket=True)
picture("reward_media_tokens.webp", Drawing(140, 120, group(
    [group(path("M6 24H114V44A12 12 0 0 0 114 68V88H6V68A12 12 0 0 0 6 44Z", color), glyph(symbol, 60, 56, 40, WHITE),
           at=(x, y), rotate=angle, scale=0.72)
     for x, y, angle, color, symbol in ((6, 40, -14, TEAL, "mic"), (36, 10, 0, "#E0497A", "video"),
                                        (60, 34, 12, PEACH, "photo"))])).resized(96))
for stem, (ground, symbol) in {"image": (PEACH, "photo"), "video": ("#E0497A", "video"), "audio": (TEAL, "mic"),
                               "choice": (VIOLET, "star"), "outfit": (CORAL, "bag")}.items():
    picture(f"wallet_fragment_{stem}.webp", Drawing(56, 40, rect(2, 2, 52, 36, ground, 8), glyph(symbol, 28, 20, 24, WHITE)))
picture("wallet_fragment_empty.webp", Drawing(56, 40, rect(2, 2, 52, 36, "none", 8, stroke=CREAM_LINE, stroke_width=3,
                                                           stroke_dasharray="6 4")))

for suffix, ground in (("", GOLD), ("_selected", darker(GOLD, 0.12)), ("_disabled", DISABLED)):
    picture(f"wallet_btm_small{suffix}.webp", Drawing(96, 96, circle(48, 50, 44, darker(ground, 0.2)),
                                                     circle(48, 46, 44, ground), glyph("bag", 48, 46, 46, PLUM)))

# The pill leaves the height of its round ends free on either side of the name.
LOGO = picture("logo_placeholder.webp", Drawing(400, 200,
    soft(10, ellipse(200, 110, 180, 70, CORAL, opacity=0.4)),
    rect(24, 48, 352, 112, linear(CORAL, "#E0497A"), 56),
    lettering("Dodi zi Ruve", 200, 119, 42, WHITE),
    glyph("heart", 40, 52, 54, GOLD), glyph("sparkle", 362, 48, 40, GOLD)))

# Cupid, who hosts the fan gifts: whole, from his quiff to his white shoes, with wings behind his shoulders. His arrow
# is a picture of its own, laid over him, since the card game moves the two together.
CUPID = Person(MAN, Face("#F3CBAA", "#4678B8", "#8A6234"), hair.quiff("#E8B84A"),
               [shoes(WHITE), trousers(WHITE), shirt(CORAL, sleeves="short")])
CUPID_SIZE = (300, 560)
picture("fan_gifts_cupid.webp", Drawing(*CUPID_SIZE, group(path("M150 103 C70 14 16 103 70 175 L150 229Z", WHITE, opacity=0.85),
                                                           path("M150 103 C230 14 284 103 230 175 L150 229Z", WHITE,
                                                                opacity=0.85)),
                                        CUPID.portrait(*CUPID_SIZE, None, WHOLE, "happy").placed(0, 0)))
picture("fan_gifts_cupid_arm.webp", Drawing(*CUPID_SIZE, group(stroke("M222 220 L275 130", GOLD, 7),
                                                               polygon([(275, 112), (266, 139), (284, 136)], GOLD))))
# Jinx, who deals the heartbreak: a showman, whole, from his quiff to his gold shoes, in the middle of a word.
TRICKSTER = Person(MAN, Face("#C68B5E", "#241820", "#1E1418", beard="stubble"), hair.quiff("#1E1418"),
                   [shoes(GOLD), trousers("#4A3A7A"), shirt(CORAL, "long", tie=GOLD, tucked=True), jacket(VIOLET)])
TRICKSTER_PICTURE = picture("fan_gifts_trickster.webp", TRICKSTER.portrait(300, 560, None, WHOLE, "happy", lean=-3))

picture("fan_gifts_background.webp", Drawing(750, 600, rect(0, 0, 750, 600, linear("#3B1C57", PLUM, NIGHT)),
                                             [circle(x, y, r, WHITE, opacity=0.06) for x, y, r in
                                              ((90, 120, 60), (640, 80, 90), (520, 420, 120), (160, 480, 80))],
                                             [glyph("sparkle", x, y, 20, GOLD, opacity=0.4) for x, y in
                                              ((60, 60), (700, 200), (400, 40), (300, 300), (620, 520))]))
SPOKES = [i * math.pi / 8 for i in range(16)]
picture("fan_gifts_rays.webp", Drawing(600, 600, [polygon([(300, 300), (300 + 300 * math.cos(a), 300 + 300 * math.sin(a)),
                                                            (300 + 300 * math.cos(a + math.pi / 16),
                                                             300 + 300 * math.sin(a + math.pi / 16))], GOLD, opacity=0.18)
                                                   for a in SPOKES]))
picture("fan_gifts_box.webp", Drawing(88, 88, rect(4, 8, 80, 76, PLUM_RAISED, 18), rect(4, 4, 80, 76, "none", 18,
                                                                                     stroke=PLUM_LINE, stroke_width=3)))
picture("fan_gifts_box_full.webp", Drawing(88, 88, rect(4, 4, 80, 80, linear(lighter(GOLD, 0.3), GOLD), 18)))
picture("fan_gifts_jackpot_slot.webp", Drawing(84, 100, rect(2, 2, 80, 96, "none", 14, stroke=GOLD, stroke_width=3,
                                                             stroke_dasharray="8 5")))

particles("memory_card_match_sparkle", Drawing(40, 40, glyph("sparkle", 20, 20, 38)), maxParticles=18, duration=0.25,
          emissionRate=120, life=[0.6, 0.2], angle=[90, 180], speed=[140, 40], startSize=[26, 8], endSize=4,
          startColor=[1, 0.82, 0.4, 1])
particles("fan_gifts_sparks", Drawing(40, 40, glyph("sparkle", 20, 20, 38)), maxParticles=24, life=[1.4, 0.4],
          positionVariance=[180, 200], angle=[90, 30], speed=[40, 20], startSize=[24, 10], endSize=4,
          startColor=[1, 0.85, 0.5, 1], fadeIn=0.3)
particles("fan_gifts_jackpot_glitter", Drawing(24, 24, circle(12, 12, 10, WHITE)), maxParticles=12, life=[1.2, 0.3],
          positionVariance=[120, 30], angle=[90, 20], speed=[20, 10], startSize=[12, 6], endSize=2,
          startColor=[1, 0.8, 0.3, 1], fadeIn=0.3)
particles("fan_gifts_max_level_confetti", Drawing(24, 24, rect(2, 7, 20, 10, WHITE, 3)), maxParticles=60, duration=0.6,
          emissionRate=100, life=[1.6, 0.4], angle=[90, 50], speed=[600, 150], gravity=[0, -900], startSize=[26, 8],
          endSize=18, startSpin=[0, 180], spinSpeed=[0, 540], startColor=[0.9, 0.5, 0.6, 1],
          colorVariance=[0.2, 0.4, 0.4, 0])
particles("memory_board_hearts", Drawing(40, 40, glyph("heart", 20, 20, 38)), maxParticles=10, life=[3, 0.6],
          positionVariance=[300, 40], angle=[90, 10], speed=[50, 20], startSize=[24, 10], endSize=10,
          startColor=[1, 0.4, 0.55, 0.6], fadeIn=0.5)

# The look book's prize of the memory game shows its thumbnail, which the wardrobe draws with the others.
