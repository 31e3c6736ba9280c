"""The mini-games tab, and the tap-to-start screen over the memory game's board."""
from assets.kit import *
from assets.minigames.art.pictures import HOSTESS

layout("MiniGameMenu",
       node("rootNode",
            backdrop(None, top="#3B1C57", bottom=NIGHT),
            [sprite(None, picture("minigames_glow.webp", Drawing(400, 400, soft(40, circle(200, 200, 120, CORAL, opacity=0.35)))),
                    at=at, scale=scale) for at, scale in (((share(0.15), share(0.8)), 1.4), ((share(0.9), share(0.3)), 1.8))],
            node("seasonalDecorationPlaceholder", size=(FULL, 200), at=(0, FULL), anchor="top_left"),
            node("miniGameHolder", size=(FULL, 0), at=(MID, FULL), anchor="bottom")))

BUBBLE = picture("minigames_bubble.webp", Drawing(420, 200, rect(0, 0, 420, 170, WHITE, 40),
                                                  polygon([(60, 160), (40, 200), (110, 166)], WHITE)))
layout("MiniGameEnterMenu",
       node("rootNode",
            node("characterNode",
                 sprite("character", "memory_character_win.webp", at=(MID - 150, MID - 60), scale=1.1),
                 node("bubbleNode", sprite(None, BUBBLE),
                      label("bubbleLabel", font=BOLD, font_size=SMALL, size=(360, 140), at=(MID, MID + 14)),
                      size=(420, 200), at=(MID + 120, MID + 250)),
                 size=FILL),
            node("tapToStartNode",
                 panel(None, color=CORAL, radius=48),
                 # One line high, so that a longer translation shrinks on one line, as the English sits.
                 label("tapToStartLabel", "TAP TO START", font=BOLD, font_size=HEADING, color=WHITE,
                       size=(FULL - 72, one_line(HEADING))),
                 size=(480, 104), at=(MID, 260))))
