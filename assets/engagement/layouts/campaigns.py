"""The campaign's icon in the header and its tutorial, its progress popup and its level-up menu."""
from assets.engagement.art.campaigns import BADGE, FRAME, GLOW, HIGHLIGHT
from assets.engagement.art.marks import CHECKMARK
from assets.kit import *

ICON = (150, 72)
ICON_BAR = (72, 12)

icon_track = picture("campaign_icon_track.webp", Drawing(*ICON_BAR, rect(0, 0, *ICON_BAR, PLUM_LINE, ICON_BAR[1] / 2)))
icon_fill = picture("campaign_icon_fill.webp", Drawing(*ICON_BAR, rect(0, 0, *ICON_BAR, GOLD, ICON_BAR[1] / 2)))


layout("EngagementCampaignsProgressIcon", node(
    "rootNode",
    sprite("backgroundShadow", GLOW, visible=False, opacity=0),
    node("iconNodeHolder", node("iconNodeHolderForBounce", node(
        "iconNode",
        panel(None, color=PLUM_RAISED, radius=34), panel(None, color=GOLD, radius=34, outline=2),
        node("avatarHolder", size=56, at=(40, MID)),
        label("levelLabel", "lvl: 1", font=BOLD, font_size=SMALL, color=GOLD, size=(80, 34), at=(108, MID + 12)),
        nine_slice("levelProgressBg", icon_track,
                   nine_slice("levelProgress", icon_fill, size=(0, FULL), at=(0, 0), anchor="bottom_left", margins=0.45),
                   size=ICON_BAR, at=(108, MID - 16), margins=0.45),
        menu("menu", touch_area("progressButton", "progressClicked"))))),
    size=ICON, at=(ICON[0] / 2, ICON[1] / 2)))

tutorial("EngagementCampaignsTutorialMenu",
         [sprite("tapIconHighlightCenter", HIGHLIGHT, at=(FULL - 107, FULL - 62)),
          node("campaignBadge", disc(None, 200, sprite(None, BADGE), color=PLUM_RAISED), size=200, at=(MID, MID + 160)),
          tutorial_caption("Your own campaign",
                           "Chapters, dates and more earn experience. Tap the icon to see how far you have come.",
                           MID - 90, height=250, name="captionCard")])


ROW_STEP, GEMS_ROW = 64, 76
CARD_HEIGHT = 1056


def row_y(index):
    """The gems spent have a bar of their own under their row."""
    return FULL - 416 - index * ROW_STEP - (GEMS_ROW if index >= 4 else 0)


def action_row(index, text, glyph_name):
    y = row_y(index)
    return [icon(None, glyph_name, 40, CORAL, at=(MARGIN + 24, y)),
            label(None, text, color=INK, align="left", size=(380, 44), at=(MARGIN + 60, y), anchor="left"),
            label(f"expAmountLabel_{index}", "+[number] xp", font=BOLD, color=darker(GOLD, 0.25), align="right",
                  size=(180, 44), at=(FULL - MARGIN, y), anchor="right")]


def task_row(index, text):
    y = FULL - 916 - index * 84
    progress = nine_slice(f"additionalTaskProgressBg_{index}", picture("campaign_task_track.webp", Drawing(200, 30, rect(
        0, 0, 200, 30, BLUSH, 15))),
        nine_slice(f"additionalTaskProgressFill_{index}", picture("campaign_task_fill.webp", Drawing(200, 30, rect(
            0, 0, 200, 30, CORAL, 15))), size=(0, FULL), at=(0, 0), anchor="bottom_left", margins=0.45),
        label(f"additionalTaskProgressLabel_{index}", "", font=BOLD, font_size=SMALL, size=(FULL, FULL)),
        size=(200, 30), at=(FULL - MARGIN, y), anchor="right", margins=0.45)
    return [label(f"additionalTaskLabel_{index}", text, color=INK, align="left", size=(400, 70),
                  at=(MARGIN, y), anchor="left"),
            progress, sprite(f"additionalTaskCheckmark_{index}", CHECKMARK, at=(FULL - MARGIN - 40, y), scale=0.7,
                             visible=False)]


gems_row = [
    label("spendDiamondsLabel", "Every [number] gems you spend", font_size=SMALL, color=INK_SOFT, align="left",
          size=(420, 40), at=(MARGIN + 60, row_y(3) - 44), anchor="left"),
    nine_slice("spendDiamondsProgressBg", picture("campaign_gems_track.webp", Drawing(260, 24, rect(0, 0, 260, 24, BLUSH, 12))),
               nine_slice("spendDiamondsProgressFill", picture("campaign_gems_fill.webp", Drawing(260, 24, rect(
                   0, 0, 260, 24, TEAL, 12))), size=(0, FULL), at=(0, 0), anchor="bottom_left", margins=0.45),
               size=(260, 24), at=(MARGIN + 60, row_y(3) - 84), anchor="left", margins=0.45),
    label("gemsSpendAmountLabel", "", font=BOLD, font_size=SMALL, color=INK_SOFT, align="left", size=(150, 36),
          at=(MARGIN + 340, row_y(3) - 84), anchor="left")]

content = popup_frame(
    None,
    node("avatarHolder", size=150, at=(MID, FULL - 120)),
    progress("playerLevelProgressTimer", picture("campaign_level_ring.webp", Drawing(180, 180, circle(
        90, 90, 84, "none", stroke=GOLD, stroke_width=10))), radial=True, percentage=0, at=(MID, FULL - 120)),
    heading("playerLevelLabel", "Level [number]", size=(FULL - 2 * MARGIN, 56), at=(MID, FULL - 236)),
    label("levelExperienceLabel", "", font=BOLD, color=darker(GOLD, 0.25), size=(300, 44), at=(MID, FULL - 280)),
    label("campaignCompletedLabel", "Campaign complete!", font=BOLD, color=GREEN, size=(FULL - 2 * MARGIN, 44),
          at=(MID, FULL - 280), visible=False),
    label(None, "Earn experience", font=BOLD, font_size=LARGE, align="left", size=(FULL - 2 * MARGIN, 48),
          at=(MARGIN, FULL - 356), anchor="left"),
    action_row(0, "Finish a chapter", "book"), action_row(1, "Reach the highest status", "heart"),
    action_row(2, "Finish a date", "star"), action_row(3, "Spend gems", "gem"),
    action_row(4, "Reach a fan-gifts mega level", "gift"),
    gems_row,
    label("fanGiftsLockedLabel", "Fan gifts unlock later", font_size=SMALL, color=INK_SOFT, align="right",
          size=(300, 36), at=(FULL - MARGIN, row_y(4) - 38), anchor="right", visible=False),
    label(None, "Main goals", font=BOLD, font_size=LARGE, align="left", size=(FULL - 2 * MARGIN, 48),
          at=(MARGIN, FULL - 850), anchor="left"),
    task_row(0, "Perfect dates to finish: [number]"), task_row(1, "Matches at their highest status: [number]"),
    height=CARD_HEIGHT)
# The code scales "contentNode" to fit between the header and the footer. As wide as the screen, with the card's margins
# on both sides, and low enough to fit a short phone, it keeps its size: scaled down, its smaller words would be hard to
# read, and scaled up, the card would lose its margins.
layout("EngagementCampaignsExpandedProgressPopup",
       node("rootNode", node("contentNode", content, size=(SCREEN_WIDTH, CARD_HEIGHT))))

LEVEL_BAR = (420, 36)
layout("EngagementCampaignsLevelUpMenu", node(
    "rootNode",
    heading("titleLabel", "", color=WHITE, font_size=DISPLAY, size=(FULL - 2 * MARGIN, 80), at=(MID, MID + 420)),
    node("iconNode", sprite(None, FRAME, scale=1.4), node("avatarHolder", size=150, at=(MID, MID)), size=280,
         at=(MID, MID + 170)),
    node("bubbleNode",
         panel(None, color=CREAM, radius=POPUP_RADIUS),
         clip(None, label("currentLevelLabel", "lvl: 1", font=BOLD, font_size=HEADING, color=INK, size=(FULL, 64)),
              label("nextLevelLabel", "lvl: 2", font=BOLD, font_size=HEADING, color=INK, size=(FULL, 64)),
              size=(260, 70), at=(MID, FULL - 56)),
         nine_slice("levelProgressBg", picture("campaign_level_track.webp", Drawing(*LEVEL_BAR, rect(
             0, 0, *LEVEL_BAR, BLUSH, 18))),
             nine_slice("levelProgress", picture("campaign_level_fill.webp", Drawing(*LEVEL_BAR, rect(
                 0, 0, *LEVEL_BAR, linear(lighter(GOLD, 0.2), GOLD, to=(1, 0)), 18))), size=(0, FULL), at=(0, 0),
                 anchor="bottom_left", margins=0.45),
             node("levelSparkleHolder", size=10, at=(FULL, MID)),
             size=LEVEL_BAR, at=(MID, 104), margins=0.45),
         # The points sit on the bubble's own ground: under the dim, the chat or menu behind has texts of its own.
         label("progressLabel", "", font=BOLD, color=INK, size=(FULL - 2 * MARGIN, 50), at=(MID, 46)),
         size=(540, 250), at=(MID, MID - 185))))
