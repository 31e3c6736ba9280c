"""The logo, still and animated. The game starts only when the animation has ended, so it is short."""
from assets.kit import *

WORD = Drawing(480, 200, lettering("Lumıq", 240, 146, 144, CREAM, letter_spacing=-2))
HEART = Drawing(72, 72, love_heart(36, 36, 68))
SPARK = Drawing(48, 48, sparkles((24, 24, 46)))
DOT = (111, 65)  # Where the heart dots the i, from the word's middle.

STILL = Drawing(480, 200, WORD.placed(), HEART.placed(240 + DOT[0] - 36, 100 - DOT[1] - 36))

picture("lumiq_logo_still.webp", STILL)
atlas("lumiq_logo", {"word": WORD, "heart": HEART, "spark": SPARK})

BONES = {"word": (0, 0), "heart": DOT, "spark": (DOT[0] + 62, DOT[1] + 26)}
json_file("lumiq_logo.json", {
    "bounds": [0, 0, 0, 0],
    "bones": [{"name": "root"}, *({"name": name, "parent": "root", "position": at} for name, at in BONES.items())],
    "slots": [{"name": name, "bone": name, "attachment": name} for name in BONES],
    "skins": {"default": {name: {name: {}} for name in BONES}},
    "animations": [{
        "name": "appear",
        "bones": {"word": {"position": [[0, 0, -24, "smooth"], [0.22, 0, 0]]},
                  "heart": {"scale": [[0, 0, 0], [0.14, 0, 0, "smooth"], [0.3, 1.3, 1.3, "smooth"], [0.42, 1, 1]]},
                  "spark": {"scale": [[0, 0, 0], [0.25, 0, 0, "smooth"], [0.42, 1, 1]], "rotation": [[0.25, -90], [0.42, 0]]}},
        "slots": {"word": {"color": [[0, 255, 255, 255, 0], [0.18, 255, 255, 255, 255]]}},
        "events": [[0.04, "playSound"]],
    }],
})
