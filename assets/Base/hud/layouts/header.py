"""The header's buttons and gem balance, and the titles that it can show between them."""
from assets.kit import *

ROW = FULL - HEADER_ROW
BUTTON = 84

for file_name, text in {"title_achievements": "Achievements", "109_title_dream_date": "Dream Date",
                        "title_real_deal": "The Real Deal", "title_wallet": "Wallet", "title_games": "Games",
                        "title_settings": "Settings", "title_traits": "Traits"}.items():
    title_picture(file_name + ".webp", text)

translations("es", {"texts": {"Dream Date": "Cita de ensueño"}})


def corner_menu(name, item):
    """It is as large as its button, so that it grows and shrinks about the button's middle."""
    return menu(name, item, size=BUTTON, at=(MARGIN + BUTTON / 2, ROW))


def profile_button():
    def portrait(name, ground):
        middle = BUTTON / 2
        return picture(name, Drawing(BUTTON, BUTTON, circle(middle, middle, middle, linear(GOLD, CORAL, to=(1, 1))),
                                     circle(middle, middle, middle - 4, PLUM),
                                     clipped(circle(middle, middle, middle - 7, WHITE),
                                             rect(0, 0, BUTTON, BUTTON, ground),
                                             circle(middle, 35, 13, CREAM), ellipse(middle, 75, 26, 23, CREAM))))

    return image_button("playerProfileButton", "playerProfileClicked",
                        portrait("header_profile.webp", linear(VIOLET, darker(VIOLET, 0.25))),
                        sprite("playerProfileNotificator", news_dot(), at=(FULL - 10, FULL - 10)),
                        selected=portrait("header_profile_selected.webp", darker(VIOLET, 0.35)), size=BUTTON)


def gem_balance():
    def plus(name, fill):
        return picture(name, Drawing(48, 48, circle(24, 24, 23.5, fill), glyph("plus", 24, 24, 28)))

    video_badge = node("videoNotificationIcon", disc(None, 34, color=GOLD),
                       icon(None, "play", 18, INK, at=(MID + 1, MID)), size=34, at=(FULL - 6, FULL - 4))
    return node("gemsNode",
                panel(None, color=PLUM_RAISED, radius=30),
                panel(None, color=PLUM_LINE, radius=30, outline=2),
                gem_icon("gemIcon", 42, at=(34, MID)),
                label("gems_label", font=BOLD, color=WHITE, size=(76, 48), at=(93, MID + 1)),
                sprite(None, plus("header_plus.webp", linear(lighter(TEAL, 0.15), TEAL)), at=(FULL - 32, MID)),
                touch_area("gemsButton", "resourceClicked", size=(FULL + 24, FULL + 32)),
                video_badge, size=(188, 64), at=(FULL - MARGIN, ROW), anchor="right")


layout("HudHeader",
       node("centerRootNode", size=(FULL, HEADER_HEIGHT), at=(MID, FULL), anchor="top"),
       node("rootNode",
            node("firstPurchaseActionButtonPlaceholder", size=BUTTON, at=(MARGIN + BUTTON * 1.5 + 12, ROW)),
            node("engagementCampaignsProgressIconPlaceholder", size=(150, BUTTON), at=(FULL - MARGIN, ROW),
                 anchor="right"),
            gem_balance(),
            corner_menu("playerProfileMenu", profile_button()),
            corner_menu("backMenu", icon_button("backButton", "exitButtonClicked", "left", side=BUTTON)),
            corner_menu("exitMenu", icon_button("exitButton", "exitButtonClicked", "close", side=BUTTON)),
            size=(FULL, HEADER_HEIGHT), at=(MID, FULL), anchor="top"))

layout("SpriteTitleHeader",
       header_band("rootNode", node("titleSpriteParent", size=(320, 72), at=(MID, ROW)), anchor="top"))
