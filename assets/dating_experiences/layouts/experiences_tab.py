"""The experiences' page of the stories screen, its cards, the gallery's header strip and the page's introductions."""
from assets.dating_experiences.art.postcards import CARD, CARD_RADIUS
from assets.kit import *

DOTS = 5  # The most cards that the page has dots for.
DOT_STEP = 34
CARD_W, CARD_H = CARD
BUTTON = (320, 104)
# Two buttons side by side: the one on the right, which goes on, is the wider, for a word and a price together.
LEFT_BUTTON, RIGHT_BUTTON = (220, 104), (268, 104)
LEFT_PLACE, RIGHT_PLACE = (MID - 140, MID), (MID + 116, MID)
# The page shrinks its cards to fit the height: on a short phone to about two thirds, so the cards' words are large.
CARD_TEXT = 40

postcard_stamp = picture("exp_postcard_stamp.webp", Drawing(56, 56, rect(4, 4, 48, 48, CREAM, 8, stroke=GOLD, stroke_width=4),
                                                            glyph("heart", 28, 28, 28, CORAL)))
gift_picture = picture("exp_gift.webp", Drawing(120, 120, glyph("gift", 60, 60, 112, GOLD)))
collected_picture = picture("exp_reward_collected.webp", Drawing(120, 120, circle(60, 60, 56, GREEN),
                                                                 glyph("check", 60, 60, 64, WHITE)))


def in_row(maker, name, *children, **keys):
    return maker(name, *children, at=(0, MID), anchor="left", **keys)


def dots():
    nodes = []
    for i in range(DOTS):
        at = (MID + (i - (DOTS - 1) / 2) * DOT_STEP, MID)
        nodes += [disc(f"dotInactive_{i}", 16, color=LILAC, opacity=130, at=at, visible=i > 0),
                  disc(f"dotActive_{i}", 20, at=at, visible=i == 0)]
    return nodes


layout("DatingExperiencesMenu", node(
    "rootNode",
    backdrop(None, size=(FULL, FULL + 2 * FOOTER_HEIGHT), at=(MID, FULL), anchor="top"),
    node("timerBackground", panel(None, color=PLUM_RAISED, radius=30),
         # The page sets the three in a row by the widths of their words.
         icon("timerIcon", "clock", 36, GOLD, at=(44, MID)),
         label("timerCaption", "Ends in", font_size=SMALL, color=LILAC, align="left", at=(72, MID), anchor="left",
               size=(120, 44)),
         label("clockString", font=BOLD, font_size=BODY, color=WHITE, align="left", at=(186, MID),
               anchor="left", size=(150, 44)),
         size=(350, 60), at=(MID, FULL - SUB_TAB_CLEARANCE - 52)),
    node("infoMenu", icon_button("infoButton", "infoButtonClicked", "info", side=68), size=68,
         at=(FULL - MARGIN - 34, FULL - SUB_TAB_CLEARANCE - 52)),
    # The card is as high as half the window: in the middle of a short page, a little above it on a tall one.
    node("cellsNode", size=(FULL, CARD_H), at=(MID, share(0.58))),
    node("progressNode", dots(), size=(FULL, 30), at=(MID, 320)),
    sprite("separator", color=PLUM_LINE, size=(FULL - 4 * MARGIN, 2), at=(MID, 292)),
    node("postcardGalleryMenu",
         touch_area("postcardGalleryButton", "postcardGalleryButtonClicked",
                    panel(None, color=PLUM_RAISED, radius=40),
                    sprite(None, postcard_stamp, at=(56, MID)),
                    label(None, "Postcards", font=BOLD, font_size=LARGE, color=WHITE, align="left", at=(100, MID),
                          anchor="left", size=(220, 56)),
                    label("postcardGalleryCounter", "0/0", font=BOLD, font_size=LARGE, color=GOLD, align="right",
                          at=(FULL - 40, MID), anchor="right", size=(130, 56)),
                    sprite("postcardGalleryNotificator", news_dot(), at=(FULL - 12, FULL - 12), visible=False),
                    size=(440, 92)),
         size=(440, 92), at=(MID, 190)),
))


def card_button(name, label_name, selector, text, style, size, at, **keys):
    return button(name, selector, None, label(label_name, text, font=BOLD, font_size=CARD_TEXT,
                                              color=WHITE if style != "light" else INK, size=(FULL - 30, 60),
                                              at=(MID, MID + 3)),
                  style=style, size=size, at=at, visible=False, **keys)


layout("DatingExperienceCard", node(
    "rootNode",
    shadow(),
    node("backgroundImage", size=FILL, cascadeOpacity=True),
    # Dusk over the lower half of the picture, under the card's words.
    sprite(None, picture("exp_card_veil.webp", Drawing(CARD[0], 560, rect(0, 0, CARD[0], 560, linear(
        (NIGHT, 0), (NIGHT, 0.5), (NIGHT, 0.8)), CARD_RADIUS))), at=(MID, 0), anchor="bottom"),
    panel("cooldownBackground", label("cooldownTimer", "00:00:00", font=BOLD, font_size=HEADING, color=WHITE,
                                      size=(FULL, FULL)),
          color=NIGHT, opacity=200, radius=30, size=(300, 76), at=(MID, MID + 150), visible=False),
    node("backgroundOverlay", size=160, at=(FULL - 80, FULL - 80), scale=0.8),
    panel(None, label("chapterLabel", font=BOLD, font_size=CARD_TEXT - 6, color=WHITE, size=(FULL - 16, FULL)),
          color=CORAL, radius=28, size=(280, 60), at=(MARGIN + 140, FULL - 56)),
    heading("title", color=WHITE, font_size=CARD_TEXT + 4, size=(FULL - 40, 130), at=(MID, 420)),
    label("description", font_size=CARD_TEXT - 2, color=CREAM, size=(FULL - 2 * MARGIN, 104), at=(MID, 290)),
    node("postcardsNode",
         sprite(None, postcard_stamp, scale=0.7, at=(18, MID)),
         label("postcardCounter", "0/0", font=BOLD, font_size=CARD_TEXT, color=WHITE, align="left", at=(48, MID),
               anchor="left", size=(110, 54)),
         sprite("postcardCounterCompleted", collected_picture, scale=0.4, at=(176, MID), visible=False),
         size=(200, 56), at=(MID, 200)),
    node("unlockLabelNode",
         label("unlockLabel", "Opens in", font_size=CARD_TEXT, color=CREAM, size=(FULL, 56), at=(MID, 140), visible=False),
         label("unlockLabelTimer", font=BOLD, font_size=52, color=GOLD, size=(FULL, 70),
               at=(MID, 84), visible=False)),
    node("sparkleHolder", size=10, at=(MID, 100)),
    node("buttonHolder",
         menu("buttonMenu",
              card_button("playButtonCenter", "playLabelCenter", "playClicked", "PLAY", "primary", BUTTON, (MID, MID)),
              card_button("restartButtonCenter", "restartLabelCenter", "restartClicked", "PLAY AGAIN", "dark", BUTTON,
                          (MID, MID)),
              card_button("restartButtonLeft", "restartLabelLeft", "restartClicked", "RESTART", "dark", LEFT_BUTTON,
                          LEFT_PLACE),
              card_button("playButtonRight", "playLabelRight", "playClicked", "RESUME", "primary", RIGHT_BUTTON,
                          RIGHT_PLACE),
              button("playButtonGems", "playWithGemsClicked", None,
                     node("playLabelGemsContainer",
                          # Room for the word at its size in every language: "SALTAR" in Spanish.
                          label(None, "SKIP", font=BOLD, font_size=CARD_TEXT - 4, color=WHITE, align="left",
                                at=(14, MID + 3), anchor="left", size=(136, 60)),
                          # A darker well, as on the kit's gem buttons, where the gem would fade into the teal.
                          panel(None, color=darker(TEAL, 0.42), radius=26, size=(108, 58), at=(FULL - 62, MID + 3)),
                          price_row(None, "playLabelGemsAmount", "20", color=WHITE, font_size=CARD_TEXT,
                                    at=(FULL - 62, MID + 3), size=(108, 56)),
                          size=(FULL, FULL), visible=False),
                     style="gem", size=RIGHT_BUTTON, at=RIGHT_PLACE, visible=False),
              touch_area("tapToCollectButton", "tapToCollectClicked",
                         node("finishedNotCollectedNode",
                              node("giftPlaceholder", sprite(None, gift_picture, scale=0.7), size=84, at=(56, MID)),
                              label("collectLabel", "Collect your gift!", font=BOLD, font_size=CARD_TEXT, color=GOLD,
                                    align="left", at=(110, MID), anchor="left", size=(320, 60)),
                              visible=False),
                         size=(420, 96), at=(MID, MID), enabled=False),
              size=(FULL, 104)),
         size=(FULL, 104), at=(MID, 88)),
    size=CARD))

layout("DatingExperiencesHeader", node(
    "rootNode",
    label("subtitle", "[collectedCount] of [totalCount] postcards", font=BOLD, font_size=BODY, color=WHITE,
          size=(FULL, FULL)),
    size=(FULL, FULL)))
