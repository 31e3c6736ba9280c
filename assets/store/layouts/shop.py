from assets.kit import *
from assets.npcs.cast import CAST
from assets.avatar.people.person import BUST
from assets.store.art.gems import heap_picture

WIDTH = SCREEN_WIDTH - 2 * MARGIN
CELL = (218, 372)
TITLE_STRIP = 52  # Below the header, which is that much taller than the room that the shop makes for it.
COLUMN = {"at": (SCREEN_WIDTH / 2, 0)}

picture("110_background_shop.webp", Drawing(750, 1900, rect(0, 0, 750, 1900, linear(PLUM, PLUM_RAISED, PLUM)),
                                            [gem((i * 263) % 750, 260 + i * 97, 40 + i % 3 * 22, PLUM_LINE, opacity=0.14)
                                             for i in range(17)]))
for name in ("Sam", "Mei", "Idris"):
    picture(f"110_featured_{name}.webp", CAST[name].person.portrait(290, 290, None, BUST, "happy"))
for file_name, color in (("Inapp_cell.webp", CORAL), ("Inapp_cell-1.webp", VIOLET), ("56000_cell_banner.webp", darker(TEAL))):
    picture(file_name, Drawing(206, 40, rect(0, 0, 206, 40, color, 20)))


def banner_picture(name, height, *colors):
    return picture(name, Drawing(WIDTH, height, clipped(
        rect(0, 0, WIDTH, height, WHITE, 32), rect(0, 0, WIDTH, height, linear(*colors, to=(1, 0.6))),
        # Faint, so that the white words over them stay readable.
        group(rays(640, WHITE).placed(-150, height / 2 - 320), opacity=0.45)), sparkles((WIDTH - 36, height / 2, 28), (36, height - 60, 22), color=CREAM)))


def amount_row(cell, color, font_size, **keys):
    side = round(font_size * 1.15)
    return node(f"gain_{cell}", gem_icon(f"icon_{cell}", side, at=(0, MID), anchor="left"),
                heading(f"amount_{cell}", color=color, font_size=font_size, at=(side, MID), anchor="left"),
                size=(160, side), **keys)


def buy_button(cell, **keys):
    return button(f"buyBtnOffer_{cell}", "packageClicked", "", label_name=f"priceOffer_{cell}", font_size=BODY, **keys)


def ribbon(name, label_name, y):
    caption = label(label_name, font=BOLD, font_size=SMALL, color=WHITE, size=(FULL - 16, FULL))
    return sprite(name, "Inapp_cell.webp", caption, at=(MID, y), visible=False)


def package_cell(cell):
    # On sale, the crossed-out amount stands between the heap's shadow and the amount that replaces it.
    seasonal = node(f"gainNode_{cell}", label(f"amountOldLabel_{cell}", font_size=SMALL, color=INK_SOFT),
                    sprite(None, color=CORAL, size=(76, 3), rotation=-8), size=(120, 30), at=(MID, 164), visible=False)
    return node(f"cellA_{cell}", panel(None, radius=28), sprite(f"heap_{cell}", heap_picture(cell, 170), at=(MID, 247)),
                label(f"moreLabel_{cell}", font=BOLD, font_size=SMALL, color=darker(TEAL), size=(FULL - 16, 40),
                      at=(MID, FULL - 24), anchor="top"),
                amount_row(cell, INK, HEADING, at=(MID, 130)), seasonal, buy_button(cell, size=(186, 76), at=(MID, 56)),
                ribbon(f"banner_{cell}", f"bannerLabel_{cell}", FULL - 2),
                ribbon(f"seasonalBanner_{cell}", f"seasonalBannerLabel_{cell}", FULL - 46),
                size=CELL, at=(MID + (cell % 3 - 1) * (CELL[0] + GAP), FULL - 40 - CELL[1] / 2 - cell // 3 * (CELL[1] + 36)))


def row(name, *children, height=180, **keys):
    """A section of the column, with a gap below it."""
    return node(name, node(None, children, size=(WIDTH, height), at=(MID, FULL), anchor="top"),
                size=(SCREEN_WIDTH, height + 20), **COLUMN, **keys)


TEXT_LEFT, TEXT_WIDTH = 170, 290  # The column of a row's words, between its picture and its button.


def row_text(name, text, y, **keys):
    return label(name, text, align="left", at=(TEXT_LEFT, y), anchor="left", size=(TEXT_WIDTH, 44), **keys)


def daily_text(name, text, y):
    """The daily reward's lines stand one above the other in the middle of the column, as its tomorrow line does."""
    return label(name, text, font=BOLD, at=(TEXT_LEFT + TEXT_WIDTH / 2, y), size=(TEXT_WIDTH, 44))


def row_button(name, selector, text, *children, **keys):
    return button(name, selector, text, *children, size=(190, 76), font_size=BODY, at=(FULL - 116, MID), **keys)


def daily_reward(name, suffix, collect, *extras):
    """`suffix` tells the calendar's nodes from the plain reward's."""
    timer_name = "dailyCalendarTimer" if suffix else "dailyTimerBackground"
    from_left = {"at": (0, MID), "anchor": "left", "font_size": SMALL}
    return node(name, node(f"dailyRewardIcon{suffix}Placeholder", size=110, at=(86, MID + 14)), collect, *extras,
                daily_text(f"dailyTodayRewardCollected{suffix}Label", "Collected today", MID + 44),
                node(f"streak{suffix}Holder", label(f"currentStreak{suffix}Label", "Streak:", color=INK_SOFT, **from_left),
                     label(f"dailyCurrentStreak{suffix}Amount", font=BOLD, **from_left),
                     size=(200, 40), at=(TEXT_LEFT + TEXT_WIDTH / 2, MID - 44)),
                badge(timer_name, label_name=f"dailyTimer{suffix}Label", color=BLUSH, text_color=INK, size=(190, 60),
                      at=(FULL - 116, MID)))


featured = node("cellA_10", sprite(None, banner_picture("110_featured.webp", 260, CORAL, VIOLET)),
                sprite("characterSprite_10", "110_featured_Sam.webp", at=(170, 0), anchor="bottom"),
                heading("moreLabel_10", color=WHITE, font_size=LARGE, size=(330, 50), at=(490, 212)),
                amount_row(10, WHITE, DISPLAY, at=(490, 146)), buy_button(10, style="premium", size=(250, 80), at=(490, 62)),
                size=(WIDTH, 260), **COLUMN)

banner_picture("111_inapp_cell_lumiq_hub_02.webp", 160, CORAL, darker(VIOLET, 0.2))
picture("111_lumiq_hub_cell_text.webp", Drawing(110, 110, polygon(star_points(12, 54, 44, 55, 55), CREAM), gem(55, 57, 52)))
hub = row("lumiqHubCell", sprite("lumiqHubCellBackground", banner_picture("111_hub_cell.webp", 160, VIOLET, TEAL)),
          node("lumiqHubBadgeHolder", size=110, at=(86, MID)),
          label("lumiqHubLabel", font=BOLD, color=WHITE, align="left", size=(290, 120), at=(170, MID), anchor="left"),
          row_button("lumiqHubButton", "lumiqHubClicked", "Visit", style="light"),
          [node(f"web_spark_{i}", icon(None, "sparkle", 28), size=28, at=(70 + i * 130, 24 + i % 2 * 112)) for i in range(5)],
          height=160, visible=False)

free_gems = [
    row("watchAdNode", panel(None, radius=28), disc(None, 110, icon(None, "play", 52), color=VIOLET, at=(86, MID)),
        row_text("watchVideoLabel", "Watch a video", MID + 26, font=BOLD),
        node("adGemsHolder", gem_icon("adGemIcon", at=(0, MID), anchor="left"), heading("videoRewardLabel", font_size=LARGE),
             size=(120, 44), at=(170, MID - 28), anchor="left"),
        row_button("watchAdButton", "showVideo", "Watch",
                   badge(None, label_name="videoCouterLabel", color=PLUM, size=(52, 40), at=(FULL - 14, FULL)), style="gem")),
    row("earnDiamondsNode", panel(None, radius=28), sprite(None, heap_picture(2, 140), at=(86, MID)),
        row_text("earnDiamondsLabel", "Earn free gems", MID, font=BOLD),
        row_button("earnButton", "showOfferWall", "Earn", style="gem")),
    row("dailyRewardNode", panel(None, radius=28),
        daily_reward("dailyRewardOldNode", "", row_button("dailyCollectButton", "collectReward", "Collect", style="gem"),
                     node("dailyTodayRewardIcon", heading("dailyTodayRewardAmount", font_size=LARGE), size=40, at=(86, 28)),
                     node("getTomorrowNode", label("getTomorrowLabel", "Tomorrow", color=INK_SOFT, font_size=SMALL, align="left",
                                                at=(0, MID), anchor="left"),
                          gem_icon("gemIcon", 32, at=(0, MID), anchor="left"),
                          heading("dailyTomorrowRewardAmount", font_size=SMALL, at=(0, MID), anchor="left"),
                          size=(TEXT_WIDTH, 40), at=(TEXT_LEFT, MID), anchor="left")),
        daily_reward("dailyRewardCalendarNode", "Calendar",
                     node("getCalendarNode", row_button("calendarButton", "openDailyCalendarRewards", "Open", style="gem")),
                     heading("dailyRewardCalendarAmount", font_size=LARGE, at=(86, 28)),
                     daily_text("dailyTodayRewardCollectCalendarLabel", "A gift is waiting", MID + 44))),
]

column = [node(None, size=(SCREEN_WIDTH, 44), **COLUMN), node("bannerCells", featured, size=(SCREEN_WIDTH, 260), **COLUMN),
          node("diamondOffersMenu", [package_cell(i) for i in range(6)], size=(SCREEN_WIDTH, 2 * CELL[1] + 108), **COLUMN),
          hub, *free_gems]

layout("RedesignedGemsInAppMenu",
       node("rootNode", sprite("menuBackground", "110_background_shop.webp", at=(MID, FULL + HEADER_HEIGHT), anchor="top",
                               scale=1.3),
            # The area ends at the footer's bar. While the footer shows, the list goes out of sight above its raised
            # tab: the screen keeps the room that the clip leaves below it here.
            node("scrollableArea",
                 clip("scrollableClip",
                      scrollable("scrollableLayer", [section | {"zOrder": z} for z, section in enumerate(column)],
                                 size=(SCREEN_WIDTH, 100)),
                      size=(FULL, FULL - FOOTER_RISE), at=(0, FOOTER_RISE), anchor="bottom_left"),
                 size=(FULL, FULL - 2 * TITLE_STRIP), at=(MID, FULL - TITLE_STRIP), anchor="top")),
       node("headerNode",
            header_band(None, heading(None, "Gem shop", color=CREAM, size=(320, 64), at=(MID, 50)),
                        size=(FULL, HEADER_HEIGHT + TITLE_STRIP), at=(MID, -TITLE_STRIP)),
            size=(FULL, 0.01), at=(MID, FULL)))

layout("FirstPurchaseBannerCell", node(
    "bannerCell", sprite(None, banner_picture("110_starter_banner.webp", 260, TEAL, VIOLET)),
    sprite(None, heap_picture(5, 250), at=(180, 140)), node("saveBadgeHolder", size=150, at=(66, 206), scale=0.75),
    badge(None, label_name="offerTimerLabel", color=PLUM, size=(180, 44), at=(180, 34)),
    heading(None, "Starter pack", color=WHITE, font_size=LARGE, size=(330, 50), at=(490, 212)),
    price_row(None, "gemsAmountLabel", color=WHITE, font_size=DISPLAY, at=(464, 146)),
    label("originalPriceLabel", "", sprite(None, color=WHITE, size=(FULL + 8, 3)), color=WHITE, size=(90, 40), at=(370, 64)),
    menu("menu", button("buyBtnOffer", None, "", label_name="priceOffer", style="premium", size=(210, 80), at=(540, 62))),
    size=(WIDTH, 260), **COLUMN))

for service, glyph_name, color in (("offerwall", "gift", CORAL), ("survey", "pencil", VIOLET)):
    picture(f"free_gems_{service}.webp", Drawing(170, 170, circle(85, 85, 84, color), glyph(glyph_name, 85, 85, 88)))

layout("FreeGemsPopup", popup_frame(
    "rootNode", [[sprite(f"{service}Icon", f"free_gems_{service}.webp", at=(x, 280)),
                  button(f"{service}Button", f"{service}Clicked", text, style="gem", size=(270, 96), at=(x, 100))]
                 for service, text, x in (("offerwall", "Offers", MID - 156), ("survey", "Surveys", MID + 156))],
    title="Earn free gems", height=520))
