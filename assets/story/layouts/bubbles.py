"""What is said on the stage: speech, thoughts and narration, and the hints above them."""
from assets.kit import *

EDGE = "#CFA5B9"  # Sets a bubble off from a white shirt.
PLATE = (216, 56)
PLATE_INSET = 28 + PLATE[0] / 2  # From the bubble's side to the middle of the name.


def name_plate(file_name, color):
    width, height = PLATE
    return picture(file_name, Drawing(width, height, rect(0, 0, width, height, CREAM, height / 2),
                                      rect(4, 4, width - 8, height - 8, linear(lighter(color, 0.14), darker(color, 0.06)), height / 2 - 4)))


def soft_card(file_name, color, edge, radius):
    side = 2 * radius + 24
    return picture(file_name, Drawing(side, side, rect(0, 0, side, side, edge, radius), rect(3, 3, side - 6, side - 10, color, radius - 3)))


# The tails are drawn for a speaker at the left; their feet hide behind the bubble.
OUTLINE = {"stroke": EDGE, "stroke_width": 3}
TAIL = picture("talk_left_left.webp", Drawing(72, 72, path("M14 72V66Q24 36 8 12 4 4 13 7 54 22 64 66V72Z", CREAM, **OUTLINE)))
picture("think_left_left.webp", Drawing(72, 72, circle(44, 47, 14, CREAM, **OUTLINE), circle(23, 24, 9, CREAM, **OUTLINE),
                                        circle(9, 8, 5.5, CREAM, **OUTLINE)))
name_plate("talk_left_left_player.webp", VIOLET)
DOTS = picture("narration_dots.webp", Drawing(128, 48, rect(0, 0, 128, 48, CREAM, 24), rect(4, 4, 120, 40, PLUM_RAISED, 20),
                                              [circle(x, 24, 7, GOLD) for x in (38, 64, 90)]))

AT_NAME = {"size": 0, "at": (PLATE_INSET, FULL)}
layout("SpeechBubble",
       node("rootNode",
            node("tailNodeHolderBack", sprite("tail", TAIL, at=(152, -6), anchor="bottom"), **AT_NAME),
            nine_slice("bg", soft_card("speech_bubble.webp", CREAM, EDGE, 38), margins=0.46, at=(MID, FULL), anchor="top"),
            # The plate is as wide as a short name needs, and widens for a longer one.
            node("tailNodeHolderFront",
                 nine_slice("usernameBg", name_plate("talk_left_left_color.webp", CORAL), size=PLATE, margins=0.46, at=(0, 2)),
                 label("usernameLabel", font=BOLD, font_size=28, color=WHITE, at=(0, 3)), **AT_NAME),
            sprite("narrationDots", DOTS, at=(MID, FULL)),
            node("tailPosition_0", **AT_NAME), node("tailPosition_1", size=0, at=(FULL - PLATE_INSET, FULL)),
            node("textPositionHolder", size=0, at=(MID, FULL + 2)),
            at=(MID, FULL), anchor="top"))


def hint_icon(name, symbol):
    return picture(f"hint_icon_{name}.webp", Drawing(72, 72, circle(36, 36, 35.5, WHITE), symbol))


BULB = hint_icon("bulb", [circle(36, 30, 16, GOLD), path("M26 40H46L43 49H29Z", GOLD), rect(29, 51, 14, 8, INK_SOFT, 3),
                          stroke("M28 29a8 8 0 0 1 8-8", WHITE, 3)])
hint_icon("diamond", gem(36, 37, 46))
hint_icon("heart", love_heart(36, 38, 44))
hint_icon("heart_broken", [glyph("heart", 36, 38, 44, INK_SOFT), stroke("M37 22 31 34 41 41 35 56", WHITE, 4)])
hint_icon("star", glyph("star", 36, 35, 46, GOLD))
for suffix, ground in (("", PLUM_LINE), ("_premium", darker(TEAL, 0.28)), ("_relation", darker(CORAL, 0.14)), ("_status", darker(VIOLET, 0.1))):
    soft_card(f"hint_back{suffix}.webp", ground, darker(ground, 0.25), 30)

layout("HintBubble",
       node("rootNode", node("sizeHolder"),
            nine_slice("bg", "hint_back.webp", margins=0.45, at=(0, 0), anchor="bottom_left"),
            node("iconNode", sprite("icon", BULB), size=72, at=(52, MID)),
            label("text", font=BOLD, font_size=28, color=WHITE, align="left", size=(FULL - 132, 60), at=(106, MID), anchor="left"),
            size=(POPUP_WIDTH, 100)))

# Nothing to see: it only takes the taps that bring the back button out.
layout("ConversationMenuHeader", node("rootNode"))
