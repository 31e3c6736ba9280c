"""The memory game: its board of twenty cards, its header, end screen, banners, rules and tutorial."""
from assets.kit import *
from assets.minigames.art.pictures import MEMORY_BACK, MEMORY_CARD, MEMORY_FRONT

COLUMNS, ROWS = 4, 5
GAP = (22, 18)
GRID = (COLUMNS * MEMORY_CARD[0] + (COLUMNS - 1) * GAP[0], ROWS * MEMORY_CARD[1] + (ROWS - 1) * GAP[1])
CHARACTER_AREA = 300
PAIRS_BOTTOM = 84  # From the board's top to the foot of the count of pairs.
GRID_SCALE = 1.08
SPEECH = picture("memory_speech_bubble.webp", Drawing(400, 170, rect(20, 0, 380, 150, WHITE, 36),
                                                     polygon([(40, 100), (0, 150), (80, 120)], WHITE)))


def card(position):
    """A card in its slot; the holder grows when the card is tapped, and both faces turn inside it."""
    column, row = position % COLUMNS, position // COLUMNS
    x = MEMORY_CARD[0] / 2 + column * (MEMORY_CARD[0] + GAP[0])
    y = GRID[1] - MEMORY_CARD[1] / 2 - row * (MEMORY_CARD[1] + GAP[1])
    return node(f"card_{position}",
                node(f"cardHolder_{position}",
                     sprite(f"cardBack_{position}", MEMORY_BACK),
                     sprite(f"cardFront_{position}", MEMORY_FRONT, visible=False),
                     node(f"particlesHolder_{position}", size=MEMORY_CARD),
                     touch_area(f"cardButton_{position}", "cardClicked", size=MEMORY_CARD, tag=position),
                     size=MEMORY_CARD),
                size=MEMORY_CARD, at=(x, y))


layout("MemoryGameMenu",
       node("rootNode",
            backdrop(None, top="#3B1C57", bottom=NIGHT),
            node(None, panel(None, color=PLUM_RAISED, radius=36),
                 label(None, "PAIRS", font=BOLD, font_size=SMALL, color=LILAC, size=(130, 40), at=(MID - 60, MID)),
                 label("foundPairsAmount", "0/10", font=BOLD, font_size=LARGE, color=WHITE, size=(110, 48),
                       at=(MID + 66, MID)),
                 size=(280, 64), at=(MID, FULL - 52)),
            # In the room between the pairs and the hostess, which a tall phone leaves wider. The screen shrinks the
            # grid and the hostess on a short phone, where the room's middle lies a little lower.
            node("cardsNode", [card(position) for position in range(COLUMNS * ROWS)], size=GRID, scale=GRID_SCALE,
                 at=(MID, (FULL - PAIRS_BOTTOM + CHARACTER_AREA) / 2 - 14)),
            node("characterNode",
                 node("characterWrapper",
                      sprite("character", "memory_character_win.webp", at=(150, 150), scale=0.72),
                      node("characterBubble", sprite(None, SPEECH),
                           label(None, "Find all ten pairs before the time runs out!", font=BOLD, font_size=SMALL,
                                 size=(320, 120), at=(MID + 10, MID + 10)),
                           size=(400, 170), at=(FULL - 240, 170)),
                      size=FILL),
                 size=(FULL, CHARACTER_AREA), at=(MID, 0), anchor="bottom")))

COUNT_PILL = 196  # Wide enough for "PRACTICE" beside its icon.
RING = picture("memory_timer_ring.webp", Drawing(88, 88, circle(44, 44, 40, "none", stroke=CORAL, stroke_width=8)))
layout("MemoryGameMenuHeader",
       node("rootNode",
            header_band(None, at=(MID, 0)),
            # The day's game on its pill and the countdown, side by side about the header's middle.
            node(None,
                 panel(None, icon(None, "cards", 30, LILAC, at=(34, MID)),
                       label("gameCountLabel", "", font=BOLD, font_size=SMALL, color=WHITE, size=(FULL - 66, 44),
                             at=(FULL - 14, MID), anchor="right"),
                       color=PLUM_RAISED, radius=26, size=(COUNT_PILL, 56), at=(0, MID), anchor="left"),
                 node("timerNode",
                      disc(None, 92, color=PLUM_RAISED),
                      progress("countdownTimer", RING, radial=True),
                      label("timerLabel", "60", font=BOLD, font_size=BODY, color=WHITE, size=(70, 44)),
                      size=88, at=(FULL - 46, MID)),
                 size=(COUNT_PILL + 20 + 92, 96), at=(MID, FULL - HEADER_ROW)),
            size=FILL))


def bubble(name, text, visible=True):
    return node(name, sprite(None, SPEECH), label(None, text, font=BOLD, font_size=SMALL, size=(330, 120),
                                                   at=(MID + 12, MID + 10)), size=(400, 170), visible=visible)


def amount(name):
    return label(name, "+10", font=BOLD, font_size=HEADING, color=WHITE, align="left", size=(200, 60), anchor="left")


layout("MemoryGameEndMenu",
       node("rootNode",
            node("winNode",
                 sprite("characterSpriteWin", "memory_character_win.webp", at=(200, MID - 120)),
                 node("rewardsNode",
                      panel(None, color=PLUM_RAISED, radius=36),
                      node("gemsReward", node("gemHolder", gem_icon(None, 96), size=110, at=(MID - 60, MID)),
                           amount("amountLabel_0"), size=FILL, visible=False),
                      node("outfitAndGemsReward",
                           node("outfitAndGemsHolder",
                                sprite("outfitHolder", "14003_thumb.webp", at=(MID - 50, MID), scale=0.7, visible=False),
                                gem_icon(None, 72, at=(MID + 60, MID - 20)), size=(200, 150), at=(MID - 100, MID)),
                           amount("amountLabel_1"), size=FILL, visible=False),
                      size=(460, 190), at=(MID, MID + 330)),
                 node("bubbleHolder_1", bubble("winBubbleNode", "You found them all! Your prize is on its way!"),
                      bubble("practiceBubbleNode", "Well played! New prizes are waiting tomorrow.", False),
                      size=(400, 170), at=(MID + 150, MID + 110)),
                 size=FILL),
            node("loseNode",
                 sprite("characterSpriteFail", "memory_character_fail.webp", at=(200, MID - 120)),
                 node("failIcon", disc(None, 150, color=PLUM_RAISED), icon(None, "clock", 90, CORAL), size=150,
                      at=(MID, MID + 330)),
                 node("bubbleHolder_0", bubble("loseBubbleNode", "Out of time! Shall we try again?"),
                      bubble("failPracticeBubbleNode", "So close! Practice now, new prizes tomorrow.", False),
                      size=(400, 170), at=(MID + 150, MID + 110)),
                 size=FILL, visible=False),
            primary_button("playAgainButton", "playAgainClicked", "PLAY AGAIN", at=(MID, 180))))


def banner(name, height, big):
    # Between the words and the buttons, a pair that the player has found, turned face up.
    pair_top = 282 if big else 186
    pair = [group(rect(0, 0, 96, 120, CREAM, 12), rect(5, 5, 86, 110, "none", 9, stroke=BLUSH, stroke_width=3),
                  gem(48, 60, 58), at=(x, pair_top), rotate=angle)
            for x, angle in ((MARGIN + 8, -8), (MARGIN + 122, 7))]
    art = picture(f"memory_banner_{'big' if big else 'small'}.webp", Drawing(
        686, height, rect(0, 0, 686, height, linear("#5B2A7E", PLUM_RAISED, to=(1, 1)), RADIUS),
        [group(rect(0, 0, 60, 76, lighter(PLUM_RAISED, 0.15), 10), glyph("heart", 30, 38, 30, GOLD, opacity=0.7),
               at=(x, y), rotate=angle)
         for x, y, angle in ((470, 40, 12), (560, 70, -8), (520, 150, 6), (600, 170, 14))],
        pair, sparkles((MARGIN + 118, pair_top - 8, 28), (MARGIN + 248, pair_top + 104, 20))))
    bottom = 84

    def play_button(name, selector, color, count_name, count):
        pictures = button_pictures((300, 96), color)
        return image_button(name, selector, pictures.pop("normal"),
                            label(count_name, count, font=BOLD, font_size=BODY, color=WHITE, size=(80, 40),
                                  at=(FULL - 56, MID + 3)),
                            label(None, "PLAY", font=BOLD, font_size=LARGE, color=WHITE, size=(160, 60),
                                  at=(MID - 30, MID + 3)),
                            **pictures, at=(MARGIN + 150, bottom))

    layout(name,
           node("rootNode",
                shadow(), sprite(None, art),
                heading(None, "Memory Match", color=WHITE, font_size=DISPLAY if big else HEADING, align="left",
                        size=(420, 70), at=(MARGIN, height - 70), anchor="left"),
                body_text(None, "Find the ten pairs before the clock runs out. Win gems, and an outfit with the "
                                "day's last prize!" if big else "Find the pairs, win gems!",
                          color=LILAC, align="left", size=(420, 130 if big else 70),
                          at=(MARGIN, height - (180 if big else 130)), anchor="left"),
                # She stands on the row of buttons, not in it.
                sprite(None, "memory_character_win.webp", at=(FULL - 150, 250 if big else 226),
                       scale=0.55 if big else 0.45),
                menu("playMenu", play_button("playButton", "playButtonClicked", CORAL, "gameNumberLabel", "0/3")),
                play_button("disabledPlayButton", "disabledPlayClicked", DISABLED, "disabledGameNumberLabel", "3/3"),
                node("timerNode", icon(None, "clock", 34, LILAC, at=(20, MID)),
                     label("timerLabel", "00:00:00", font=BOLD, font_size=SMALL, color=WHITE, align="left",
                           size=(150, 40), at=(44, MID), anchor="left"),
                     size=(200, 44), at=(MARGIN + 150, bottom + 78), visible=False),
                secondary_button("practiceButton", "practiceClicked", "PRACTICE", size=(220, 80), font_size=BODY,
                                 at=(MARGIN + 300 + 24 + 110, bottom)),
                icon_button("memoryInfoButton", "infoClicked", "info", side=68, at=(FULL - 58, height - 58)),
                size=(686, height), at=(MID, FULL), anchor="top"))


banner("MemoryGameBannerBig", 640, True)
banner("MemoryGameBannerSmall", 520, False)

info_page("MemoryInfoMenu", "Memory Match",
          body_text(None, "Turn two cards at a time and find all ten pairs before the clock runs out.", height=120,
                    at=(MID, FULL - 80)),
          body_text(None, "Each day your first games are rewarded: every win pays gems, and the day's last one "
                          "deals an outfit pair as well.", height=150, at=(MID, FULL - 230)),
          body_text(None, "After that you can practice as much as you like. New prizes come at midnight.", height=120,
                    at=(MID, FULL - 380)),
          length=460,
          footer=[primary_button("tutorialButton", "tutorialClicked", "HOW TO PLAY", at=(MID, 88))],
          )


tutorial("MemoryTutorialMenu",
         [tutorial_caption("Memory Match", "Twenty cards hide ten pairs of faces and prizes.", MID)],
         [tutorial_caption("Beat the clock", "Tap two cards to turn them. Find every pair before the time is up!",
                           420)],
         [disc(None, 200, gem_icon(None, 110), color=PLUM_RAISED, at=(MID, MID + 150)),
          tutorial_caption("Win prizes", "Each day's first games pay gems, and the last one an outfit too.",
                           MID - 120)])
