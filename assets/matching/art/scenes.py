"""The grounds and illustrations of the match screen and its popups."""
from assets.kit import *
from assets.kit.icons import HEART

HEART_BOX = (3, 6, 42, 37)  # The heart's own bounds, within its glyph.


def heart_shape(width, *layers):
    """A drawing that the heart fills from edge to edge."""
    return Drawing(48, 48, *layers).resized(width, crop=HEART_BOX)


def glow(x, y, radius, color, opacity):
    return circle(x, y, radius, radial((color, opacity), (color, opacity * 0.35), (color, 0)))


def night_sky():
    """The ground of the match screen. It is as high as the highest page."""
    stars = [(52, 96, 26), (700, 60, 18), (16, 520, 14), (734, 760, 16), (78, 1170, 30), (664, 1150, 20),
             (136, 1290, 14), (706, 1280, 28), (598, 1340, 12), (30, 1350, 12)]
    image = picture("match_sky.webp", Drawing(
        750, 1400, glow(90, 330, 560, VIOLET, 0.42), glow(700, 960, 560, CORAL, 0.36), glow(300, 1380, 420, VIOLET, 0.25),
        group(sparkles(*stars, color="#FFE2B0"), opacity=0.55)))
    return backdrop(None, top=PLUM, bottom=NIGHT), nine_slice(None, image, margins=0.001)


def tiny_card(x, y, rotate, fill, *emblem):
    return group(soft(10, rect(-78, -96, 156, 216, NIGHT, 24, opacity=0.5)), rect(-82, -112, 164, 224, CREAM, 22),
                 rect(-74, -104, 148, 208, fill, 16), emblem, at=(x, y), rotate=rotate)


def tiny_person(color):
    return [glyph("person", 0, -16, 104, color), rect(-52, 52, 84, 12, color, 6), rect(-52, 74, 56, 10, color, 5, opacity=0.6)]


EMPTY_DECK = picture("match_empty_deck.webp", Drawing(
    460, 320, tiny_card(130, 176, -16, linear(lighter(VIOLET), VIOLET), tiny_person(lighter(VIOLET, 0.7))),
    tiny_card(330, 176, 16, linear(lighter(TEAL), TEAL), tiny_person(lighter(TEAL, 0.7))),
    tiny_card(230, 150, 0, linear(PEACH, CORAL), glyph("heart", 0, 0, 96, WHITE)),
    sparkles((44, 44, 40), (404, 30, 30), (436, 70, 18))))

HAND = picture("tutorial_hand.webp", Drawing(150, 190, circle(56, 34, 32, WHITE, opacity=0.35), stroke(
    "M42 36a14 14 0 0 1 28 0V78a12 12 0 0 1 24 2v6a12 12 0 0 1 23 3v7a11 11 0 0 1 22 3v34q0 48-48 48H78q-20 0-32-18"
    "L12 116a13 13 0 0 1 20-16l10 12Z", PLUM, 5, fill=CREAM)))

# The popup scales this one until it covers the screen.
BIG_HEART = picture("its_match_heart_big.webp", heart_shape(720, path(HEART, linear(PEACH, CORAL, "#D92E7A", "#6B1E7A", PLUM))))
HEART_FRAME = picture("its_match_heart_frame.webp", heart_shape(620, path(HEART, WHITE)))
picture("its_match_heart_avatar_mask.webp", Drawing(560, 560, heart_shape(560, path(HEART, WHITE)).placed(0, 44)))

particles("its_match", Drawing(64, 64, glyph("heart", 32, 32, 60)), maxParticles=36, life=[3.2, 1], angle=[90, 18],
          speed=[90, 50], startSize=[40, 22], startSpin=[0, 30], spinSpeed=[0, 20], startColor=[1, 0.93, 0.93, 0.55],
          fadeIn=0.5, positionVariance=[375, 700])
particles("crush_hearts", Drawing(64, 64, love_heart(32, 32, 60)), maxParticles=14, life=[2.8, 0.6], angle=[90, 12],
          speed=[200, 60], positionVariance=[330, 0], startSize=[52, 20], startSpin=[0, 25], fadeIn=0.3)
