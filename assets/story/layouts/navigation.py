"""Moving about in a conversation: the reader's buttons, and the developer's screen."""
from assets.kit import *

MOVES = (("backButton", "back", "left"), ("backToChoiceButton", "backToChoice", "refresh"),
         ("fastForwardButton", "fastForwardToChoice", "right"), ("skipButton", "skip", "exit"))
layout("ConversationNavigationMenu", panel(
    "rootNode", [icon_button(name, selector, symbol, at=(62 + 100 * k, MID)) for k, (name, selector, symbol) in enumerate(MOVES)],
    color=PLUM, radius=52, size=(424, 112), at=(MID, 100)))


def small(name, selector, text, x, y, width=300, style="dark", **keys):
    return button(name, selector, text, style=style, size=(width, 80), font_size=SMALL, at=(MID + x, y), **keys)


def switch(name, selector, label_name, x, y):
    """Plum while its label is white; shown selected, its label takes a colour that reads on blush."""
    size = (300, 80)
    return image_button(name, selector, button_pictures(size, PLUM_RAISED)["normal"],
                        label(label_name, "", font=BOLD, font_size=SMALL, color=WHITE, at=(MID, MID + 3),
                              size=(FULL - 24, FULL - 12)),
                        selected=button_pictures(size, BLUSH)["normal"], size=size, at=(MID + x, y))


def figure(caption, name, x):
    return [label(None, caption, color=INK_SOFT, font_size=SMALL, size=(260, 40), at=(MID + x, 640)),
            heading(name, size=(260, 56), at=(MID + x, 594))]


layout("ConversationDebugMenu", popup_frame(
    "rootNode", figure("Story", "storyId", -158), figure("Chapter", "chapterId", 158),
    switch("noteSavedButton", "noteSavedClicked", "noteSavedLabel", -158, 500),
    switch("noteSatisfiedButton", "noteSatisfiedClicked", "noteSatisfiedLabel", 158, 500),
    small("modifyNoteButton", "modifyNoteClicked", "Modify a note", 0, 404, width=616),
    icon_button("reduceButton", "reduceLovePoints", "minus", at=(MID - 268, 290)),
    heading("lovePointsAmount", size=(130, 64), at=(MID - 158, 290)),
    icon_button("increaseButton", "increaseLovePoints", "plus", at=(MID - 48, 290)),
    small("lovePointsPlusLevelButton", "increaseLoveLevel", "+ Level", 79, 290, width=142),
    small("setButton", "setLovePoints", "Set", 237, 290, width=142, style="primary"),
    node("conversationBtn", panel(None, label("amountLabel", size=(FULL - 32, 56)), color=BLUSH, size=(300, 80), at=(MID - 158, MID)),
         small("openButton", "openConversationButtonClicked", "Open chapter", 158, MID, style="primary"),
         size=(FULL, 80), at=(MID, 140)),
    title="Conversation", height=810))
