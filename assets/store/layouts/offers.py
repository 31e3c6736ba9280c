"""What a player sees who is short of gems."""
from assets.kit import *
from assets.store.art.gems import heap_picture

ROW = {"at": (0, MID), "anchor": "left"}


def amount_row(name, suffix, font_size, **keys):
    return node(name, gem_icon(f"amountIcon{suffix}", round(font_size * 1.15), **ROW),
                heading(f"amount{suffix}", font_size=font_size, **ROW), size=(160, 60), **keys)


layout("QuickPurchaseMenu", popup_frame(
    "rootNode", label(None, "You are short of", color=INK_SOFT, size=(400, 44), at=(MID, FULL - 140)),
    node("neededNode", heading("neededAmount", color=CORAL, **ROW), gem_icon("neededIcon", at=(6, MID), anchor="left"),
         size=(100, 50), at=(MID, FULL - 194)),
    node("rays", sprite(None, "gem_rays.webp", scale=0.8), size=100, at=(MID, 380)), node("iconHolder", size=190, at=(MID, 380)),
    amount_row("buyNode", "", DISPLAY, at=(MID, 210)),
    button("buyButton", "packageClicked", "", label_name="priceLabel", at=(MID, 96)), title="Need more gems?", height=780))

layout("PopcornQuickPurchaseMenu", popup_frame(
    "rootNode", [panel(None, sprite(None, heap_picture(i, 190), at=(MID, 250)),
                       amount_row(f"amountNode_{i}", f"_{i}", HEADING, at=(MID, 140)),
                       button(f"buyButton_{i}", "packageClicked", "", label_name=f"priceLabel_{i}", font_size=BODY,
                              size=(172, 76), at=(MID, 56)), color=BLUSH, size=(200, 350), at=(MID + (i - 1) * 214, 210))
                 for i in range(3)], title="Need more gems?", height=530))

picture("save_star.webp", Drawing(150, 150, polygon(star_points(14, 72, 60, 75, 75), linear(lighter(GOLD), GOLD), stroke=GOLD,
                                                    stroke_width=5, stroke_linejoin="round")))
layout("FirstPurchaseSaveBadge", node(
    "rootNode", sprite("saveBadgeStar", "save_star.webp"),
    node("saveBadgeText", heading(None, "SAVE\n60%", size=(120, 104)), scale=0.9, rotation=-10), size=150))


def offer_popup(name, heap_level, *top):
    layout(name, popup_frame(
        "rootNode", top, sprite(None, "gem_rays.webp", at=(MID, 520)), sprite(None, heap_picture(heap_level, 340), at=(MID, 520)),
        node("saveBadgeHolder", size=150, at=(MID + 210, 620)),
        heading("gemsAmountLabel", font_size=DISPLAY, size=(FULL - 80, 76), at=(MID, 310)),
        label("originalPriceLabel", color=INK_SOFT, font_size=LARGE, size=(136, 56), at=(MID - 90, 220)),
        heading("priceLabel", color=CORAL, size=(180, 60), at=(MID + 76, 220)),
        button("offerButton", "offerButtonClicked", "", label_name="offerButtonLabel", at=(MID, 100)), height=920))


TITLE = {"size": (FULL - 80, 64), "at": (MID, FULL - 76)}
offer_popup("StarterPackPopup", 5, heading(None, "Starter pack", **TITLE),
            badge(None, label_name="countdownLabel", color=PLUM, size=(200, 52), at=(MID, FULL - 150)))
offer_popup("OneTimeOfferPopup", 4, heading("oneTimeTitleLabel", **TITLE),
            body_text("oneTimeSubtitleLabel", height=80, at=(MID, FULL - 150)))

layout("OneTimeOfferConfirmationPopup", popup_frame(
    "rootNode", heading("confirmationHeaderLabel", color=CORAL, font_size=BODY, **TITLE),
    sprite(None, heap_picture(3, 260), at=(MID, 470)), heading("confirmationTitleLabel", size=(FULL - 80, 64), at=(MID, 310)),
    body_text("confirmationSubtitleLabel", height=90, at=(MID, 226)),
    button("takeOfferButton", "takeOfferButtonClicked", "", label_name="takeOfferButtonLabel", at=(MID, 100)), height=700))

layout("FirstPurchaseActionButton", node("rootNode", node(
    "iconNodeHolder", icon_button("iconNode", "actionButtonClicked", "gift", ground=GOLD, ink=PLUM, enabled=False),
    badge(None, label_name="countdownLabel", size=(112, 32), at=(MID, -4)), visible=False), size=80))
