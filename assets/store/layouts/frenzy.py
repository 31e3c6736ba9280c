"""The Frenzy: its package's banner, its two popups, the grid of its tab and the tab's two tutorials."""
from assets.kit import *
from assets.matching.art.scenes import HAND
from assets.store.art.gems import heap_picture

EMBER, FLAME = "#FF7A45", "#FFB347"
BANNER = (POPUP_WIDTH, 250)


def bolt_badge(side=120):
    return Drawing(side, side, circle(side / 2, side / 2, side / 2 - 1, linear(GOLD, EMBER)), glyph("bolt", side / 2, side / 2, side * 0.6, PLUM))


def frenzy_ground(width, height):
    # The rays are darker than the ground, under the white words that stand on it.
    return Drawing(width, height, clipped(rect(0, 0, width, height, WHITE, 36), rect(0, 0, width, height, linear(CORAL, EMBER, to=(1, 0.8))),
                                          rays(1000, darker(CORAL, 0.3)).placed(width * 0.3 - 500, height / 2 - 500)),
                   sparkles((40, 40, 22), (width - 60, height - 50, 26), (width * 0.55, 30, 16)))


picture("frenzy_bolt.webp", bolt_badge())
title_picture("title_frenzy.webp", "Frenzy")
picture("frenzy_title_small.webp", Drawing(200, 56, rect(0, 0, 200, 56, PLUM, 28), glyph("bolt", 34, 28, 34, GOLD), glyph("bolt", 166, 28, 34, GOLD)))
picture("frenzy_title_big.webp", Drawing(320, 90, rect(0, 0, 320, 90, PLUM, 45), glyph("bolt", 50, 45, 56, GOLD), glyph("bolt", 270, 45, 56, GOLD)))
picture("frenzy_expired.webp", Drawing(200, 56, rect(0, 0, 200, 56, DISABLED, 28), glyph("close", 100, 28, 34, WHITE)))
picture("frenzy_active.webp", Drawing(70, 70, circle(35, 35, 34, GREEN), glyph("bolt", 35, 35, 40, WHITE)))
banner_button = button_pictures(BANNER, CORAL, 36, stem="frenzy_banner_button")


# The package's banner: a button as big as the banner, with the two phases on it.
layout("FrenzyOfferBanner", node(
    "rootNode",
    menu("menu", image_button("bannerButton", "packageClicked", banner_button.pop("normal"), **banner_button, at=(MID, MID))),
    sprite("offerTitleBig", "frenzy_title_big.webp", at=(170, FULL - 58), scale=0.8),
    label(None, "Frenzy", font=BOLD, font_size=LARGE, color=WHITE, size=(160, 50), at=(170, FULL - 58)),
    sprite("offerTitleSmall", "frenzy_title_small.webp", at=(170, 44), scale=0.9),
    # The percent stands halfway between the two pills, clear of both.
    heading("percentLabel", color=WHITE, font_size=DISPLAY, size=(170, 80), at=(170, MID - 12)),
    label(None, "off", font=BOLD, font_size=BODY, color=WHITE, size=(120, 40), at=(170, 44)),
    label("discountDurationLabel", "for [hours] h", font=BOLD, font_size=BODY, color=WHITE, size=(300, 44), at=(490, FULL - 50)),
    node("buyFrenzyNode",
         node("buyButton", badge(None, "", "priceOffer", color=GOLD, text_color=INK, size=(220, 64)), size=(220, 64), at=(490, MID)),
         node(None, icon(None, "clock", 30, at=(0, MID), anchor="left"),
              label("rightTimerLabel", font=BOLD, font_size=SMALL, color=WHITE, align="left", at=(40, MID), anchor="left", size=(180, 40)),
              size=(220, 40), at=(490, 46))),
    node("frenzyBoughtNode",
         sprite("activeIcon", "frenzy_active.webp", at=(380, MID)),
         label(None, "Discount on!", font=BOLD, font_size=BODY, color=WHITE, align="left", size=(220, 44), at=(430, MID + 20), anchor="left"),
         label("leftTimerLabel", font=BOLD, font_size=SMALL, color=WHITE, align="left", at=(430, MID - 24), anchor="left", size=(200, 40)),
         visible=False),
    sprite("expiredIcon", "frenzy_expired.webp", at=(490, MID), visible=False),
    size=BANNER))


def npc_slot(i):
    x = MID + (i - 1) * 206
    return node(f"characterSlot_{i}", panel(None, color=BLUSH, radius=28),
                clip(None, sprite(f"characterProfilePicture_{i}", "1001_profile_match_0.webp", at=(MID, MID), scale=0.215),
                     size=(180, 196), at=(MID, FULL - 108)),
                node(None, [node(f"hot_indicator_{i}_{m}", icon(None, "flame", 28, CORAL), size=28, at=(MID + (m - 1) * 30, MID))
                            for m in range(3)], size=(100, 30), at=(MID, 216)),
                heading(f"characterName_{i}", font_size=BODY, size=(FULL - 16, 40), at=(MID, 178)),
                # A quote takes up to four lines under the name, and keeps a margin above the card's foot.
                label(f"characterDescription_{i}", font_size=SMALL, color=INK_SOFT, size=(FULL - 16, 130), valign="top",
                      at=(MID, 92)),
                size=(196, 442), at=(x, 380))


layout("FreeFrenzyEventPopup", popup_frame(
    "rootNode", sprite(None, picture("frenzy_popup_header.webp", frenzy_ground(POPUP_WIDTH, 300)), at=(MID, FULL), anchor="top"),
    heading(None, "Discount Frenzy!", color=WHITE, size=(FULL - 80, 64), at=(MID, FULL - 58)),
    # The percent, whatever its width, stands over its words, both in the middle.
    heading("percentLabel", color=WHITE, font_size=DISPLAY, size=(240, 76), at=(MID, FULL - 134)),
    label(None, "off premium content", font=BOLD, font_size=BODY, color=WHITE, size=(FULL - 80, 44), at=(MID, FULL - 196)),
    badge(None, "", "timeLabel", color=NIGHT, size=(200, 44), at=(MID, FULL - 254)),
    label(None, "For them, and only for them:", color=INK_SOFT, size=(FULL - 80, 40), at=(MID, FULL - 336)),
    [npc_slot(i) for i in range(3)],
    button("okButton", "okButtonClicked", "See them", at=(MID, 80)), height=980))

layout("FrenzyEventPopup", popup_frame(
    "rootNode", sprite("offerBackground", picture("frenzy_popup_background.webp", frenzy_ground(POPUP_WIDTH, 420)),
                       at=(MID, FULL), anchor="top"),
    heading(None, "Discount Frenzy!", color=WHITE, size=(FULL - 80, 64), at=(MID, FULL - 60)),
    sprite(None, "frenzy_bolt.webp", at=(MID, FULL - 190)),
    heading("percentLabel", color=WHITE, font_size=DISPLAY, size=(200, 80), at=(MID, FULL - 300)),
    label("durationLabel", font=BOLD, color=WHITE, size=(300, 44), at=(MID, FULL - 364)),
    node("speechBubbleNode", panel(None, color=BLUSH, radius=30),
         label(None, "Premium choices, looks and photos cost less. Get the pass to start it!", color=INK, size=(FULL - 40, FULL - 20)),
         size=(FULL - 80, 110), at=(MID, 316)),
    node("seasonalSpeechBubbleNode", sprite("seasonalSpeechBubble", "frenzy_bubble_plain.webp"), size=(FULL - 80, 110), at=(MID, 316),
         visible=False),
    badge(None, "", "timeLabel", color=NIGHT, size=(200, 44), at=(MID, 210)),
    button("purchaseButton", "packageClicked", "", label_name="priceLabel", style="premium", at=(MID, 100)), height=820))
picture("frenzy_bubble_plain.webp", Drawing(606, 110, rect(0, 0, 606, 110, BLUSH, 30)))


layout("FrenzyNPCsMenu",
       node("rootNode", node("scrollableArea", node(
           "scrollableContent",
           node("featureLogoAndTimer",
                # The logo, the timer and the button side by side, with a gap between each.
                sprite("featureLogo", "frenzy_title_big.webp", at=(MID - 136, MID), scale=0.6),
                label(None, "Frenzy", font=BOLD, font_size=BODY, color=WHITE, size=(150, 44), at=(MID - 136, MID)),
                badge(None, "", "timerLabel", color=PLUM_RAISED, size=(180, 48), at=(MID + 80, MID)),
                menu(None, icon_button("infoButton", "infoClicked", "info", side=56, at=(MID + 218, MID))),
                size=(FULL, 70), at=(MID, FULL - 96)),
           node("cellsNode", size=(FULL, 0), at=(0, FULL - 150), anchor="bottom_left")))))


highlight = node("tapIconHighlightCenter", sprite(None, TAB_GLOW), sprite(None, HAND, at=(50, -90)), size=1)
tutorial("FrenzyStepByStepTutorialMenu",
         [highlight, tutorial_caption("It's a Frenzy!", "For a while, premium content with these people costs less.",
                                      MID)],
         [tutorial_caption("Find them here", "Match, chat and date them while the discount lasts.", 420)])
tutorial("FrenzyInfoTutorialMenu",
         [node("tapIconHighlightCenter", sprite(None, TAB_GLOW), size=1),
          disc(None, 200, icon(None, "bolt", 120, PLUM), color=GOLD, at=(MID, MID + 150)),
          heading("percentLabel", color=WHITE, font_size=DISPLAY, size=(200, 80), at=(MID, MID - 10)),
          tutorial_caption("How the Frenzy works", "Premium choices, looks, photos and videos cost less.", MID - 200)],
         [tutorial_caption("Only for some", "The discount is for the people on this tab.", 420)],
         [tutorial_caption("Don't wait", "When the timer runs out, prices go back to normal.", MID)])
