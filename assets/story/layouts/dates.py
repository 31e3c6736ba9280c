"""The screens that every timed date shares: the card between the two closets, and the low-intimacy popup."""
from assets.kit import *

AVATAR = 220

layout("PCToNPCClosetTransitionMenu",
       node("rootNode", backdrop(None, top=PLUM, bottom=darker(CORAL, 0.35)),
            disc(None, 220, icon(None, "hanger", 132, WHITE), color=PLUM_RAISED, at=(MID, share(0.62))),
            heading(None, "Looking good!", font_size=DISPLAY, color=WHITE, size=(POPUP_WIDTH, 90), at=(MID, share(0.5))),
            body_text(None, "Now choose what your date will wear.", color=LILAC, height=100, size=(POPUP_WIDTH, 100),
                      at=(MID, share(0.42))),
            label(None, "Tap to continue", color=LILAC, at=(MID, FOOTER_HEIGHT + 64))))

layout("LowIntimacyLevelPopup",
       node("rootNode",
            popup_frame("touchAreaNode",
                        disc(None, AVATAR + 16, color=CREAM_LINE, at=(MID, FULL - 170)),
                        node("avatarPlaceholder", size=AVATAR, at=(MID, FULL - 170)),
                        disc(None, 72, icon(None, "lock", 40), color=INK_SOFT, at=(MID + AVATAR / 2 - 20, FULL - 250)),
                        heading(None, "Not quite yet", size=(FULL - 2 * MARGIN, 64), at=(MID, FULL - 340)),
                        body_text("descriptionBottom", "Become “[statusName]” to go on a date together.", height=110,
                                  at=(MID, FULL - 440)),
                        primary_button(None, "keepChattingClicked", "Keep chatting", at=(MID, 96)),
                        height=690)))

translations("es", {"texts": {
    "Looking good!": "¡Qué buen aspecto!", "Now choose what your date will wear.": "Ahora elige qué llevará tu cita.",
    "Time’s up!": "¡Se acabó el tiempo!", "Not quite yet": "Todavía no",
    "Become “[statusName]” to go on a date together.": "Llegad a «[statusName]» para tener una cita juntos.",
    "Keep chatting": "Sigue charlando"}})
