"""The player's profile: the classic page above the footer and the panel that slides in from the right."""
from assets.kit import *

TILE = (210, 180)
ROW = (470, 96)
PANEL_WIDTH = 560


def tile_drawing(glyph_name, color, pressed=False, disabled=False):
    width, height = TILE
    ground = darker(PLUM_RAISED, 0.1) if pressed else PLUM_RAISED
    ink = DISABLED if disabled else color
    return Drawing(width, height, rect(0, 0, width, height, ground, RADIUS),
                   circle(width / 2, 66, 46, darker(ink, 0.35) if disabled else ink),
                   glyph(glyph_name, width / 2, 66, 48, WHITE))


def tile_pictures(stem, glyph_name, color):
    return {"normal": picture(f"{stem}.webp", tile_drawing(glyph_name, color)),
            "selected": picture(f"{stem}_selected.webp", tile_drawing(glyph_name, color, pressed=True)),
            "disabled": picture(f"{stem}_disabled.webp", tile_drawing(glyph_name, color, disabled=True))}


def tile(name, selector, stem, glyph_name, color, text, *children, column, row):
    pictures = tile_pictures(stem, glyph_name, color)
    caption = label(None, text, font=BOLD, font_size=SMALL, color=WHITE, size=(TILE[0] - 16, 44), at=(MID, 30))
    at = (MID + (column - 1) * (TILE[0] + GAP), FULL - TILE[1] / 2 - row * (TILE[1] + GAP))
    return image_button(name, selector, pictures.pop("normal"), caption, *children, **pictures, size=TILE, at=at)


def badge_dot(name):
    return sprite(name, news_dot(), at=(FULL - 24, FULL - 24), visible=False)


CLASSIC_BUTTONS = 2 * TILE[1] + GAP


def buttons_ground():
    """Night under the buttons, fading in above them, so that the model's legs do not show between them."""
    fade = picture("pc_profile_buttons_fade.webp", Drawing(16, 96, rect(0, 0, 16, 96, linear((NIGHT, 0), NIGHT))))
    # Night reaches up to the bottom of the name's pill, so that nothing of the outfit shows in the strip below it.
    height = CLASSIC_BUTTONS + 2 * MARGIN + 48
    return node(None, sprite(None, color=NIGHT, size=(FULL, height), at=(MID, 0), anchor="bottom"),
                nine_slice(None, fade, size=(FULL, 96), at=(MID, height), anchor="bottom"), size=(FULL, height + 96),
                at=(MID, 0), anchor="bottom")


def classic():
    tiles = menu("btnMenu",
                 tile(None, "viewProfileClicked", "pc_profile_icon_profile", "person", CORAL, "My profile",
                      column=0, row=0),
                 tile(None, "lookBookClicked", "pc_profile_icon_look_book", "shirt", VIOLET, "Look book",
                      column=1, row=0),
                 tile(None, "achievementsClicked", "pc_profile_icon_achievements", "star", GOLD, "Achievements",
                      badge_dot("achievementsBtnNotificator"), column=2, row=0),
                 tile("traitsBtn", "traitsClicked", "pc_profile_icon_traits", "sparkle", TEAL, "Traits",
                      badge_dot("traitsBtnNotificator"), column=0, row=1),
                 tile("settingsBtn", "settingsClicked", "pc_profile_icon_settings", "gear", SKY, "Settings",
                      column=1, row=1),
                 tile("walletBtn", "walletClicked", "pc_profile_icon_wallet", "gift", PEACH, "Wallet",
                      column=2, row=1),
                 at=(0, 0), anchor="bottom_left")
    content = node("scrollableNodes",
                   node("minHeight", size=(FULL, CLASSIC_BUTTONS + 2 * MARGIN), at=(MID, FULL), anchor="top"),
                   node(None, tiles, size=(FULL, CLASSIC_BUTTONS), at=(MID, FULL - MARGIN), anchor="top"),
                   size=(FULL, CLASSIC_BUTTONS + 2 * MARGIN), at=(0, FULL), anchor="top_left")
    name = node("menuNode",
                panel(None, label("nameLabel", "Your name", font=BOLD, font_size=HEADING, color=INK,
                                  size=(FULL - 40, 64)),
                      color=CREAM, radius=40, size=(480, 84)),
                size=(FULL, 100), at=(MID, CLASSIC_BUTTONS + 2 * MARGIN + 40), anchor="bottom")
    return node("rootNode",
                backdrop(None),
                sprite(None, picture("pc_profile_glow.webp",
                                     Drawing(600, 600, circle(300, 300, 300, radial((VIOLET, 0.45), (VIOLET, 0))))),
                       at=(MID, share(0.62))),
                node("modelNode", size=(FULL, share(1) - CLASSIC_BUTTONS - 140 - HEADER_HEIGHT),
                     at=(MID, CLASSIC_BUTTONS + 2 * MARGIN + 40), anchor="bottom"),
                buttons_ground(),
                name,
                node("profileNode", content, size=(FULL, CLASSIC_BUTTONS + 2 * MARGIN), at=(MID, 0), anchor="bottom"),
                header_band())


def row_drawing(color, pressed=False, disabled=False):
    width, height = ROW
    ground = darker(CREAM, 0.06) if pressed else CREAM
    icon = DISABLED if disabled else color
    return Drawing(width, height, rect(0, 0, width, height, ground, height / 2),
                   circle(height / 2, height / 2, 34, icon))


def row(index, selector, glyph_name, color, text, *children, stem=None):
    stem = stem or f"pc_profile_row_{index}"
    normal = picture(f"{stem}.webp", row_drawing(color))
    selected = picture(f"{stem}_selected.webp", row_drawing(color, pressed=True))
    disabled = picture(f"{stem}_disabled.webp", row_drawing(color, disabled=True))
    return image_button(f"button_{index}", selector, normal,
                        sprite(None, glyph_picture(glyph_name, 40), at=(ROW[1] / 2, MID)),
                        label(f"label_{index}", text, font=BOLD, font_size=BODY, color=INK, align="left",
                              size=(ROW[0] - ROW[1] - 40, 56), at=(ROW[1] + 8, MID), anchor="left"),
                        *children, selected=selected, disabled=disabled, size=ROW, at=(MID, FULL - index * 110),
                        anchor="top")


def side_badge(name):
    return sprite(name, news_dot(), at=(FULL - 40, MID), visible=False)


def side():
    buttons = menu("btnMenu",
                   row(0, "viewProfileClicked", "person", CORAL, "My profile"),
                   row(1, "lookBookClicked", "shirt", VIOLET, "Look book"),
                   row(2, "achievementsClicked", "star", GOLD, "Achievements", side_badge("achievementsBtnNotificator")),
                   row(3, "walletClicked", "gift", PEACH, "Wallet", stem="pc_profile_wallet_btn"),
                   row(4, "assignmentsClicked", "calendar", GREEN, "Daily tasks",
                       side_badge("assignmentsBtnNotificator")),
                   row(5, "traitsClicked", "sparkle", TEAL, "Traits", side_badge("traitsBtnNotificator")),
                   size=(ROW[0], 6 * ROW[1] + 5 * 14), at=(MID, FULL - 420), anchor="top")
    settings = menu(None, icon_button("settingsButton", "settingsClicked", "gear", side=96),
                    size=96, at=(FULL - 80, 80))
    avatar = node(None, disc(None, 264, color=CORAL), node("avatarHolder", size=240), size=264,
                  at=(MID, FULL - 180))
    panel_node = panel("touchAreaNode",
                       avatar,
                       label("nameLabel", "Your name", font=BOLD, font_size=HEADING, color=WHITE,
                             size=(PANEL_WIDTH - 2 * MARGIN, 64), at=(MID, FULL - 360)),
                       buttons, settings,
                       color=PLUM_RAISED, radius=POPUP_RADIUS, size=(PANEL_WIDTH, 1240), at=(FULL, MID),
                       anchor="right")
    return node("rootNode", panel_node)


layout("PlayerProfileMenu", classic())
layout("PlayerProfileMenuSide", side())
