"""The shapes of a thread's bubbles. White ones are tinted by their layout or by the game."""
from assets.kit import *

TAIL = 16  # How far a tail sticks out of its bubble.
CORNER = 38
RECEIVED = "#E5EBF1"
PICTURE_BUBBLE = (420 + TAIL, 540)
VOICE_BUBBLE = (520 + TAIL, 140)


def outline(width, height, tail):
    """A bubble's path in a box that has room for the tail at its lower left, with or without it."""
    r, left = CORNER, TAIL
    arc = f"a{r} {r} 0 0 1"
    foot = (f"H{left + r}Q{left + 22} {height} {left + 13} {height - 9}Q{left + 2} {height} 2 {height}"
            f"Q0 {height - 1} 2 {height - 3}Q{left} {height - 12} {left} {height - r}" if tail
            else f"H{left + r}{arc} {-r} {-r}")
    return f"M{left + r} 0H{width - r}{arc} {r} {r}V{height - r}{arc} {-r} {r}{foot}V{r}{arc} {r} {-r}Z"


def board(name, size, tail, fill=WHITE):
    return picture(name, Drawing(*size, path(outline(*size, tail), fill)))


def corner_mask(name, tail):
    """Opaque where a picture is to be cut away."""
    width, height = PICTURE_BUBBLE
    around = f"M0 0H{width}V{height}H0Z"
    picture(name, Drawing(width, height, path(around + outline(width, height, tail), BLACK, fill_rule="evenodd",
                                              shape_rendering="crispEdges")))


picture("texting_tail.webp", Drawing(TAIL + CORNER, CORNER, group(path(outline(200, 100, True), WHITE), at=(0, CORNER - 100))))
picture("texting_dot.webp", Drawing(14, 14, circle(7, 7, 6.5, WHITE, opacity=0.6)))
for number, (x, y, radius) in enumerate([(5, 35, 5), (16, 28, 8), (36, 14, 14)], 1):
    picture(f"texting_bubble_think_{number}.webp", Drawing(52, 40, circle(x, y, radius, WHITE)))

corner_mask("texting_media_alt_mask.webp", tail=True)
corner_mask("texting_media_mask.webp", tail=False)
picture("blankTile.webp", Drawing(4, 4))

for stem, fill in [("texting_audio", RECEIVED), ("texting_premium_audio", linear("#FFE3EA", "#FFD0DC"))]:
    board(stem + "_board.webp", VOICE_BUBBLE, False, fill)
    board(stem + "_board_alt.webp", VOICE_BUBBLE, True, fill)

TIMELINE = (300, 6)
for name, color in [("texting_audio_progress_front.webp", CORAL), ("texting_free_audio_progress_front.webp", VIOLET)]:
    picture(name, Drawing(*TIMELINE, rect(0, 0, *TIMELINE, color, 3)))

picture("npc_profile_free_audio_progress_image_front_1.webp", Drawing(300, 60, [
    rect(12 * i + 2, 30 - reach, 7, 2 * reach, VIOLET, 3.5) for i in range(25) for reach in [6 + i * 7 % 23]]))

UNLOCK_BUTTON = (320, 88)
button_pictures(UNLOCK_BUTTON, VIOLET, stem="texting_unlock_btn_frenzy")
button_pictures(UNLOCK_BUTTON, TEAL, stem="texting_unlock_free_btn")
