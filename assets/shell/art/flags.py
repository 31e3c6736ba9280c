"""A flag for each language: large for the language menu, small for settings and for NPC cards."""
from assets.kit import *

BLUE, RED, YELLOW = "#27408B", "#D6344A", "#FFC83D"
SALTIRE, CROSS = "M0 0 120 120M120 0 0 120", "M60 0V120M0 60H120"

FLAGS = {
    "en": ("English", [rect(0, 0, 120, 120, BLUE), stroke(SALTIRE, WHITE, 20), stroke(SALTIRE, RED, 7),
                       stroke(CROSS, WHITE, 34), stroke(CROSS, RED, 19)]),
    "es": ("Español", [rect(0, 0, 120, 120, RED), rect(0, 32, 120, 56, YELLOW), glyph("crown", 42, 60, 28, RED)]),
}

for code, (name, cloth) in FLAGS.items():
    flag = Drawing(120, 120, clipped(circle(60, 60, 60, WHITE), cloth))
    picture(f"flag_{code}_badge.webp", flag.resized(56))
    for suffix, ring in (("", CREAM_LINE), ("_selected", CORAL)):
        picture(f"flag_{code}{suffix}.webp",
                Drawing(180, 200, circle(90, 76, 70, WHITE, stroke=ring, stroke_width=7), flag.placed(30, 16),
                        lettering(name, 90, 188, BODY, CORAL if suffix else INK_SOFT)))
        picture(f"flag_{code}_small{suffix}.webp", Drawing(72, 72, circle(36, 36, 36, ring), flag.placed(4, 4, 64)))
