"""The text thread: its header, the space for the bubbles, and the panel of replies below."""
from assets.kit import *
from assets.store.art.prices import frenzy_tag
from assets.texting.love_ring import RING, love_ring, online_dot

SLOT = 124  # The room of one reply in the panel. At rest, the second is below the screen's edge.
PANEL = 2 * SLOT + 40
HINT_ROOM = 56  # Between the panel and the newest bubble.
REPLY_WIDTH = SCREEN_WIDTH - 2 * MARGIN
AVATAR_DROP = 141

layout("TextingMenuHeader", node(
    "rootNode", header_band(size=(FULL, HEADER_HEIGHT + 8), anchor="top"),
    node(None, label("nameLabel", font=BOLD, font_size=LARGE, color=WHITE, size=(0, 48)), size=(300, 48), at=(MID, FULL - 40)),
    node("avatarNode", disc(None, RING + 16, color=PLUM),
         love_ring("texting", PLUM_LINE, online_dot("onlineIndicator", PLUM, at=(FULL - 20, FULL - 20)),
                   sprite("notificator", news_dot(), at=(18, FULL - 18))),
         touch_area("avatarButton", "avatarClicked"), size=RING + 16, at=(MID, FULL - AVATAR_DROP)),
    size=(FULL, AVATAR_DROP + RING / 2 + 20), at=(MID, FULL), anchor="top"))


# The replies

def reply_face(name, height, premium):
    """The look of a reply. It is a button only to be shown pressed; the reply around it takes the touches."""
    def state(suffix, fill, edge, mark=None):
        shape = rect(1.5, 1.5, REPLY_WIDTH - 3, height - 3, fill, 44, stroke=edge, stroke_width=3)
        send = mark and glyph("send", REPLY_WIDTH - 52, height / 2, 40, mark)
        return picture(f"texting_reply_{'premium' if premium else 'free'}_{height}{suffix}.webp",
                       Drawing(REPLY_WIDTH, height, shape, send))

    if premium:
        looks = state("", linear("#FFF1C9", "#FFDD8C"), GOLD), state("_selected", darker(GOLD, 0.2), GOLD), None
    else:
        looks = (state("", WHITE, CORAL, CORAL), state("_selected", CORAL, CORAL, WHITE),
                 state("_disabled", CREAM, CREAM_LINE, CREAM_LINE))
    return lambda *children: image_button(name, None, looks[0], *children, selected=looks[1], disabled=looks[2],
                                          size=(REPLY_WIDTH, height), visible=not premium)


def price_pill(name, color):
    return picture(name, Drawing(124, 60, rect(0, 0, 124, 60, color, 30)))


price_pill("texting_premium_price_back_frenzy.webp", VIOLET)


def reply(prefix, i, height, lines):
    def named(part):
        return f"{prefix}_{part}_{i}"

    right, words = (FULL - 78, MID), {"font": BOLD, "font_size": BODY}
    price = node(named("priceNode"), sprite(named("priceBackground"), price_pill("texting_field_price_bg.webp", PLUM)),
                 gem_icon(side=36, at=(32, MID)), label(named("priceLabel"), color=WHITE, size=(60, 44), at=(82, MID), **words),
                 size=(124, 60), at=right)
    parts = [reply_face(named("free"), height, False)(),
             reply_face(named("premium"), height, True)(
                 price, label(named("freeLabel"), "Free", size=(124, 44), at=right, **words),
                 icon(named("giftedLabel"), "ticket", 52, INK, at=right),
                 frenzy_tag(named("frenzyDiscountTag"), named("frenzyDiscountTagPrice"), at=(FULL - 78, FULL)),
                 # Left of the struck-out price, with room for the little hearts around it.
                 node(named("lovePointsNode"), size=96, scale=0.8, at=(FULL - 196, FULL + 2))),
             label(named("label"), align="left", size=(REPLY_WIDTH - 184, 44 * lines), at=(34, MID), anchor="left")]
    option = touch_area(named("option"), None, size=(REPLY_WIDTH, height), at=(MID, FULL - SLOT * (i + 0.5)), visible=False)
    return option | {"children": parts}  # As they are: the kit would give each face a menu of its own.


layout("ChoiceTextingMenu",
       menu("choicesMenu", [[reply("short", i, 92, 1), reply("long", i, 112, 2)] for i in range(2)],
            size=(SCREEN_WIDTH, 2 * SLOT), at=(MID, FULL), anchor="top"),
       badge("specialChoiceBackground_0", "Free premium reply", color=TEAL, size=(290, 44), at=(FULL - MARGIN - 145, FULL + 42),
             visible=False))


# The thread

def in_slot(name, i, *children):
    return node(name, children, size=(REPLY_WIDTH, SLOT), at=(MID, FULL - 16 - SLOT * (i + 0.5)), visible=False)


def two_lines(first_name, first, second_name, second):
    return [label(first_name, first, font=BOLD, size=(FULL, 44), at=(MID, MID + 22)),
            label(second_name, second, font_size=SMALL, color=INK_SOFT, size=(FULL, 40), at=(MID, MID - 20))]


def reply_panel():
    hint = panel("choiceHintBackground", icon("choiceHintIcon", "bulb", 32, GOLD, at=(34, MID)),
                 label("choiceHintLabel", font_size=SMALL, color=WHITE, size=(FULL - 84, FULL - 4), at=(MID + 18, MID)),
                 color=PLUM, radius=22, size=(REPLY_WIDTH, 48), at=(MID, FULL + 26))
    footers = [
        in_slot("offlineMessageNode", 1, two_lines("offlineMessage_1", "[NPCFullName] is offline", "offlineMessage_2",
                                                   "Your chat goes on when [NPCFullName] is back.")),
        in_slot("notifyMeMessageNode", 0, two_lines("notifyMeMessage_1", "More of [NPCShortName] is on the way", None,
                                                    "We can tell you as soon as the story goes on.")),
        in_slot("notifiedMessageNode", 0, two_lines(None, "You are on the list", "notifiedMessage_2",
                                                    "We will tell you when [NPCShortName] writes again.")),
        button("btnNotifyMe", "notifyMeClicked", "Notify me", at=(MID, FULL - 16 - SLOT * 1.5), visible=False),
        badge("freeInviteBackground", "Free invite", color=TEAL, size=(230, 44), at=(FULL - MARGIN - 115, FULL + 26),
              visible=False)]
    down = icon_button("downButton", "downClicked", "down", side=84, ground=PLUM_RAISED, at=(0, MID), anchor="left")
    return node("choiceNode",
                # The ground goes on below the foot, for a panel that stands higher to give a golden reply's heart room.
                node(None, sprite(None, color=WHITE, size=(FULL, FULL + SLOT), at=(MID, FULL), anchor="top"),
                     sprite(None, color=CREAM_LINE, size=(FULL, 2), at=(MID, FULL)),
                     sprite("choicePremiumLine", color=GOLD, size=(FULL, 6), at=(MID, FULL)), hint, footers,
                     node("textingButtonsNode", size=(FULL, FULL - 16), at=(MID, 0), anchor="bottom"),
                     size=(FULL, PANEL), at=(MID, 0), anchor="bottom"),
                # The button is out of sight when it has moved right by its own width.
                menu(None, down | {"sizeAbs": "108,84"}, size=(108, 84), at=(FULL, FULL + 30), anchor="right"),
                node("lovePointsAnimatedIconPlaceholder", size=96, at=(FULL - 110, FULL + 170)),
                size=(FULL, PANEL + HINT_ROOM), at=(MID, -SLOT), anchor="bottom")


def wallpaper():
    glyphs = ["heart", "sparkle", "chat", "moon", "music", "star", "mail"]
    return picture("texting_wallpaper.webp", Drawing(SCREEN_WIDTH, 1700, [
        group(glyph(glyphs[(3 * row + column) % len(glyphs)], 0, 0, 44, "#FCEDEA"),
              at=(column * 150 + (75 if row % 2 else 0), row * 130), rotate=(row * 37 + column * 53) % 50 - 25)
        for row in range(14) for column in range(6)]))


def like_message():
    band = picture("texting_like_band.webp", Drawing(SCREEN_WIDTH, 200, rect(
        0, 0, SCREEN_WIDTH, 200, linear(VIOLET, CORAL, PEACH, to=(1, 0)), opacity=0.95)))
    return node("emojiReactionNode", nine_slice("emojiReactionMessageBackground", band, size=(FULL, 200)),
                label("emojiReactionMessageLabel", font=BOLD, color=WHITE, size=(FULL - 2 * MARGIN, 176), at=(MID, MID - 50)),
                node("emojiReactionHeartsPlaceholder", size=96, at=(MID, MID + 150)))


layout("TextingMenu", node(
    "rootNode", sprite(None, color=CREAM, size=FILL), sprite(None, wallpaper()), node("seasonalBackgroundPlaceholder"),
    node("textingSpace", node(None, node("bubbleSpace", size=(FULL - 32, 0), at=(MID, 0), anchor="bottom"),
                              size=(FULL, 0), at=(MID, PANEL + HINT_ROOM - SLOT), anchor="bottom")),
    reply_panel(), like_message()))
