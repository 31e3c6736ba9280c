"""The free chat with an AI character: the thread and its answer area, the header, the offer of more messages, the two
overlays that explain how to answer, and the player's profile for the characters."""
from assets.kit import *
from assets.story.layouts.loading import SPINNER

PANEL = 288  # The answer area. Raised, it shows two answers; at rest, the box or the first answer.
REST = -124  # Where the answer area rests, mostly below the screen's edge.
LIST_GAP = 82  # Between the answer area and the newest bubble.
HEADER_DROP = 230  # The header's band and the avatar that hangs below it.
SLOT = 124  # The room of one offered answer.
AVATAR = 112
FIELD_WIDTH = SCREEN_WIDTH - 2 * MARGIN - 104


# Pictures

picture("ai_low_interactions_icon.webp", Drawing(48, 48, glyph("chat", 24, 24, 44, GOLD), glyph("dots", 24, 22, 22, PLUM)))
RING = picture("ai_highlight_ring.webp", Drawing(136, 136, circle(68, 68, 62, "none", stroke=GOLD, stroke_width=8),
                                                 circle(68, 68, 54, "none", stroke=WHITE, stroke_width=3, opacity=0.6)))
# "btn_plus.webp" and "btn_plus_selected.webp", on the rows of the player's profile, are the profile editor's.


def field_picture(name, fill, edge, width, height):
    return picture(f"ai_field_{name}_{width}x{height}.webp",
                   Drawing(width, height, rect(1.5, 1.5, width - 3, height - 3, fill, height / 2 - 2, stroke=edge,
                                               stroke_width=3)))


def field(name, fill, edge, width, height, **keys):
    return sprite(name, field_picture(name, fill, edge, width, height), **keys)


# The thread

def answer_area():
    box = node("editBoxHolder",
               field("editBoxBackgroundEnabled", WHITE, CORAL, FIELD_WIDTH, 112, at=(MARGIN, 82), anchor="left"),
               field("editBoxBackgroundDisabled", BLUSH, CREAM_LINE, FIELD_WIDTH, 112, at=(MARGIN, 82), anchor="left"),
               label("textBoxLabel", "Write a message", color=INK, align="left", size=(FIELD_WIDTH - 64, 88),
                     at=(MARGIN + 32, 82), anchor="left"),
               menu(None, icon_button("sendButton", "sendClicked", "send", side=88, ground=CORAL),
                    size=88, at=(FULL - MARGIN - 44, 82)),
               size=(FULL, 164), at=(MID, FULL), anchor="top", visible=False)
    choices = node("playerChoicesHolder", size=(FULL, 2 * SLOT), at=(MID, FULL), anchor="top", visible=False)
    profile = menu("profileDetailsMenu",
                   icon_button("profileDetailsButton", "openPlayerProfileMenu", "person", side=72, ground=PLUM_RAISED),
                   size=72, at=(MARGIN + 36, FULL + LIST_GAP / 2))
    # The button is out of sight when it has moved right by its own width.
    down = icon_button("downButton", "downClicked", "down", side=72, ground=PLUM_RAISED, at=(0, MID), anchor="left")
    return node("choiceNode",
                sprite(None, color=WHITE, size=FILL), sprite(None, color=CREAM_LINE, size=(FULL, 2), at=(MID, FULL)),
                box, choices, profile,
                menu(None, down | {"sizeAbs": "96,72"}, size=(96, 72), at=(FULL, FULL + LIST_GAP / 2), anchor="right"),
                size=(FULL, PANEL), at=(MID, REST), anchor="bottom")


def hint_banner():
    return panel("hintBackground",
                 sprite("hintIcon", "ai_low_interactions_icon.webp", at=(48, MID)),
                 label("hintLabel", font=BOLD, font_size=SMALL, color=WHITE, size=(FULL - 160, FULL - 12), at=(MID, MID)),
                 color=PLUM, radius=36, size=(FULL - 2 * MARGIN, 96), at=(MID, FULL - HEADER_DROP), anchor="top")


layout("AITextingMenu", node(
    "rootNode", sprite(None, color=CREAM, size=FILL), sprite(None, "texting_wallpaper.webp"),
    node("seasonalBackgroundPlaceholder"),
    node("textingSpace",
         node("bubbleSpaceHolder", node("bubbleSpace", size=(FULL - 32, 0), at=(MID, 0), anchor="bottom"),
              size=(FULL, 0), at=(MID, REST + PANEL + LIST_GAP), anchor="bottom")),
    answer_area(), hint_banner(),
    node("loadingNode", disc(None, 112, color=WHITE), sprite("loadingFront", SPINNER), size=112,
         at=(MID, FULL - HEADER_DROP - 180))))

layout("AITextingMenuHeader", node(
    "rootNode", header_band(size=(FULL, HEADER_HEIGHT + 8), anchor="top"),
    node(None, label("nameLabel", font=BOLD, font_size=LARGE, color=WHITE, size=(0, 48)), size=(270, 48),
         at=(MID, FULL - 40)),
    node("avatarNode", disc(None, AVATAR + 16, color=PLUM), node("avatarPlaceholder", size=AVATAR),
         disc(None, 40, icon(None, "sparkle", 24, WHITE), color=TEAL, at=(FULL - 16, 16)),
         menu(None, touch_area("avatarButton", "avatarClicked", size=AVATAR + 16)), size=AVATAR + 16,
         at=(MID, FULL - 141)),
    size=(FULL, 141 + AVATAR / 2 + 24), at=(MID, FULL), anchor="top"))


# The offer of more messages

def package(i, x):
    return panel(None,
                 icon(None, "chat", 56, CORAL, at=(MID, FULL - 52)),
                 label(f"interactionsAmountLabel_{i}", font=BOLD, font_size=DISPLAY, size=(FULL - 24, 68), at=(MID, FULL - 124)),
                 label(None, "messages", font_size=SMALL, color=INK_SOFT, size=(FULL - 24, 36), at=(MID, FULL - 178)),
                 menu(None, button(f"buyButton_{i}", "packageClicked", None,
                                   label(f"priceLabel_{i}", font=BOLD, font_size=BODY, color=WHITE, size=(FULL - 32, 48),
                                         at=(MID, MID + 3)),
                                   size=(260, 88), at=(MID, 64))),
                 color=BLUSH, size=(300, 320), at=(x, MID))


layout("AIInteractionsOfferPopup", node("rootNode", package(0, MID - 162), package(1, MID + 162), size=(640, 340)))

layout("AITextingInteractionsBubble", node(
    "rootNode",
    sprite("bottomShadow", color=CREAM, size=(FULL + 32, 24), at=(MID, 24), anchor="top"),
    panel(None, color=WHITE, radius=36, outline=0),
    disc(None, 88, icon(None, "chat", 48, WHITE), color=CORAL, at=(MID, FULL - 60)),
    heading(None, "Out of messages", font_size=LARGE, size=(FULL - 2 * MARGIN, 48), at=(MID, FULL - 140)),
    label("bubbleDescription", "[NPCShortName] would love to keep talking. Get more messages to go on.", color=INK_SOFT,
          size=(FULL - 3 * MARGIN, 84), at=(MID, FULL - 216), visible=False),
    node("offerNode", size=(640, 340), at=(MID, 24), anchor="bottom"),
    size=(SCREEN_WIDTH - 32, 640)))


# How to answer

def dim():
    return sprite(None, color=BLACK, opacity=190, size=(FULL, FULL * 2))


# The middle of the pointers' words, above the button that they speak of: it sits at the bottom left, just above the
# answer area.
POINTER_CAPTION = 545


layout("AICharactersAnswerTypeMenu", node(
    "rootNode", dim(),
    node("screen_0",
         popup_frame(None,
                     disc(None, 160, icon(None, "chat", 88), at=(MID, FULL - 120)),
                     heading(None, "How do you like to answer?", size=(FULL - 2 * MARGIN, 56), at=(MID, FULL - 250)),
                     body_text(None, "Write whatever you like, or pick one of two answers that we suggest.", height=100,
                               at=(MID, FULL - 350)),
                     menu(None, button("typingButton", "typingButtonClicked", "I'll type", at=(MID, 220)),
                          secondary_button("choicesButton", "choicesButtonClicked", "Suggest answers", at=(MID, 100))),
                     height=720, at=(MID, MID))),
    node("screen_1",
         tutorial_caption("You can change it any time", "Switch how you answer, or tell them about yourself, here.",
                          POINTER_CAPTION, height=210),
         sprite("selectedCircle", RING), visible=False)))

layout("AICharactersConversationSteerReminder", node(
    "rootNode", dim(),
    tutorial_caption("Say it your way", "Tap here to write your own answers, or to tell them more about you.",
                     POINTER_CAPTION, height=210),
    sprite("selectedCircle", RING)))


# The player's profile for the characters

ROW = (POPUP_WIDTH - 2 * MARGIN, 150)


def toggle(name, on):
    knob_x = 76 if on else 28
    image = picture(f"ai_toggle_{'on' if on else 'off'}.webp",
                    Drawing(104, 56, rect(0, 0, 104, 56, CORAL if on else TEAL, 28), circle(knob_x, 28, 22, WHITE)))
    return sprite(name, image)


def input_row():
    return node("inputBox",
                label("inputTitle", font=BOLD, font_size=SMALL, color=INK_SOFT, align="left", size=(FULL, 36),
                      at=(0, FULL - 18), anchor="left"),
                menu("inputMenu",
                     image_button("inputSprites", None, field_picture("ai_profile_field", BLUSH, CREAM_LINE, ROW[0], 92),
                                  sprite(None, "btn_plus.webp", tag=10, at=(FULL - 42, MID)),
                                  size=(ROW[0], 92), at=(MID, 46))),
                field("inputSelectedSprite", WHITE, CORAL, ROW[0], 92, at=(MID, 46), visible=False),
                label("inputLabel", color=INK, align="left", size=(ROW[0] - 120, 60), at=(28, 46), anchor="left"),
                size=ROW, at=(MID, 0))


layout("AICharactersPlayerProfileMenu", node(
    "rootNode",
    popup_frame("touchAreaNode",
                body_text(None, "The characters use this to get to know you.", height=44, at=(MID, FULL - 140)),
                clip("clippingNode", scrollable("scrollableLayer", input_row(), size=FILL), size=(FULL - 2 * MARGIN, 560),
                     at=(MID, FULL - 180), anchor="top"),
                label("responseTypeChoicesLabel", "Pick answers", font=BOLD, align="right", size=(230, 48),
                      at=(MID - 72, 236), anchor="right"),
                menu(None, touch_area("responseTypeToggle", "responseTypeToggleClicked",
                                      toggle("responseTypeChoicesToggle", False), toggle("responseTypeTypingToggle", True),
                                      size=(104, 56), at=(MID, 236))),
                label("responseTypeTypingLabel", "Type my own", font=BOLD, align="left", size=(230, 48),
                      at=(MID + 72, 236), anchor="left"),
                menu(None, secondary_button("cancelButton", "cancelClicked", "Cancel", size=(296, 96), at=(MID - 156, 110)),
                     button("saveButton", "saveClicked", "Save", size=(296, 96), at=(MID + 156, 110))),
                title="About you", height=1040, at=(MID, MID))))

translations("es", {"texts": {
    "Write a message": "Escribe un mensaje",
    "messages": "mensajes",
    "Out of messages": "Sin mensajes",
    "[NPCShortName] would love to keep talking. Get more messages to go on.":
        "A [NPCShortName] le encantaría seguir hablando. Consigue más mensajes para continuar.",
    "How do you like to answer?": "¿Cómo prefieres responder?",
    "Write whatever you like, or pick one of two answers that we suggest.":
        "Escribe lo que quieras, o elige una de las dos respuestas que te sugerimos.",
    "I'll type": "Escribiré yo",
    "Suggest answers": "Sugiéreme respuestas",
    "You can change it any time": "Puedes cambiarlo cuando quieras",
    "Switch how you answer, or tell them about yourself, here.":
        "Aquí cambias cómo respondes, o les cuentas cosas sobre ti.",
    "Say it your way": "Dilo a tu manera",
    "Tap here to write your own answers, or to tell them more about you.":
        "Toca aquí para escribir tus propias respuestas, o para contarles más sobre ti.",
    "The characters use this to get to know you.": "Los personajes lo usan para conocerte.",
    "Pick answers": "Elegir respuestas",
    "Type my own": "Escribir las mías",
    "Cancel": "Cancelar",
    "Save": "Guardar",
    "About you": "Sobre ti",
}})
