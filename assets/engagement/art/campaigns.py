"""The campaign's badge, its level bubble, the glow behind the header's icon, and their sparkles."""
from assets.kit import *

def badge(*symbol):
    return Drawing(200, 200, circle(100, 100, 99, linear(lighter(GOLD, 0.3), darker(GOLD, 0.1))),
                   circle(100, 100, 84, "none", stroke=WHITE, stroke_width=4, opacity=0.5), *symbol)


BADGE = picture("campaign_badge.webp", badge(glyph("crown", 100, 104, 100, WHITE)))
FRAME = picture("campaign_frame.webp", badge())
GLOW = picture("campaign_glow.webp", Drawing(260, 260, soft(30, circle(130, 130, 80, GOLD, opacity=0.55))))
HIGHLIGHT = picture("campaign_tutorial_ring.webp", Drawing(190, 110, rect(5, 5, 180, 100, "none", 48, stroke=GOLD,
                                                                          stroke_width=6)))
SPARK = Drawing(48, 48, glyph("sparkle", 24, 24, 44, WHITE))

particles("ec_progress_sparkle", SPARK, maxParticles=16, duration=0.5, life=[0.8, 0.3], angle=[90, 80], speed=[70, 30],
          startSize=[22, 10], endSize=[6, 2], startColor=[1, 0.86, 0.4, 1], positionVariance=[6, 6])
particles("engagement_campaign_level_up", SPARK, maxParticles=40, duration=0.6, life=[1, 0.4], angle=[90, 180],
          speed=[260, 90], startSize=[34, 16], endSize=[8, 4], startColor=[1, 0.86, 0.4, 1], positionVariance=[30, 10])
