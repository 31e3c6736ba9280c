"""The gift box in its three parts, and what flies out of it."""
from assets.kit import *

BOX = (280, 270)


def box_parts(name, paper, ribbon):
    """The pictures of the lid, of the inside and of the front."""
    bow = [path("M150 74 C120 10 58 4 62 44 C66 76 116 78 150 74Z", linear(lighter(ribbon, 0.3), ribbon)),
           path("M146 72 C122 40 92 32 90 46 C90 62 122 70 146 72Z", darker(ribbon, 0.22))]
    lid = Drawing(300, 140, bow, group(bow, at=(300, 0), scale=(-1, 1)),
                  rect(6, 70, 288, 66, linear(lighter(paper, 0.22), paper), 14), rect(124, 70, 52, 66, ribbon),
                  rect(128, 52, 44, 36, lighter(ribbon, 0.2), 14), rect(22, 80, 70, 8, WHITE, 4, opacity=0.35))
    inside = Drawing(256, 44, polygon([(26, 0), (230, 0), (256, 36), (0, 36)], darker(paper, 0.5)))
    front = Drawing(256, 180, path("M0 0H256V158Q256 180 234 180H22Q0 180 0 158Z", linear(darker(paper, 0.14), paper, paper)),
                    rect(102, 0, 52, 180, linear(darker(ribbon, 0.14), ribbon, ribbon)),
                    [glyph("heart", x, y, 26, WHITE, opacity=0.3) for x, y in ((34, 64), (68, 130), (222, 64), (188, 130))])
    return [picture(f"{name}_{part}.webp", drawing) for part, drawing in (("top", lid), ("bottom", inside), ("front", front))]


def whole_box(side):
    """A small closed box, as one picture."""
    return picture(f"gift_box_{side}.webp", Drawing(
        100, 100, rect(14, 42, 72, 52, CORAL, 8), rect(8, 28, 84, 22, lighter(CORAL), 6), rect(43, 28, 14, 66, GOLD),
        ellipse(36, 20, 15, 10, GOLD), ellipse(64, 20, 15, 10, GOLD), circle(50, 25, 7, lighter(GOLD, 0.3))).resized(side))


def burst(name, drawing, count, speed, size, **fields):
    """Everything at once, in all directions."""
    return particles(name, drawing, **({"maxParticles": count, "duration": 0.1, "emissionRate": count * 10,
                                        "life": [0.7, 0.2], "angle": [90, 180], "speed": [speed, speed / 3],
                                        "startSize": [size, size / 3], "endSize": size / 4} | fields))


SPARKLE = Drawing(48, 48, glyph("sparkle", 24, 24, 46))
HEART = Drawing(48, 48, glyph("heart", 24, 24, 46))
GLOW = Drawing(128, 128, soft(14, circle(64, 64, 30, WHITE)))
GOLDEN, ROSY = [1, 0.82, 0.4, 1], [1, 0.42, 0.53, 1]

burst("OpenGiftConfetti", Drawing(24, 24, rect(2, 7, 20, 10, WHITE, 3)), 70, 760, 30, endSize=22, life=[1.5, 0.4],
      angle=[90, 48], gravity=[0, -1100], startSpin=[0, 180], spinSpeed=[0, 540], startColor=[0.85, 0.6, 0.65, 1],
      colorVariance=[0.3, 0.4, 0.35, 0])
burst("OpenGiftFlash", GLOW, 2, 0, 300, endSize=1100, life=0.35, additive=True)
burst("diamond_particles_spark_explosion", SPARKLE, 14, 90, 20, startColor=[0.6, 1, 0.96, 1])
burst("status_star_burst", SPARKLE, 16, 170, 30, startColor=GOLDEN, spinSpeed=[0, 180])
particles("OpenGiftDust", SPARKLE, maxParticles=18, life=[1.8, 0.5], positionVariance=[120, 20], angle=[90, 14],
          speed=[130, 50], startSize=[24, 10], endSize=6, startColor=GOLDEN, fadeIn=0.2)
particles("status_star_back", SPARKLE, maxParticles=20, life=[1.6, 0.5], positionVariance=[260, 220], speed=[20, 10],
          startSize=[30, 14], endSize=4, startColor=GOLDEN, fadeIn=0.4)
particles("white_hearts_status", HEART, maxParticles=26, duration=1.2, life=[1.8, 0.4], positionVariance=[280, 160],
          angle=[90, 20], speed=[190, 70], startSize=[40, 18], startSpin=[0, 20], fadeIn=0.2)
