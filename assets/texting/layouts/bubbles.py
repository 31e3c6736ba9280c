"""Everything that takes a place in a thread: messages, reactions, media and separators."""
from assets.kit import *
from assets.store.art.prices import frenzy_tag
from assets.texting.art.bubbles import (CORNER, PICTURE_BUBBLE, RECEIVED, TAIL, TIMELINE, UNLOCK_BUTTON, VOICE_BUBBLE,
                                        board)

ORIGIN = {"at": (0, 0), "anchor": "bottom_left"}
BODY_MID = MID + TAIL / 2  # The middle of a bubble, its tail aside.


# Words. The game sizes "bubble" and adds the text.

def text_bubble(color, x, **tail_keys):
    tail = sprite("tail", "texting_tail.webp", color=color, zOrder=-1, **ORIGIN, **tail_keys)
    return panel("bubble", tail, color=color, radius=CORNER, at=(x, 0), anchor="bottom_left")


layout("TextingNPCBubble", node(
    "rootNode", text_bubble(RECEIVED, TAIL),
    panel("dotsBubble", color=RECEIVED, radius=CORNER, at=(TAIL, 0), anchor="bottom_left", visible=False), **ORIGIN))
layout("TextingPlayerBubble", text_bubble(CORAL, 0, scaleX=-1))


def emoji_button(i):
    return touch_area(f"emojiBackground_{i}", None, sprite(f"emojiImage_{i}", scale=1.15), size=(64, 96), at=(MID + (i - 0.5) * 62, MID))


def floating(name, width, height, *shapes):
    """A white pill with a shadow, which is 8 points wide all round."""
    return picture(name, Drawing(width + 16, height + 16, soft(3, rect(8, 10, width, height, NIGHT, height / 2, opacity=0.25)),
                                 rect(8, 8, width, height, WHITE, height / 2), shapes))


layout("TextingEmojiBubble", node(
    "rootNode", sprite("background", floating("emoji_prompt.webp", 36, 36, glyph("plus", 26, 26, 24, CORAL)), at=(0, -4)),
    sprite("emojiBubble", floating("emoji_picker.webp", 140, 72),
           sprite("emojiBubbleTail", floating("emoji_picker_tail.webp", 16, 16), at=(24, 10), zOrder=-1),
           emoji_button(0), emoji_button(1), at=(-6, 4), anchor="bottom_left"),
    size=0, **ORIGIN))


# Separators

def separator(*children, height):
    return node("rootNode", children, size=(SCREEN_WIDTH - 2 * MARGIN, height))


def rule(x, color):
    return sprite(None, color=color, size=(170, 2), at=(x, MID))


layout("TextingNewMessageBubble", separator(
    rule(85, SKY), rule(FULL - 85, SKY),
    label("description", "New messages", font=BOLD, font_size=SMALL, color=darker(SKY, 0.2), size=(310, 44)),
    sprite("backgroundNode", color=CREAM, size=FILL, opacity=0), height=56))

layout("TextingOfflineBubble", separator(
    rule(85, CREAM_LINE), rule(FULL - 85, CREAM_LINE),
    label("offlineBubbleShortName", font=BOLD, font_size=SMALL, color=INK_SOFT, size=(310, 40), at=(MID, MID + 17)),
    label(None, "went offline", font_size=SMALL, color=INK_SOFT, size=(310, 40), at=(MID, MID - 17)), height=96))


# Media

def unlock_menu(at, heart_at):
    """The heart badge at `heart_at` stands clear of the button, with its pulse and the small hearts that bob around it."""
    pictures = button_pictures(UNLOCK_BUTTON, GOLD, stem="texting_content_buy_btn")
    middle, words = MID + 3, {"font": BOLD, "font_size": BODY}
    price = node("payNode", gem_icon(side=40, at=(FULL - 106, middle)),
                 label("priceLabel", align="left", size=(64, 48), at=(FULL - 80, middle), anchor="left", **words),
                 frenzy_tag(at=(FULL - 70, FULL + 4)))
    captions = node(None, price, label("unlockLabel", "Unlock", size=(164, 48), at=(104, middle), **words),
                    label("freeLabel", "Free", size=(104, 48), at=(FULL - 76, middle), **words),
                    icon("freeMediaBackground", "ticket", 44, at=(48, middle)),
                    label("tapToUnlockLabel", "Tap to unlock", color=WHITE, size=(224, 48), at=(MID + 24, middle), **words),
                    zOrder=1)  # Above the pictures that the game gives the button later.
    return node("unlockMenuNode",
                image_button("unlockButton", "unlockClicked", pictures.pop("normal"), captions, **pictures),
                node("lovePointsNode", size=96, at=heart_at), size=UNLOCK_BUTTON, at=at)


def loading(size):
    arc = picture("texting_loading.webp", Drawing(64, 64, stroke("M32 5A27 27 0 1 1 5 32", CORAL, 7)))
    return node("loadingNode", sprite(None, board(f"texting_loading_{size[1]}.webp", size, False), color=RECEIVED),
                sprite("loadingFront", arc, at=(BODY_MID, MID)), visible=False)


def backgrounds(tailed, plain):
    """The tail is drawn in by narrowing its background from the left."""
    right = {"at": (FULL, MID), "anchor": "right"}
    return [node("bgTail", tailed, zOrder=-1, **right), node("bgNoTail", plain, zOrder=-2, visible=False, **right)]


def play_button(name, selector, glyph_name, side, **keys):
    return icon_button(name, selector, glyph_name, side=side, ground=CORAL, **keys)


def picture_bubble(name, glyph_name, *content, locked=()):
    plain = board("texting_media_board.webp", PICTURE_BUBBLE, False)
    tailed = board("texting_media_board_alt.webp", PICTURE_BUBBLE, True)
    kind = node("imageIcon", disc(None, 132, color=NIGHT, opacity=110), icon(None, glyph_name, 68), size=132,
                at=(BODY_MID, MID + 70))
    layout(name, node("rootNode",
                      node("contentNode", sprite("bgFrame", plain, zOrder=-3),
                           backgrounds(sprite("bgBoardTail", tailed), sprite("bgBoard", plain)), content),
                      node("unlockNode", kind, locked, unlock_menu((BODY_MID, MID - 90), (FULL - 4, FULL + 56))),
                      loading(PICTURE_BUBBLE), size=PICTURE_BUBBLE))


picture_bubble("TextingImageBubble", "photo", locked=disc("hotnessNode", 72, icon(None, "flame", 44), at=(FULL - 56, FULL - 56)))
picture_bubble("TextingSpineBubble", "video",
               node("playNode", menu("playMenu", play_button("playBtn", "playClicked", "play", 112, at=(BODY_MID, MID - 110)))))


def voice_board(name, tail):
    suffix = "_alt" if tail else ""
    return [sprite(name, f"texting_audio_board{suffix}.webp"),
            sprite(name + "Locked", board(f"texting_locked_audio_board{suffix}.webp", VOICE_BUBBLE, tail,
                                          linear(VIOLET, CORAL, to=(1, 0))))]


WAVE_LEFT = TAIL + 124
layout("TextingAudioBubble", node(
    "rootNode",
    node("contentNode", backgrounds(voice_board("bgBoardTail", True), voice_board("bgBoard", False)), node(
        "playNode",
        menu("playMenu", play_button("playBtn", "playClicked", "play", 84, at=(TAIL + 66, MID)),
             play_button("stopBtn", "stopClicked", "pause", 84, at=(TAIL + 66, MID), visible=False)),
        node(None, sprite("audiovaweBack", "blankTile.webp", opacity=90), progress("audiovaweProgress", "blankTile.webp"),
             size=(TIMELINE[0], 60), at=(WAVE_LEFT, MID + 14), anchor="left"),
        node("timelineBack", panel(None, color=WHITE, radius=2),
             progress("loadingProgress", "texting_audio_progress_front.webp"),
             node("timelineIndicator", disc(None, 18), size=18), size=TIMELINE, at=(WAVE_LEFT, MID - 36), anchor="left"),
        label("timeLabel", font=BOLD, font_size=SMALL, size=(76, 40), at=(FULL - 50, MID + 14)))),
    node("unlockNode", icon("imageIcon", "mic", 60, at=(TAIL + 66, MID)), unlock_menu((MID + 44, MID), (FULL + 76, MID))),
    loading(VOICE_BUBBLE), size=VOICE_BUBBLE))

layout("TextingSpineFullScreen", node("rootNode", sprite("bg", color=NIGHT, size=FILL)))
