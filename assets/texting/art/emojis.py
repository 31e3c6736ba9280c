"""The reactions that stories offer, and the hearts that a well-liked answer sets off."""
from assets.kit import *

FEATURES = "#5A3210"


def face(*features):
    return [circle(26, 26, 25, linear("#FFE070", "#FFB52E")), features]


def happy_eyes():
    return stroke("M12 22Q17 15 22 22M30 22Q35 15 40 22", FEATURES, 3)


def tear(side):
    return group(path("M0 -7Q6 1 4 4A4.5 4.500 0 0 1 -4 4Q-6 1 0 -7Z", SKY), at=(26 + side * 20, 29), rotate=-side * 35)


EMOJIS = {
    801: love_heart(26, 26, 54),
    802: face(happy_eyes(), path("M13 29H39A13 14 0 0 1 13 29Z", FEATURES), path("M15 30H37L36 34H16Z", WHITE),
              tear(-1), tear(1)),
    803: face(ellipse(18, 22, 3, 4.2, FEATURES), ellipse(34, 22, 3, 4.2, FEATURES), ellipse(26, 37, 5.5, 7, FEATURES),
              stroke("M12 14Q16 10 21 12M40 14Q36 10 31 12", FEATURES, 2.2)),
    804: face(happy_eyes(), circle(12, 30, 6, CORAL, opacity=0.55), circle(40, 30, 6, CORAL, opacity=0.55),
              stroke("M19 34Q26 41 33 34", FEATURES, 3)),
}
for emoji_id, shapes in EMOJIS.items():
    picture(f"{emoji_id}_emoji.webp", Drawing(52, 52, shapes).resized(44))

picture("emoji_back.webp", Drawing(68, 68, soft(2, circle(34, 36, 26, NIGHT, opacity=0.25)), circle(34, 34, 27, WHITE)))

particles("pink_hearts_emoji", Drawing(64, 64, love_heart(32, 32, 62)), maxParticles=26, duration=0.6, emissionRate=44,
          life=[1.5, 0.4], positionVariance=[320, 260], angle=[90, 14], speed=[300, 110], startSize=[50, 22],
          startSpin=[0, 22], fadeIn=0.2)
