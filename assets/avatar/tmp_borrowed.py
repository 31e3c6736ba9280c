from assets.kit import *
particles("its_match", Drawing(64, 64, glyph("heart", 32, 32, 60)), maxParticles=36, life=[3.2, 1], angle=[90, 18],
          speed=[90, 50], startSize=[40, 22], startSpin=[0, 30], spinSpeed=[0, 20], startColor=[1, 0.93, 0.93, 0.55],
          fadeIn=0.5)
