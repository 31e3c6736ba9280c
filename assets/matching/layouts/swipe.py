"""The swipe screen, and the hint that mimes a swipe over it."""
from assets.kit import *
from assets.matching.art.cards import CARD, CARD_RADIUS, LIKE, PASS
from assets.matching.art.scenes import EMPTY_DECK, HAND

CARD_PLACE = (MID, MID + 104)
PASS_PLACE, LIKE_PLACE = (MID - 116, 140), (MID + 100, 140)
OFFER_SIZE = (520, 96)


def in_row(maker, name, *children, **keys):
    """The screen sets these side by side, from the left."""
    return maker(name, *children, at=(0, MID), anchor="left", **keys)


def offer(stem, selector, style, count, caption, mark):
    words = {"font": BOLD, "font_size": LARGE, "color": WHITE}
    text = in_row(node, f"{stem}LabelHolder", in_row(label, f"{stem}Number", count, **words),
                  in_row(label, f"{stem}Label", caption, **words), size=(280, 60))
    return button(f"{stem}Button", selector, None, node(f"{stem}Holder", text, mark, size=(440, 60), at=(MID, MID + 3)),
                  style=style, size=OFFER_SIZE, visible=False)


def extra_profiles():
    price = in_row(node, "priceNode", panel(None, color=darker(TEAL, 0.42), radius=28),
                   price_row(None, "buyProfilePriceLabel", color=WHITE, font_size=BODY), size=(132, 60))
    caption = node("noMatchLabelNode", label(None, "Can't wait? Meet someone now.", color=LILAC, size=(FULL - 48, FULL)),
                   size=(FULL, 48))
    return [panel("noMatchBoard", node(None, caption, size=(FULL, 56), at=(MID, FULL - 52)), color=PLUM_RAISED,
                  radius=POPUP_RADIUS, size=(610, 312), at=(MID, MID - 164), anchor="top"),
            menu("menu",
                 offer("getFreeProfile", "getFreeProfileClicked", "primary", "1", "free profile",
                       in_row(icon, "getFreeProfileIcon", "video")),
                 offer("buyProfile", "buyProfilesClicked", "gem", "", "new profiles", price),
                 size=(FULL, 204), at=(MID, MID - 354))]


def time_gift():
    return node("reduceTimeNode",
                touch_area("reduceTimeButton", "freeReductionClicked", disc(None, 132, color=GOLD),
                           icon(None, "clock", 48, PLUM, at=(MID, MID + 24)),
                           label("timeAmountLabel", font=BOLD, size=(104, 40), at=(MID, MID - 24))),
                label("tapToApplyLabel", "Tap to apply", font=BOLD, font_size=SMALL, color=GOLD, size=(180, 36), at=(MID, -24)),
                size=132, at=(FULL - 108, MID + 446), visible=False)


def empty_deck():
    """The picture and the two texts show behind the last card, so they stay within its smallest size."""
    timer = node("timerNode", in_row(label, "newProfilesLabel", "New profiles in", font_size=LARGE, color=WHITE),
                 in_row(label, "timerLabel", "00:00:00", font=BOLD, font_size=LARGE, color=GOLD, size=(160, 56)),
                 size=(FULL - 2 * MARGIN, 56), at=(MID, MID - 104))
    return node("noMoreProfilesNode", sprite(None, EMPTY_DECK, at=(MID, MID + 252), scale=0.86),
                heading(None, "You're all caught up", color=WHITE, size=(470, 60), at=(MID, MID + 76)),
                label(None, "Somebody new is already on their way to you.", color=LILAC, size=(450, 90), at=(MID, MID - 8)),
                timer, extra_profiles(), time_gift(), visible=False)


layout("MatchMenu",
       node("rootNode",
            empty_deck(),
            sprite("seasonalAnimal", at=(FULL - 90, -140), visible=False),
            node("selectedNode",
                 menu("selectMenu", image_button("swipeLeftBtn", "swipeLeftClicked", **PASS, at=PASS_PLACE),
                      image_button("swipeRightBtn", "swipeRightClicked", **LIKE, at=LIKE_PLACE))),
            node("matchCards", node("cardHolder"), size=CARD, at=CARD_PLACE, zOrder=1),
            node("seasonalParticles", visible=False, zOrder=2)))


def mime(side, sign, glyph_name, color, caption):
    x = MID + sign * 160
    trail = picture(f"tutorial_trail_{side}.webp", Drawing(250, 150, group(
        rect(-125, -75, 250, 150, linear((color, 0), (color, 0.75), to=(1, 0)), 75), at=(125, 75), scale=(sign, 1))))
    return [sprite(f"ellipse{side}", trail, at=(MID + sign * 4, MID + 110), anchor="left" if sign > 0 else "right"),
            node(f"symbol{side}", disc(None, 124, color=WHITE), icon(None, glyph_name, 64, color), size=124,
                 at=(x + sign * 18, MID + 110)),
            heading(None, caption, color=WHITE, font_size=LARGE, size=(270, 110), at=(x, MID + 280)),
            node(f"handNode{side}", sprite(f"hand{side}", HAND, flipX=sign < 0), size=190, at=(MID + sign * 84, MID - 90))]


layout("MatchTutorialMenu",
       node("rootNode",
            node("displayNode", node("background", panel(None, color=NIGHT, opacity=170, radius=CARD_RADIUS)),
                 mime("Left", -1, "close", VIOLET, "Swipe left to pass"),
                 mime("Right", 1, "heart", CORAL, "Swipe right to like"), size=CARD, at=CARD_PLACE),
            sprite("swipeLeftBtn", PASS["normal"], at=PASS_PLACE), sprite("swipeRightBtn", LIKE["normal"], at=LIKE_PLACE)))

layout("StayTunedBubble",
       node("bubble", sprite(None, color=CREAM, size=24, rotation=45, at=(MID, FULL)), panel(None),
            label(None, "Stay tuned for new characters!", font=BOLD, font_size=SMALL, size=FULL - 24),
            size=(300, 100), at=(0, -76), anchor="top"))
