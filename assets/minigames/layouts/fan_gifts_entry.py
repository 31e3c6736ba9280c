"""The fan gifts' banner in the mini-games tab, and the enter screen whose halves open like blinds onto the game."""
from assets.kit import *

HEART = 180
CUPID_FEET = 30  # above the banner's bottom edge


def play_button(width=300, **keys):
    pay = node("payNode", label(None, "PLAY", font=BOLD, font_size=LARGE, color=WHITE, size=(120, 56), at=(MID - 60, MID + 3)),
               price_row(None, "priceLabel", "20", color=WHITE, at=(MID + 70, MID + 3)), size=FILL, visible=False)
    return button("playButtonHolder", "playButtonClicked", None,
                  label("playLabel", "PLAY FOR FREE", font=BOLD, font_size=LARGE, color=WHITE, size=(width - 40, 60),
                        at=(MID, MID + 3)), pay, size=(width, 96), **keys)


def timer(at):
    return node("timerNode", icon(None, "clock", 34, LILAC, at=(20, MID)),
                label("timerLabel", "00:59:59", font=BOLD, font_size=SMALL, color=WHITE, align="left", size=(160, 40),
                      at=(44, MID), anchor="left"),
                size=(210, 44), at=at, visible=False)


def banner(name, height, big):
    art = picture(f"fan_gifts_banner_{'big' if big else 'small'}.webp", Drawing(
        686, height, rect(0, 0, 686, height, linear("#7A2A5E", PLUM_RAISED, to=(1, 1)), RADIUS),
        [group(rect(-30, -42, 60, 84, "#A23A78", 10), glyph("heart", 0, 0, 28, GOLD, opacity=0.8), at=(x, y), rotate=angle)
         for x, y, angle in ((500, 80, -12), (580, 120, 8), (630, 60, 18))]))
    locked = picture(f"fan_gifts_banner_locked_{'big' if big else 'small'}.webp", Drawing(
        686, height, rect(0, 0, 686, height, linear("#4A3566", PLUM_RAISED, to=(1, 1)), RADIUS)))
    heart_art = picture("fan_gifts_heart.webp", Drawing(HEART, HEART, love_heart(HEART / 2, HEART / 2, HEART)))
    heart_mask = picture("fan_gifts_heart_mask.webp", Drawing(HEART, HEART, glyph("heart", HEART / 2, HEART / 2, HEART)))
    heart_fill = picture("fan_gifts_heart_fill.webp", Drawing(HEART, HEART, rect(0, 0, HEART, HEART, linear(PEACH, CORAL))))
    title_y = height - 66
    layout(name,
           node("rootNode",
                shadow(), sprite("fgEnterBackground", art), sprite("fgEnterBackgroundLocked", locked, visible=False),
                sprite("gameOfLove", "logo_placeholder.webp", at=(MARGIN + 170, title_y - 20), scale=0.9 if big else 0.75),
                node("gameOfLoveLockedPosition", size=1, at=(MID, title_y - 20)),
                # Cupid stands whole on the banner's foot, beside its buttons.
                sprite(None, "fan_gifts_cupid.webp", at=(FULL - 130, CUPID_FEET), anchor="bottom",
                       scale=0.56 if big else 0.45),
                node("unlockedNode",
                     body_text(None, "Open one card a level and keep what it holds. Mind the heartbreak!" if big
                               else "Open a card, win a prize!", color=LILAC, align="left",
                               size=(400, 110 if big else 60), at=(MARGIN, height - (200 if big else 175)), anchor="left"),
                     # A few of the prizes that the cards hold, between the words and the buttons.
                     [sprite(None, picture_name, at=(MARGIN + 56 + index * 104, 290 if big else 250), rotation=angle)
                      for index, (picture_name, angle) in enumerate((("reward_gem.webp", -8),
                                                                     ("reward_free_outfit_new.webp", 4),
                                                                     ("reward_free_image_new.webp", -4)))],
                     menu(None, play_button(at=(MARGIN + 150, 84))),
                     timer((MARGIN + 150, 84 + 78)),
                     image_button("walletBtn", "walletClicked", "wallet_btm_small.webp", size=96,
                                  selected="wallet_btm_small_selected.webp", at=(MARGIN + 300 + 40 + 48, 84)),
                     size=FILL),
                node("comingSoonNode",
                     node("progressNode", sprite("heartSprite", heart_art, opacity=70),
                          sprite("heartMask", heart_mask, visible=False),
                          sprite("fillNode", heart_fill, at=(MID, 0), anchor="top"),
                          size=HEART, at=(MARGIN + 110, 150)),
                     label("lovePointsLabel", "0/100", font=BOLD, font_size=LARGE, color=WHITE, size=(200, 50),
                           at=(MARGIN + 110, 150)),
                     node(None, panel(None, color=WHITE, radius=30),
                          label("cupidSpeechLabel", "", font=BOLD, font_size=SMALL, size=(300, 110)),
                          size=(340, 140), at=(MID, height - 230)),
                     # Beside the heart that it explains, clear of Cupid's legs.
                     label(None, "Earn love points on dates to unlock!", color=LILAC, font_size=SMALL, size=(240, 150),
                           at=(MARGIN + 110 + HEART / 2 + 10 + 120, 130)),
                     size=FILL, visible=False),
                icon_button("fanGiftsInfoButton", "infoClicked", "info", side=68, at=(FULL - 58, height - 58)),
                size=(686, height), at=(MID, FULL), anchor="top"))


banner("FanGiftsEnterNewBig", 640, True)
banner("FanGiftsEnterNewSmall", 520, False)

CURTAIN = picture("fan_gifts_curtain.webp", Drawing(16, 256, rect(0, 0, 16, 256, linear("#8A1F4A", "#4A1030"))))
# The folds of the curtain, wider and higher than a half of any screen, with hearts sewn on.
FOLDS = picture("fan_gifts_curtain_folds.webp", Drawing(
    1000, 900, [rect(x, 0, 125, 900, linear((NIGHT, 0), (NIGHT, 0.3), (NIGHT, 0), to=(1, 0))) for x in range(0, 1000, 125)],
    [glyph("heart", x, y, 30, GOLD, opacity=0.35) for x, y in ((180, 140), (820, 210), (300, 620), (700, 700),
                                                                (120, 460), (880, 520))],
    sparkles((250, 300, 34), (760, 420, 28), (520, 120, 24), color=GOLD)))


def card(stem, x, y, angle):
    return sprite(None, f"card_{stem}_back.webp", at=(x, y), rotation=angle, scale=0.85)
layout("FanGiftsEnter",
       node("rootNode",
            node("topNode",
                 nine_slice(None, CURTAIN, margins=(0.25, 0.01, 0.25, 0.01)),
                 sprite(None, FOLDS, at=(MID, 0), anchor="bottom"),
                 sprite(None, "logo_placeholder.webp", at=(MID, 420)),
                 node("topContent",
                      icon_button("infoButton", "infoClicked", "info", side=68, at=(MID + 280, 420)),
                      heading(None, "Your fans sent gifts!", color=WHITE, size=(620, 64), at=(MID, 170)),
                      body_text(None, "Open a card on every level and keep what it holds. A heartbreak ends the game!",
                                color=LILAC, size=(620, 110), at=(MID, 80)),
                      size=(FULL, 300), at=(MID, 0), anchor="bottom"),
                 sprite("topBorder", picture("fan_gifts_border.webp", Drawing(16, 24, rect(0, 0, 16, 24, GOLD))),
                        size=(FULL, 24), at=(MID, 0)),
                 sprite("topLine", picture("fan_gifts_line.webp", Drawing(16, 8, rect(0, 0, 16, 8, GOLD))), size=(FULL, 8),
                        at=(MID, 0), visible=False),
                 size=(FULL, share(0.5)), at=(MID, FULL), anchor="top"),
            node("bottomNode",
                 nine_slice(None, CURTAIN, margins=(0.25, 0.01, 0.25, 0.01)),
                 sprite(None, FOLDS, at=(MID, FULL), anchor="top", flipY=True),
                 card("basic", MID - 230, 330, -14), card("special", MID + 230, 340, 12), card("mega", MID + 150, 250, 24),
                 node("tricksterNode", sprite(None, "fan_gifts_cupid.webp", at=(MID, 60), anchor="bottom", scale=0.78),
                      size=FILL),
                 sprite("bottomBorder", "fan_gifts_border.webp", size=(FULL, 24), at=(MID, FULL)),
                 sprite("bottomLine", "fan_gifts_line.webp", size=(FULL, 8), at=(MID, FULL), visible=False),
                 size=(FULL, share(0.5)), at=(MID, 0), anchor="bottom"),
            menu(None, play_button(400, at=(MID, MID - 80))),
            timer((MID, MID - 160)),
            size=(1000, 1642)))
