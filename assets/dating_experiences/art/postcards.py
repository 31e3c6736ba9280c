"""The art of the experiences: the card of each, its postcards and their blurred twins, the masks and the sparkles."""
from assets.Base.art import scenery
from assets.kit import *

CARD = (540, 860)
POSTCARD = (430, 560)
CARD_RADIUS = 36

# The shapes that pictures are cut to.
picture("exp_cell_mask.webp", Drawing(*CARD, rect(0, 0, *CARD, WHITE, CARD_RADIUS)))

# A weekend by the sea.
SEA = scenery.BEACH


def sun_and_waves(width, height, sun_y):
    waves = [path(f"M0 {y} Q {width / 4} {y - 18} {width / 2} {y} T {width} {y} V {height} H 0 Z",
                  WHITE, opacity=0.18 + 0.1 * i) for i, y in enumerate(range(int(height * 0.66), height, 46))]
    return [circle(width * 0.7, sun_y, 110, "#FFF0C4", opacity=0.35), circle(width * 0.7, sun_y, 64, "#FFE2A0"), waves]


picture("86001_exp_card_background.webp",
        Drawing(*CARD, SEA.placed(-260, 0, 1290), sun_and_waves(CARD[0], CARD[1], 360),
                rect(0, CARD[1] * 0.55, CARD[0], CARD[1] * 0.45, linear((NIGHT, 0), (NIGHT, 0.85)))))
picture("86001_exp_card_overlay.webp",
        Drawing(160, 160, circle(80, 80, 64, CREAM, stroke=GOLD, stroke_width=6), glyph("heart", 80, 82, 70, CORAL),
                sparkles((136, 30, 26), (26, 128, 18))))


def postcard(scene, *shapes):
    return Drawing(*POSTCARD, scene.placed(-290, -60, 1010), *shapes)


SHELL = group(path("M0 40 C -40 0 -20 -40 0 -44 C 20 -40 40 0 0 40 Z", "#FBE7E6"),
              [stroke(f"M0 40 L {x} -36", "#EBB9B0", 4) for x in (-22, -8, 8, 22)], at=(215, 380), scale=1.6)
POSTCARDS = {
    86101: ("A shell for you", postcard(SEA, SHELL, sparkles((300, 300, 30), (120, 420, 22)))),
    86102: ("Sunset on the pier", postcard(SEA, sun_and_waves(POSTCARD[0], POSTCARD[1], 300),
                                           rect(40, 420, 350, 16, "#6B4A36", 6))),
    86103: ("A wish on a lantern", postcard(scenery.ROOFTOP, group(
        rect(-40, -60, 80, 110, "#FFB347", 20), circle(0, -10, 26, "#FFE2A0"), at=(215, 260), scale=1.4),
        sparkles((110, 140, 26), (330, 180, 20), (260, 90, 16)))),
}
for postcard_id, (title, drawn) in POSTCARDS.items():
    picture(f"{postcard_id}_postcard.webp", drawn)
    picture(f"{postcard_id}_postcard_blured.webp", drawn.blurred(26))
    # A collected postcard is a background of the look book too, marked with the experiences' logo.
    picture(f"{postcard_id}_thumb.webp",
            Drawing(160, 200, clipped(rect(0, 0, 160, 200, WHITE, 24), drawn.placed(0, 0, 160, 200, (55, 60, 320, 400)))))
    records("characterBackgrounds", [{"profileId": postcard_id, "name": title, "featureTag": "EXPERIENCES",
                                      "imageName": f"{postcard_id}_postcard.webp"}])

picture("exp_title_lookbook.webp", Drawing(120, 44, rect(0, 0, 120, 44, TEAL, 22), glyph("pin", 30, 22, 30, WHITE),
                                           glyph("heart", 62, 22, 26, WHITE), glyph("sparkle", 92, 22, 26, GOLD)))

# Sparkles: of a gift that waits, of a postcard not yet seen, and of an experience that opens.
spark = Drawing(48, 48, glyph("sparkle", 24, 24, 46, GOLD))
particles("small_sparkles", spark, maxParticles=14, life=[1.2, 0.4], positionVariance=[70, 70], speed=[12, 8],
          startSize=[26, 12], fadeIn=0.3)
particles("photo_sparkle", spark, maxParticles=18, life=[1.4, 0.4], positionVariance=[150, 190], speed=[10, 8],
          startSize=[34, 14], fadeIn=0.3)
particles("dating_show_unlock_sparkle", spark, maxParticles=40, duration=0.4, emissionRate=100, life=[0.9, 0.3],
          angle=[90, 180], speed=[300, 120], positionVariance=[40, 40], startSize=[40, 18])
