"""The fan gifts' wallet, rules, tutorial and reward popup."""
from assets.kit import *
from assets.minigames.art.pictures import FAN_CARD

ROW = 150

layout("FanGiftsWalletMenu",
       node("rootNode",
            backdrop(None, top="#3B1C57", bottom=NIGHT),
            node("scrollableHolder", node("rewardsNode", size=(FULL, 100), at=(MID, FULL), anchor="top"),
                 size=FILL),
            sprite("footerOverlay", color=NIGHT, opacity=160, size=(FULL, 90), at=(MID, 0), anchor="bottom")))


def wallet_row(name, fragments):
    height = ROW + (56 if fragments else 0)
    return layout(name, node("cell",
                             panel(None, color=PLUM_RAISED, radius=RADIUS),
                             sprite("icon", "reward_gem.webp", at=(MARGIN + 50, height - 75), scale=0.8),
                             label("titleLabel", "", font=BOLD, font_size=BODY, color=WHITE, align="left",
                                   size=(380, 44), at=(MARGIN + 116, height - 52), anchor="left"),
                             label("descriptionLabel", "", font_size=SMALL, color=LILAC, align="left",
                                   size=(380, 64), at=(MARGIN + 116, height - 104), anchor="left"),
                             badge(None, "", "countLabel", color=TEAL, size=(100, 52), at=(FULL - 80, height - 75)),
                             [sprite(f"ticket_{slot}", "wallet_fragment_empty.webp", at=(MARGIN + 150 + slot * 66, 42))
                              for slot in range(5)] if fragments else None,
                             size=(686, height)))


wallet_row("WalletRewardCell", False)
wallet_row("WalletRewardFragmentCell", True)

info_page("FanGiftsInfoMenuNew", "Possible Rewards",
          node("rewardsHolder",
               node("rewardCell",
                    sprite("rewardIcon", "reward_gem.webp", at=(70, 70)),
                    label("rewardTitle", "", font=BOLD, font_size=BODY, align="left", size=(420, 44), at=(130, 108),
                          anchor="left"),
                    label("rewardDescription", "", font_size=SMALL, color=INK_SOFT, align="left", size=(420, 70),
                          at=(130, 50), anchor="left"),
                    size=(600, 146)),
               size=(600, 0), at=(MID, FULL - 20), anchor="top"),
          length=40,
          footer=[primary_button("tutorialButton", "tutorialClicked", "HOW TO PLAY", at=(MID, 88))],
          )


def page(title, text, *art):
    return [node(None, *art, size=FILL),
            tutorial_caption(title, text, 480)]


def box_icons(*numbers):
    return [node(None, sprite(None, "fan_gifts_box_full.webp"), node(f"boxIconNode_{number}", size=64), size=88,
                 at=(MID + (i - (len(numbers) - 1) / 2) * 110, MID + 150)) for i, number in enumerate(numbers)]


tutorial("FanGiftsTutorial",
         page("Dodi zi Ruve", "Your fans have sent gifts! Open one card on every level.",
              sprite(None, "logo_placeholder.webp", at=(MID, MID + 200))),
         page("Pick a card", "Whatever the card holds goes into your boxes.",
              [sprite(None, "card_basic_back.webp", at=(MID + x, MID + 180), rotation=angle)
               for x, angle in ((-170, -6), (0, 3), (170, 7))]),
         page("Collect tickets", "Five tickets make a free premium choice, outfit or photo.",
              box_icons(10, 11, 13)),
         page("Mind the heartbreak", "A heartbreak card ends the game, unless you pay gems to go on.",
              sprite(None, "card_fail_front.webp", at=(MID, MID + 180))),
         page("Win the jackpot", "Three jackpot cards win all the gems of the jackpot!",
              [sprite(None, "reward_jackpot.webp", at=(MID + x, MID + 180)) for x in (-140, 0, 140)]),
         page("Claim your prizes", "Leave when you like: your boxes go to your wallet.", box_icons(3, 4, 6)))

layout("RewardInfoPopup",
       popup_frame("rootNode",
                   [node(f"icon_{slot}", label(f"amountLabel_{slot}", "", font=BOLD, font_size=LARGE, size=(140, 50),
                                               at=(MID, -20)),
                         size=(150, 150), at=(MID + (slot - 1) * 180, FULL - 200), visible=False) for slot in range(3)],
                   heading("titleLabel", "", size=(FULL - 3 * MARGIN, 64), at=(MID, FULL - 350)),
                   body_text("descriptionLabel", "", height=100, at=(MID, FULL - 445)),
                   node("fullGiftNode", label(None, "Becomes:", color=INK_SOFT, size=(200, 40), at=(MID - 90, MID)),
                        sprite("mediaRewardIcon", "reward_media_tokens.webp", at=(MID + 60, MID), scale=0.7),
                        sprite("rewardIcon", "reward_free_choice_new.webp", at=(MID + 60, MID), scale=0.7),
                        size=(400, 100), at=(MID, 200), visible=False),
                   primary_button("okButton", "okClicked", "OK", at=(MID, 86)),
                   height=780))
