"""The screens that interrupt or follow a conversation."""
from assets.kit import *
from assets.story.love_meter import BARS, ICON_SIDE, bar_picture, status_icon

PORTRAIT = 184


def character_cell(i):
    """The game adds the portrait over the cell's children."""
    return touch_area(f"npcCell_{i}", "characterClicked", disc(None, PORTRAIT + 8, color=CREAM_LINE),
                      disc(f"selectedNode_{i}", PORTRAIT + 24, visible=False),
                      label(f"npcName_{i}", font=BOLD, size=(PORTRAIT + 20, 44), at=(MID, -40)),
                      size=PORTRAIT, at=(MID, 350), tag=i, visible=False)


layout("ChooseCharacterMenu",
       node("rootNode",
            popup_frame(None, heading("instructionLabel", size=(FULL - 2 * MARGIN, 64), at=(MID, FULL - 72)),
                        body_text("speechBubbleLabel", height=100, at=(MID, FULL - 166)),
                        node("npcCellRow", size=0, at=(MID, 350)), menu(None, [character_cell(i) for i in range(4)]),
                        primary_button("confirmButton", "confirmClicked", "Confirm", at=(MID, 96)),
                        height=700, at=(MID, share(0.42)))))

# A row holds its NPC's newest message on two lines, at the size of the others.
CHAT_ROW, CHAT_PITCH = (POPUP_WIDTH - 2 * MARGIN, 172), 188


def chat_row_place(i):
    return {"size": CHAT_ROW, "at": (MID, FULL - 290 - i * CHAT_PITCH)}


def chat_cell(variant, i):
    def named(name):
        return f"{name}{variant}_{i}"

    text = {"align": "left", "anchor": "left"}
    meter = node(None, panel(None, color=CREAM_LINE, radius=13), progress(named("loveMeterProgress"), bar_picture("conversationEnd")),
                 size=BARS["conversationEnd"], at=(156, 24), anchor="left", scale=0.5)
    return touch_area(named("npcCell"), "npcSelected", panel(None, color=BLUSH),
                      node(named("avatarAndLoveInfo"), node(named("avatarPlaceholder")),
                           sprite(named("loveStatusIcon"), status_icon(SKY, "smile", ICON_SIDE), at=(FULL - 12, 14), scale=0.66),
                           disc(named("notificator"), 40, label(named("notificatorLabel"), font=BOLD, font_size=SMALL, color=WHITE),
                                at=(FULL - 12, FULL - 12), visible=False),
                           size=116, at=(76, MID)),
                      label(named("npcNameLabel"), font=BOLD, size=(350, 42), at=(156, FULL - 36), **text),
                      label(named("npcMessageLabel"), font_size=SMALL, color=INK_SOFT, size=(370, 72), at=(156, 76), **text), meter,
                      disc(named("chatNormal"), 68, icon(None, "chat", 36), at=(FULL - 52, MID)),
                      disc(named("chatSelected"), 68, icon(None, "chat", 36), color=darker(CORAL), at=(FULL - 52, MID), visible=False),
                      tag=i, **chat_row_place(i))


def online_card(variant, cells, *children):
    return popup_frame(f"contentNode{variant}", heading(None, "Keep the spark going", size=(FULL - 2 * MARGIN, 64), at=(MID, FULL - 76)),
                       body_text(None, "Someone is online and waiting for you.", height=60, at=(MID, FULL - 150)),
                       menu(f"npcCellMenu{variant}", [chat_cell(variant, i) for i in range(cells)]), children,
                       height=240 + cells * CHAT_PITCH)


def swipe_button(**keys):
    return primary_button(None, "swipeToChatClicked", "Meet someone new", **keys)


layout("ConversationEndMenu",
       node("rootNode", node("touchAreaNode"),
            popup_frame("contentNodeMini", disc(None, 132, icon(None, "moon", 76, GOLD), color=PLUM_RAISED, at=(MID, FULL - 112)),
                        heading("titleMini", size=(FULL - 2 * MARGIN, 64), at=(MID, FULL - 228)),
                        body_text("descriptionMini", "[NPCFullName] will write to you soon. Why not say hello to somebody else?",
                                  height=100, at=(MID, FULL - 316)),
                        swipe_button(at=(MID, 96)), height=540),
            online_card("Small", 1), online_card("Big", 3, node("keepSwipingHolder", swipe_button(), **chat_row_place(2)))))

layout("ClosetCompletedTransitionMenu",
       node("rootNode", backdrop("background", top=PLUM, bottom=darker(CORAL, 0.25)),
            node("playerModelNode", size=0, at=(share(0.28), 0)), node("NPCModelNode", size=0, at=(share(0.72), 0)),
            heading("haveFunLabel", "Have fun!", font_size=DISPLAY, color=WHITE, size=(POPUP_WIDTH, 90), at=(MID, share(0.84)))))

parameters({"conversationEnd": {"menuAppearDelaySeconds": 3,
                                "flavorMessages": ["Thinking of you…", "Are you around?", "I have something to tell you."]}})
