"""The AI tab of the match screen: a row of the story NPCs' AI selves and a row of those met only here."""
from assets.kit import *

CARD_SCALE = 5 / 13
ROW = (FULL - 2 * MARGIN, 400)
SECTION_HEIGHT = 480
GAP = 20


def section(prefix, title, text, y):
    return node(f"{prefix}CharactersNode",
                heading(f"{prefix}Title", title, color=WHITE, font_size=LARGE, align="left", anchor="top_left",
                        size=(FULL - 2 * MARGIN - 100, 44), at=(MARGIN, SECTION_HEIGHT - 4)),
                label(f"{prefix}Description", text, color=LILAC, font_size=SMALL, align="left", anchor="top_left",
                      size=(FULL - 2 * MARGIN, 36), at=(MARGIN, SECTION_HEIGHT - 50)),
                node(f"{prefix}ScrollableArea", size=ROW, at=(MARGIN, 0), anchor="bottom_left"),
                clip(f"{prefix}ScrollableLayerHolder", scrollable(f"{prefix}ScrollableLayer"), size=ROW, at=(MARGIN, 0),
                     anchor="bottom_left"),
                size=(FULL, SECTION_HEIGHT), at=(0, y), anchor="bottom_left")


layout("AICharactersMatchMenu",
       node("rootNode",
            node("content",
                 node("cellsNode",
                      section("legacy", "They remember you", "Finish a story to chat freely with its match", SECTION_HEIGHT + GAP),
                      section("new", "New faces", "Only ever met here. Say anything", 0),
                      size=(FULL, 2 * SECTION_HEIGHT + GAP), at=(0, 2 * SECTION_HEIGHT + GAP), anchor="top_left"),
                 icon_button("infoButton", "infoButton", "info", side=72, at=(FULL - MARGIN - 36, 2 * SECTION_HEIGHT + GAP + 18)),
                 size=(FULL, 2 * SECTION_HEIGHT + GAP + 44), at=(MID, FULL - 70), anchor="top")))

# The NPC's round avatar rides on the card's top edge, above the title.
layout("AICharactersLockedPopup",
       popup_frame("rootNode",
                   node("iconNode", size=(200, 200), at=(MID, FULL)),
                   node("titleNode", heading("titleLabel", size=(FULL - 3 * MARGIN, 64)), size=(FULL, 64),
                        at=(MID, FULL - 150)),
                   body_text("descriptionLabel", height=160, at=(MID, 260)),
                   dialog_buttons(), height=540))


tutorial("AICharactersTutorialMenu",
         [disc(None, 200, icon(None, "sparkle", 120), at=(MID, MID + 110)),
          tutorial_caption("Chat about anything", "Some matches answer whatever you say, in their own words.",
                           MID - 140)],
         [disc(None, 160, icon(None, "book", 96), at=(MID, MID + 150)),
          tutorial_caption("They remember you", "Finish a story, and its match's AI self knows what you lived together.",
                           MID - 60)],
         [disc(None, 160, icon(None, "heart", 96), at=(MID, MID + 150)),
          tutorial_caption("New faces", "Some are only ever met here. They are ready to chat right away.", MID - 60)],
         [disc(None, 160, icon(None, "chat", 96), at=(MID, MID + 150)),
          tutorial_caption("Type or pick", "Write your own answer, or choose one of the replies they suggest.",
                           MID - 60)])
