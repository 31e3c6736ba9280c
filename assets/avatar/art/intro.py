"""The intro film: three first messages, then the logo. A tall phone shows only the middle 600 points of it."""
from assets.kit import *
from assets.npcs.cast import CAST
from assets.shell.art.logo import STILL

WIDTH, HEIGHT = 1010, 1340
CENTRE = WIDTH / 2


def first_message(name, expression, *lines, lean):
    member = CAST[name]
    portrait = member.person.portrait(WIDTH, HEIGHT, member.haunt, (-150, 740), expression, lean=lean)
    top = 950
    return Drawing(WIDTH, HEIGHT, portrait.placed(), rect(0, 700, WIDTH, 640, linear((NIGHT, 0), (NIGHT, 0.9))),
                   path(f"M{CENTRE + 90} {top + 4}l14-44 50 44Z", CREAM), rect(CENTRE - 270, top, 540, 170, CREAM, 44),
                   rect(CENTRE - 236, top - 28, 140, 56, CORAL, 28), lettering(name, CENTRE - 166, top + 11, 30, WHITE),
                   [lettering(line, CENTRE, top + 80 + 48 * i, 35, INK) for i, line in enumerate(lines)],
                   love_heart(CENTRE + 232, top + 168, 76))


def title(tagline):
    def face(name, x, y):
        member = CAST[name]
        portrait = member.person.portrait(180, 180, member.haunt, (-24, 400), "happy")
        return [circle(x, y, 97, linear(GOLD, CORAL, to=(1, 1))),
                clipped(circle(x, y, 90, WHITE), portrait.placed(x - 90, y - 90))]

    return Drawing(WIDTH, HEIGHT, rect(0, 0, WIDTH, HEIGHT, linear(PLUM, NIGHT)),
                   circle(CENTRE, 640, 520, radial((CORAL, 0.35), (CORAL, 0))),
                   face("Mei", CENTRE - 176, 380), face("Theo", CENTRE + 176, 380), face("Sam", CENTRE, 280),
                   face("Nora", CENTRE - 176, 990), face("Amara", CENTRE + 176, 990), face("Idris", CENTRE, 1090),
                   STILL.placed(CENTRE - 240, 540), lettering(tagline, CENTRE, 800, 40, LILAC),
                   sparkles((CENTRE - 250, 560, 40), (CENTRE + 256, 720, 32), (CENTRE, 900, 28)))


storyboard("LUMIQ_Cut_Scene_WITH_SOUND", [
    (first_message("Sam", "happy", "I saved you the last", "cinnamon roll.", lean=-2), 2.2),
    (first_message("Nora", "shy", "This book made me", "think of you.", lean=2), 2.2),
    (first_message("Idris", "flirty", "Stay for one more song?", "It's about you.", lean=-1), 2.2),
    (title, 2.4, "Every match is a story."),
])
