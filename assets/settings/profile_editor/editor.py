"""The player's profile card in its editor: the front with its edit controls, the back as others see it."""
from assets.kit import *
from assets.matching.art.cards import CARD_BORDER, CARD_RADIUS, PLAIN_HINT, PLAIN_SCRIM, card_face

CARD_WIDTH = POPUP_WIDTH
BUTTON_ROW = 136  # Below the card: edit, or cancel and save.
TRAY_MARGIN = 24  # Of the tray under the buttons, below them and under the card's foot.
BAND = 280
AVATAR = 200
LEFT = 44
PLUS = 60
PLUS_TAG = 10
SLOT = (190, 170)

# The editor sits between the header and the window's foot.
EDITOR_HEIGHT = FULL - 2 * HEADER_HEIGHT - 2 * GAP
CARD_HEIGHT = FULL - BUTTON_ROW


def plus_picture(name, face):
    return picture(name, Drawing(PLUS, PLUS, circle(30, 30, 30, WHITE), circle(30, 30, 25, face),
                                 glyph("plus", 30, 30, 30, WHITE)))


PLUS_PICTURE = plus_picture("btn_plus.webp", CORAL)
plus_picture("btn_plus_selected.webp", darker(CORAL, 0.15))


def plus(at):
    return sprite(None, PLUS_PICTURE, at=at, tag=PLUS_TAG)


def edit_menu(name, selector, size, at, plus_at, *children, anchor="center", tag=None):
    """A press anywhere on the area edits what lies under it; its plus darkens while pressed. The size is in points:
    the menu and the area inside it both take it."""
    return menu(name, touch_area(None, selector, *children, plus(plus_at), size=size, tag=tag), size=size, at=at,
                anchor=anchor)


def caption(text, y):
    return label(None, text, font=BOLD, font_size=SMALL, color=CORAL, align="left", anchor="left",
                 size=(400, 40), at=(LEFT, y))


band = picture("profile_details_band.webp", Drawing(
    CARD_WIDTH, BAND,
    path(f"M0 {BAND}V{CARD_RADIUS}Q0 0 {CARD_RADIUS} 0H{CARD_WIDTH - CARD_RADIUS}Q{CARD_WIDTH} 0 {CARD_WIDTH} "
         f"{CARD_RADIUS}V{BAND - 70}Q{CARD_WIDTH / 2} {BAND + 40} 0 {BAND - 70}Z",
         linear(PEACH, CORAL, VIOLET, to=(1, 1))),
    sparkles((600, 60, 40), (560, 34, 18), (80, 210, 26), color=WHITE)))

avatar_ground = picture("profile_details_avatar_empty.webp", Drawing(
    AVATAR, AVATAR, circle(118, 118, 118, BLUSH), circle(118, 92, 44, CREAM_LINE),
    path("M40 206Q118 110 196 206Q118 250 40 206Z", CREAM_LINE)))
# Cuts the look book's 480-point portrait to the avatar's circle.
FLIP_GROUND = picture("player_card_flip_ground.webp", Drawing(184, 56, rect(1, 1, 182, 54, PLUM, 27, fill_opacity=0.6)))
picture("npc_profile_avatar_mask_inverted.webp", Drawing(480, 480, circle(240, 240, 239.5, WHITE)))
picture("profile_card_back_trait_choose_premium.webp", Drawing(
    128, 128, circle(64, 64, 62, BLUSH, stroke=CREAM_LINE, stroke_width=4, stroke_dasharray="10 8"),
    glyph("sparkle", 64, 64, 52, INK_SOFT)))
hint_ground_selected = picture("profile_card_read_more_selected.webp", Drawing(
    184, 56, rect(1, 1, 182, 54, WHITE, 27, fill_opacity=0.34, stroke=WHITE, stroke_opacity=0.8, stroke_width=2)))
flip = button_pictures((220, 76), VIOLET, stem="profile_details_flip")
TOP = {"anchor": "top"}

# The name and the quote hang from the band, the sign and the flip stand on the foot, and the traits keep the
# middle between them.
AVATAR_Y = FULL - 30 - AVATAR / 2
NAME_Y = FULL - BAND + 12
QUOTE_Y = NAME_Y - 84
QUOTE_HEIGHT = 120
SIGN_Y = 70
TRAITS_Y = (QUOTE_Y - QUOTE_HEIGHT + SIGN_Y + 90) / 2 + 80


def trait_x(i):
    """The middle of a trait's column, in the card's padding: a third of the width inside it."""
    return LEFT + (CARD_WIDTH - 2 * LEFT) * (1 / 6 + i / 3)


def trait_slot(i):
    return node(None, sprite(f"traitImage_{i}", "profile_card_back_trait_choose_premium.webp", at=(MID, FULL - 56),
                       scale=0.85),
                label(f"label_{i}", "Your trait", font=BOLD, font_size=SMALL, color=INK, size=(FULL, 40), at=(MID, 20)),
                size=SLOT, at=(trait_x(i), TRAITS_Y), **TOP)


def zodiac_row(suffix, ground=None):
    return node(None, ground,
                node(f"zodiacEmptyNode{suffix}", icon(None, "moon", 40, INK_SOFT, at=(32, MID)),
                     label(None, "Add your sign", font=BOLD, font_size=SMALL, color=INK_SOFT, align="left",
                           anchor="left", size=(220, 40), at=(68, MID))),
                node(f"zodiacSelectedNode{suffix}", sprite(f"zodiacSprite{suffix}", at=(32, MID)),
                     label(f"zodiacName{suffix}", font=BOLD, font_size=SMALL, color=INK, align="left", anchor="left",
                           size=(220, 40), at=(68, MID)), visible=False),
                size=(300, 64), at=(0, 0), anchor="bottom_left")


def edit_overlay():
    # Each plus rides on its trait's top right, so that the last one stays inside the card's padding.
    slots = [edit_menu(f"editTraitMenu_{i}", "editTrait", SLOT, (trait_x(i), TRAITS_Y), (MID + 50, FULL - 30), tag=i,
                       anchor="top") for i in range(3)]
    return node("editOverlay",
                edit_menu("editAvatarMenu", "editAvatar", AVATAR, (MID, AVATAR_Y), (FULL - 26, 26)),
                panel(None, color=BLUSH, radius=RADIUS, size=(FULL - 2 * LEFT, 72), at=(MID, NAME_Y), **TOP),
                menu(None, icon_button("randomizeButton", "randomizeName", "dice", side=64, ground=VIOLET),
                     size=64, at=(FULL - LEFT - 40, NAME_Y - 36)),
                edit_menu("editQuoteMenu", "editQuote", (CARD_WIDTH - 2 * LEFT + 20, QUOTE_HEIGHT + 16), (MID, QUOTE_Y + 8),
                          (FULL - 30, MID),
                          panel(None, color=CORAL, radius=RADIUS, outline=3, opacity=120, size=(FULL, FULL)),
                          anchor="top"),
                slots,
                edit_menu("editZodiacMenu", "editZodiac", (320, 72), (LEFT - 10, SIGN_Y), (FULL - 24, MID),
                          zodiac_row("Edit", panel(None, color=BLUSH, radius=RADIUS, size=(FULL + 16, FULL))),
                          anchor="left"),
                visible=False)


layout("PlayerDetails", node(
    "rootNode", shadow(opacity=150), panel(None, color=CREAM, radius=CARD_RADIUS),
    sprite(None, band, at=(MID, FULL), **TOP),
    node(None, disc(None, AVATAR + 16, color=WHITE),
         node("avatarPlaceholder", sprite(None, avatar_ground, at=(MID, MID)), size=AVATAR), size=AVATAR + 16,
         at=(MID, AVATAR_Y)),
    icon("quotationSprite", "quote", 48, at=(LEFT + 24, QUOTE_Y - 26)),
    label("favoriteQuoteLabel", font=ITALIC, font_size=28, color=INK_SOFT, align="left", valign="top",
          anchor="top_left", size=(FULL - 2 * LEFT - 130, QUOTE_HEIGHT - 12), at=(LEFT + 64, QUOTE_Y - 4)),
    caption("MY TRAITS", TRAITS_Y + 24),
    [trait_slot(i) for i in range(3)],
    caption("MY SIGN", SIGN_Y + 60),
    node(None, zodiac_row(""), size=(300, 64), at=(LEFT, SIGN_Y), anchor="left"),
    menu(None, image_button("readMoreButton", None, flip["normal"],
                            icon(None, "refresh", 32, at=(44, MID + 3)),
                            label(None, "Flip", font=BOLD, font_size=SMALL, color=WHITE, size=(120, 44),
                                  at=(MID + 22, MID + 3)),
                            selected=flip["selected"], disabled=flip["disabled"], size=flip["size"]),
         size=flip["size"], at=(FULL - LEFT, SIGN_Y), anchor="right"),
    edit_overlay(),
    heading("nameLabel", "Your name", color=INK, size=(FULL - 2 * LEFT - 120, 64), at=(MID, NAME_Y - 36)),
    size=(CARD_WIDTH, FULL)))

layout("PlayerInfo", card_face(
    "NPCNode_0",
    clip(None, sprite("characterProfilePicture_0", "profile_card_mask.webp", at=(MID, MID)),
         size=(FULL - 2 * CARD_BORDER + 8, FULL - 2 * CARD_BORDER + 8), at=(MID, MID)),
    sprite(None, PLAIN_SCRIM, at=(MID, CARD_BORDER - 1), anchor="bottom"),
    label("characterName_0", "Your name", font=BOLD, font_size=DISPLAY, color=WHITE, align="left", anchor="left",
          size=(FULL - 2 * LEFT, 76), at=(LEFT, 250)),
    label("characterDescription_0", color="#F1E6FA", font=ITALIC, align="left", valign="top", anchor="top_left",
          size=(FULL - 2 * LEFT, 110), at=(LEFT, 196)),
    menu("readMoreMenu_0", touch_area("readMoreTouchArea_0", None,
                                       # The button sits on the sky of the picture, where the card's own light
                                       # ground would not show: a darker one under it keeps its words readable.
                                       sprite(None, FLIP_GROUND, at=(MID, MID)),
                                       sprite("readMoreBackground_0", PLAIN_HINT, at=(MID, MID)),
                                       icon(None, "refresh", 28, at=(30, MID)),
                                       label(None, "Flip back", font=BOLD, font_size=SMALL, color=WHITE,
                                             size=(124, 44), at=(MID + 22, MID)),
                                       size=(184, 56)),
         size=(184, 56), at=(FULL - LEFT, FULL - 60), anchor="right"),
    size=(CARD_WIDTH, FULL)))

layout("PlayerProfileEdit", node(
    "rootNode",
    # The card stands on a tray that holds its buttons, so that the tiles of the screen below do not show through
    # between the two.
    panel("tray", color=NIGHT, radius=CARD_RADIUS, size=(CARD_WIDTH, BUTTON_ROW + 2 * TRAY_MARGIN), at=(MID, -TRAY_MARGIN),
          anchor="bottom"),
    node("detailsPlaceholder", size=(CARD_WIDTH, CARD_HEIGHT), at=(MID, FULL), **TOP),
    node("infoPlaceholder", size=(CARD_WIDTH, CARD_HEIGHT), at=(MID, FULL), **TOP),
    node("previewMode", button(None, "edit", "Edit profile", size=(440, 96), at=(MID, 48))),
    node("editMode", secondary_button(None, "cancel", "Cancel", size=(300, 96), at=(MID - 166, 48)),
         button(None, "save", "Save", size=(300, 96), at=(MID + 166, 48))),
    size=(CARD_WIDTH, EDITOR_HEIGHT)))
