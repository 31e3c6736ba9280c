"""The web shop's popups and its strip below the quick purchases. Their art is download item 111."""
from assets.kit import *
from assets.store.art.gems import heap_picture

SHOP_BLUE = "#3B7BFF"


def storefront(x, y, width, color=WHITE):
    """A little shop with an awning, which stands for the web shop."""
    stripes = [rect(x - width / 2 + i * width / 6, y - width * 0.42, width / 6, width * 0.16, CORAL if i % 2 else color, 4)
               for i in range(6)]
    return group(rect(x - width * 0.44, y - width * 0.3, width * 0.88, width * 0.62, color, 10), *stripes,
                 rect(x - width * 0.14, y - width * 0.02, width * 0.28, width * 0.34, darker(SHOP_BLUE), 6),
                 gem(x + width * 0.26, y + width * 0.08, width * 0.22))


def ground(width, height, colors):
    return Drawing(width, height, clipped(rect(0, 0, width, height, WHITE, 40), rect(0, 0, width, height, linear(*colors)),
                                          rays(1100, WHITE).placed(width / 2 - 550, -620)),
                   sparkles((60, 70, 26), (width - 70, 110, 20), (width - 130, height - 60, 16)))


POPUP_HEIGHT = 840

picture("111_popup_background.webp", ground(POPUP_WIDTH, POPUP_HEIGHT, (VIOLET, SHOP_BLUE)))
picture("111_popup_background_us.webp", ground(POPUP_WIDTH, POPUP_HEIGHT, (CORAL, GOLD)))
picture("111_lumiq_hub_content.webp", Drawing(560, 250, rect(0, 0, 560, 250, WHITE, 32), storefront(280, 150, 150, BLUSH)))
picture("111_lumiq_hub_content_us.webp", Drawing(560, 250, rect(0, 0, 560, 250, WHITE, 32), storefront(280, 150, 150, BLUSH),
                                                 polygon(star_points(12, 52, 42, 480, 66), GOLD), gem(480, 66, 44)))
picture("111_lumiq_hub_logo.webp", Drawing(220, 80, rect(0, 0, 220, 80, NIGHT, 40), storefront(46, 44, 56),
                                           gem(180, 40, 36)))
picture("111_strip_background.webp", Drawing(POPUP_WIDTH, 150, rect(0, 0, POPUP_WIDTH, 150, linear(VIOLET, SHOP_BLUE, to=(1, 0)), 32),
                                             storefront(90, 78, 110)))


def speech_bubble(name, label_name, width, height, **keys):
    return node(name, sprite(None, color=WHITE, size=28, rotation=45, at=(MID, 0)), panel(None, color=WHITE, radius=30),
                label(label_name, font=BOLD, font_size=BODY, color=INK, size=(FULL - 40, FULL - 24)),
                size=(width, height), **keys)


layout("LumiqHubPopup", node(
    "rootNode", sprite("background", "111_popup_background.webp"),
    sprite("lumiqHubLogo", "111_lumiq_hub_logo.webp", at=(MID, FULL - 70)),
    # The bubble speaks for the shop below it, with a gap for its tail, and the text has a line of air on each side.
    speech_bubble("speechBubble", "bubbleLabel", 520, 110, at=(MID, FULL - 220)),
    sprite("infoBackground", "111_lumiq_hub_content.webp", at=(MID, 410)),
    label("topText", font=BOLD, font_size=BODY, color=WHITE, size=(FULL - 96, 84), at=(MID, 220)),
    button("goButton", "goClicked", "", label_name="goLabel", style="premium", at=(MID, 96)),
    size=(POPUP_WIDTH, POPUP_HEIGHT)))

layout("LumiqHubFreeGemsConfirmationPopup", popup_frame(
    "rootNode", heading("titleLabel", size=(FULL - 120, 64), at=(MID, FULL - 76)),
    sprite(None, "gem_rays.webp", at=(MID, 450), scale=0.7), sprite(None, heap_picture(3, 240), at=(MID, 450)),
    heading("rewardAmountLabel", color=TEAL, font_size=DISPLAY, size=(300, 76), at=(MID, 306)),
    body_text("descriptionLabel", height=90, at=(MID, 206)),
    button("confirmBtn", "confirmBtnClicked", "", label_name="confirmBtnLabel", style="gem", at=(MID, 80)),
    height=720))


def choice(kind, selector, style, *extra):
    return node(f"choice_{kind}", panel(None, color=BLUSH, radius=28),
                heading(f"name_{kind}", font_size=LARGE, size=(FULL - 40, 48), at=(MID, FULL - 40)),
                sprite(None, heap_picture(2 + kind, 180), at=(MID, FULL - 150)),
                node(None, gem_icon(None, 40, at=(0, MID), anchor="left"),
                     heading(f"amount_{kind}", color=INK, align="left", at=(50, MID), anchor="left", size=(126, 52)),
                     size=(176, 52), at=(MID, 140)),
                *extra,
                button(f"button_{kind}", selector, "", label_name=f"price_{kind}", style=style, font_size=BODY,
                       size=(260, 80), at=(MID, 56)),
                size=(300, 400), at=(MID + (kind - 0.5) * 318, 296))


layout("LumiqHubPromoPopup", node(
    "rootNode", node("touchAreaNode", panel(None, radius=POPUP_RADIUS),
                     heading("title", size=(FULL - 80, 64), at=(MID, FULL - 66)),
                     choice(0, "appStoreClicked", "primary"),
                     choice(1, "lumiqHubClicked", "premium",
                            badge("bestBadge", "", "description_1", color=TEAL, size=(270, 76), at=(MID, -26))),
                     size=(POPUP_WIDTH, 610)),
    size=(POPUP_WIDTH, 610)))

layout("LumiqHubBanner", node(
    "rootNode", sprite(None, "111_strip_background.webp"),
    speech_bubble(None, "bubbleLabel", 270, 96, at=(325, MID)),
    menu("menu", button("lumiqHubButton", "openLumiqHub", "", label_name="buttonLabel", style="premium", font_size=BODY,
                        size=(190, 80), at=(FULL - 116, MID))),
    size=(POPUP_WIDTH, 150)))
