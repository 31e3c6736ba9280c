"""The seasonal sale: its popup, its quick purchase and its banner in the shop. Its art is download item 56000."""
from assets.kit import *
from assets.store.art.gems import heap_picture

ICE, FROST = "#7FD3F7", "#DDF3FF"
WIDTH = SCREEN_WIDTH - 2 * MARGIN
HEADER_TEXT = "+[amount]% extra"


def snowflake(x, y, size, color=WHITE, opacity=1):
    arms = [stroke(f"M{x} {y}L{x + size * dx} {y + size * dy}", color, size * 0.14,
                   opacity=opacity) for dx, dy in ((0, -1), (0.87, -0.5), (0.87, 0.5), (0, 1), (-0.87, 0.5), (-0.87, -0.5))]
    return group(*arms)


FLAKES = 14


def winter_ground(width, height, clear=()):
    """Rays and snowflakes. `clear` lists the boxes (left, top, right, bottom, from the picture's top left) where the
    layout puts words, which no flake may touch."""
    def touches(x, y, size, box):
        left, top, right, bottom = box
        return x + size > left and x - size < right and y + size > top and y - size < bottom

    candidates = [((i * 131) % width, 30 + (i * 71) % (height - 40), 8 + i % 4 * 5, 0.35 + i % 3 * 0.2)
                  for i in range(3 * FLAKES)]
    flakes = [snowflake(x, y, size, opacity=opacity) for x, y, size, opacity in candidates
              if not any(touches(x, y, size, box) for box in clear)][:FLAKES]
    return Drawing(width, height, clipped(rect(0, 0, width, height, WHITE, 32),
                                          rect(0, 0, width, height, linear(VIOLET, SKY, ICE, to=(1, 0.7))),
                                          rays(900, WHITE).placed(width / 2 - 450, -520), *flakes))


# Around the title and the timer under it.
picture("56000_popup_header.webp", winter_ground(POPUP_WIDTH, 250, [(140, 30, POPUP_WIDTH - 140, 205)]))
picture("56000_quick_purchase_header.webp", winter_ground(POPUP_WIDTH, 180, [(120, 22, POPUP_WIDTH - 120, 175)]))
picture("56000_shop_background.webp", Drawing(750, 1900, rect(0, 0, 750, 1900, linear(PLUM, "#2E3470", PLUM)),
                                               [snowflake((i * 263) % 750, 200 + i * 97, 14 + i % 3 * 8, FROST, 0.2)
                                                for i in range(17)]))
# The banner's words and price fill its right half; on the left, its badge and its timer.
picture("56000_banner_background.webp", winter_ground(WIDTH, 260, [(330, 0, WIDTH, 260), (60, 0, 260, 50),
                                                                   (50, 196, 270, 260)]))
picture("56000_banner_text.webp", Drawing(220, 220, polygon(star_points(16, 108, 88, 110, 110), GOLD),
                                          circle(110, 110, 80, CORAL), snowflake(110, 110, 56)))
picture("56000_banner_timer.webp", Drawing(200, 48, rect(0, 0, 200, 48, NIGHT, 24)))
# The left edge's flakes stop above the timer; the right edge, behind the price, is only frost.
picture("56000_banner_left.webp", Drawing(90, 260, [snowflake(45 + (i % 2) * 14, 30 + i * 50, 12 + i % 3 * 5, WHITE, 0.7)
                                                    for i in range(4)]))
picture("56000_banner_right.webp", Drawing(90, 260, rect(0, 0, 90, 260, linear((WHITE, 0), (WHITE, 0.3), to=(1, 0)), 32)))
picture("56000_banner_character.webp", Drawing(240, 240, circle(120, 120, 112, WHITE, opacity=0.22), gem(120, 130, 150),
                                               snowflake(190, 50, 26), snowflake(52, 200, 18)))


def package_row(i, x, y, width, header_color):
    """The cells of one seasonal package, as the shared routine fills them."""
    return node(f"packageCell_{i}", panel(None, color=BLUSH, radius=28),
                badge(f"headerBadge_{i}", HEADER_TEXT, f"headerLabel_{i}", color=header_color, size=(width - 24, 48), at=(MID, FULL - 36)),
                sprite(None, heap_picture(min(i + 2, 4), 170), at=(MID, 248)),
                # Struck through by the screen.
                label(f"oldAmountLabel_{i}", color=INK_SOFT, font_size=SMALL, size=(120, 36), at=(MID, 160)),
                node(f"amountNode_{i}", gem_icon(f"amountIcon_{i}", 40, at=(0, MID), anchor="left"),
                     heading(f"amount_{i}", "", color=INK, at=(0, MID), anchor="left"),
                     size=(170, 52), at=(MID, 118)),
                button(f"buyButton_{i}", "packageClicked", "", label_name=f"priceLabel_{i}", font_size=BODY,
                       size=(width - 28, 76), at=(MID, 52)),
                size=(width, 370), at=(x, y))


def rows(y, width=206, header_color=CORAL):
    gap = 14
    return [package_row(i, MID + (i - 1) * (width + gap), y, width, header_color) for i in range(3)]

layout("SeasonalOfferPopup", popup_frame(
    "rootNode", sprite(None, "56000_popup_header.webp", at=(MID, FULL), anchor="top"),
    heading("headerLabel", "Winter sale", color=WHITE, font_size=DISPLAY, size=(FULL - 120, 70), at=(MID, FULL - 88)),
    badge("timerBadge", "", "timerLabel", color=NIGHT, size=(200, 48), at=(MID, FULL - 168)),
    label(None, "Extra gems on every package, just once!", color=INK_SOFT, font_size=SMALL, size=(FULL - 80, 40),
          at=(MID, FULL - 282)),
    rows(380),
    secondary_button("moreOffersButton", "moreOffersClicked", "More offers", size=(300, 80), font_size=BODY, at=(MID, 100)),
    height=880))

layout("SeasonalOfferPopcornQuickPurchaseMenu", popup_frame(
    "rootNode", sprite(None, "56000_quick_purchase_header.webp", at=(MID, FULL), anchor="top"),
    heading("headerLabel", "Need more gems?", color=WHITE, size=(FULL - 120, 60), at=(MID, FULL - 70)),
    badge("timerBadge", "", "timerLabel", color=NIGHT, size=(200, 48), at=(MID, FULL - 140)),
    rows(250), height=660))

layout("SeasonalPackageCell", node(
    "bannerCell", sprite("background", "56000_banner_background.webp"),
    sprite("eventBannerLeft", "56000_banner_left.webp", at=(0, MID), anchor="left"),
    sprite("eventBannerRight", "56000_banner_right.webp", at=(FULL, MID), anchor="right"),
    sprite("characterSprite", "56000_banner_character.webp", at=(160, 142), scale=0.86),
    sprite("offerTextIcon", "56000_banner_text.webp", at=(292, 200), scale=0.45),
    badge(None, "Only once", "onlyOnceLabel", color=CORAL, size=(180, 40), at=(160, 236)),
    sprite("offerTimerBackground", "56000_banner_timer.webp", at=(160, 34),
           *[label("offerTimerLabel", "", font=BOLD, font_size=SMALL, color=WHITE, size=(180, 40))]),
    # The cell sets the three words in one line by their widths, in the middle of the banner's right half.
    node(None, label("moreGemsPercent", "", font=BOLD, font_size=LARGE, color=WHITE, at=(0, MID), anchor="left",
                     size=(90, 50)),
         label("moreLabel", "more", font=BOLD, font_size=LARGE, color=WHITE, at=(96, MID), anchor="left", size=(96, 50)),
         label("gemsLabel", "gems", font=BOLD, font_size=LARGE, color=WHITE, at=(196, MID), anchor="left",
               size=(110, 50)),
         size=(306, 50), at=(530, 218)),
    label("crossedAmount", "", font=BOLD, font_size=BODY, color=INK_SOFT, size=(110, 40), at=(400, 150)),
    # Far enough in that a four-figure amount still ends inside the banner.
    price_row(None, "amount", color=INK, font_size=DISPLAY, at=(548, 150)),
    menu("menu", button("buyBtnOffer", None, "", label_name="priceOffer", style="premium", size=(250, 80), at=(530, 62))),
    size=(WIDTH, 260), at=(SCREEN_WIDTH / 2, 0)))
