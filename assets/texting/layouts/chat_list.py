"""The chat list, its cells, and the popup for a match with an old chat."""
from assets.kit import *
from assets.texting.love_ring import love_ring, online_dot

CELL = (SCREEN_WIDTH - 2 * MARGIN, 184)
MATCH_CELL = (208, 250)
TITLE = 48
TEXT_LEFT = 176
HANGING = {"at": (MID, FULL), "anchor": "top"}


def card(name, fill, edge):
    return picture(name, Drawing(96, 96, rect(1, 1, 94, 94, fill, 32, stroke=edge, stroke_width=2)))


card("frenzy_chat_board_npc.webp", "#F5EEFF", VIOLET)
card("chat_board_ai_npc.webp", "#EEF6FF", SKY)
picture("ai_chat_board_status.webp", Drawing(64, 64, circle(32, 32, 31.5, WHITE), circle(32, 32, 28, SKY),
                                             glyph("sparkle", 32, 32, 36)))


def discount_tag(**keys):
    return badge("frenzyTag", label_name="frenzyPercentageLabel", color=VIOLET, size=(88, 40), visible=False, **keys)


def section_title(name, text, y=MID):
    return label(name, text, font=BOLD, font_size=LARGE, align="left", size=(FULL - 2 * MARGIN - 16, TITLE), at=(MID, y))


def section(name, title_name, title, cells_name):
    """The node is as high as its title, and the cells hang below it."""
    return node(name, section_title(title_name, title, MID + 6), node(cells_name, size=(FULL, 0), at=(MID, 0), anchor="top"),
                size=(FULL, TITLE), **HANGING)


def no_matches():
    art = picture("chats_empty.webp", Drawing(
        340, 280, circle(170, 140, 130, BLUSH), glyph("chat", 128, 120, 150, WHITE),
        group(glyph("chat", 0, 0, 120, CORAL), at=(222, 176), scale=(-1, 1)), love_heart(252, 74, 56),
        sparkles((62, 210, 32), (300, 120, 24))))
    return node("noMatchesLabel", sprite(None, art, at=(MID, MID + 170)),
                heading(None, "No chats yet", size=(FULL - 2 * MARGIN, 64), at=(MID, MID - 24)),
                body_text(None, "Swipe right on someone you like. When you match, your chat starts here.",
                          at=(MID, MID - 124), size=(640, 130)), visible=False)


layout("ChatMenu", node(
    "rootNode", sprite(None, color=CREAM, size=(FULL, FULL + 2 * FOOTER_HEIGHT), **HANGING), no_matches(),
    node("scrollableArea", node(
        "scrollableContent",
        node("justMatchNode", section_title(None, "New matches", FULL - 54),
             node("justMatchedAvatars", size=(FULL, MATCH_CELL[1]), at=(MID, 0), anchor="bottom"),
             size=(FULL, MATCH_CELL[1] + 84), **HANGING),
        section("activeAIChatsNode", None, "AI chats", "activeAIChats"),
        section("activeNPCsNode", "activeNPCsLabel", "Messages", "activeChats")))))

layout("ActiveChatCell", node(
    "cell", nine_slice("background", card("chat_board_npc.webp", WHITE, "#F3E2E2"), margins=0.4, size=(FULL, FULL - 16)),
    love_ring("chat", BLUSH, online_dot("onlineIcon", WHITE, at=(FULL - 20, FULL - 20)),
              sprite("notificator", news_dot(), at=(18, FULL - 18), visible=False), at=(88, MID + 4)),
    label("name", font=BOLD, font_size=LARGE, align="left", size=(400, 48), at=(TEXT_LEFT, MID + 42), anchor="left"),
    label("lastMessage", font_size=28, align="left", valign="top", size=(420, 80), at=(TEXT_LEFT, MID + 17),
          anchor="top_left"),
    panel("dateInProgress", icon(None, "heart", 28, CORAL, at=(34, MID)),
          label("dateInProgressLabel", font=BOLD, font_size=SMALL, color=CORAL, align="left", size=(FULL - 72, FULL),
                at=(58, MID), anchor="left"),
          color=BLUSH, radius=24, size=(400, 52), at=(TEXT_LEFT, MID - 22), anchor="left", visible=False),
    disc("newMessagesNotificator", 48, label("newMessagesNotificatorAmount", font=BOLD, font_size=SMALL, color=WHITE,
                                             size=(44, 40)), at=(FULL - 48, MID), visible=False),
    discount_tag(at=(FULL - 64, FULL - 16)), size=CELL))


def timer_pill(name, fill):
    return picture(name, Drawing(160, 42, rect(1, 1, 158, 40, fill, 20, stroke=CREAM_LINE, stroke_width=2)))


def match_portrait(side, *children, **keys):
    """An NPC's picture in a bright ring."""
    outer = side + 22
    ring = picture(f"match_ring_{side}.webp", Drawing(outer, outer, circle(
        outer / 2, outer / 2, outer / 2 - 3.5, "none", stroke=linear(GOLD, CORAL, VIOLET, to=(1, 1)), stroke_width=6)))
    return node(None, sprite(None, ring), node("avatarNode", size=side), children, size=outer, **keys)


timer_pill("chat_match_timer_back_frenzy.webp", VIOLET)
layout("JustMatchedCell", node(
    "rootNode",
    match_portrait(128, online_dot("onlineIndicator", CREAM, at=(FULL - 22, FULL - 22)), at=(MID, FULL - 80)),
    sprite("timerBackground", timer_pill("chat_match_time_back.webp", WHITE), at=(MID, 84)),
    icon("timerIcon", "clock", 24, CORAL, at=(MID - 58, 84)),
    label("timerLabel", "00:00:00", font=BOLD, font_size=SMALL, size=(116, 40), at=(MID + 14, 84)),
    label("nameLabel", font=BOLD, font_size=SMALL, size=(FULL - 20, 44), at=(MID, 36)),
    discount_tag(at=(48, FULL - 22)), size=MATCH_CELL))

layout("RestoreChatPopup", popup_frame(
    "rootNode", match_portrait(200, at=(MID, FULL - 160)),
    heading("nameLabel", size=(FULL - 3 * MARGIN, 64), at=(MID, FULL - 318)),
    body_text(None, "You two have talked before. Pick up where you left off, or start again?",
              at=(MID, FULL - 420)),
    gem_button("keepChatButton", "keepChat", "Keep chat", "keepChatGemAmount", size=(500, 96), at=(MID, 204)),
    secondary_button("loseChatButton", "loseChat", "Start over", size=(500, 96), at=(MID, 92)), height=770))
