"""The achievements list and its two cells, the popup of one achievement, and the page that explains them."""
from assets.engagement.art.achievements import EMPTY_STAR, GROUND_MARGIN, MEDAL, MEDAL_BIG, MEDAL_RAYS, QUESTION
from assets.kit import *

CELL = (SCREEN_WIDTH - 2 * MARGIN, 200)
TITLE = (SCREEN_WIDTH - 2 * MARGIN, 110)
STAR_SPACING = 60


def section_title(index, text):
    """The count of finished ones over the total, right of the title, on a line that the screen stretches."""
    return [label(None, text, font=BOLD, font_size=LARGE, color=WHITE, align="left", size=(440, 56), at=(MARGIN, 62),
                  anchor="left"),
            label(f"currentCount_{index}", "0", font=BOLD, font_size=LARGE, color=GOLD, align="right", size=(90, 56),
                  at=(FULL - MARGIN - 80, 62), anchor="right"),
            label(f"maxCount_{index}", "/0", font=BOLD, font_size=LARGE, color=LILAC, align="left", size=(80, 56),
                  at=(FULL - MARGIN - 80, 62), anchor="left"),
            sprite(f"headerLine_{index}", color=PLUM_LINE, size=(10, 3), at=(0, 20), anchor="left")]


def stars():
    return [sprite(f"star_{i}", EMPTY_STAR, at=(FULL - 64 - (2 - i) * STAR_SPACING, FULL - 48)) for i in range(3)]


def collect_button():
    return menu("collectMenu", button("collectButton", None, "Collect", size=(180, 76), font_size=BODY),
                size=(180, 76), at=(FULL - 116, 50), visible=False)


def touch(index):
    """Beside the collect button, which takes its own taps."""
    return menu(f"achievementMenu_{index}", touch_area(f"achivementTouchArea_{index}", None, size=(FULL - 250, FULL),
                                                       at=(0, 0), anchor="bottom_left"))


def icon_holder(default):
    """The screen puts the reward trait's picture in place of the default one."""
    return node("icon", sprite(None, default), size=110, at=(96, MID))


def ground():
    return nine_slice("background", "achievements_tab_normal_0.webp", margins=GROUND_MARGIN)


completed = node("completedNode",
                 touch(1),
                 label(None, "Completed", font=BOLD, font_size=SMALL, color=INK_SOFT, align="left", size=(300, 40),
                       at=(184, FULL - 50), anchor="left"),
                 label("completedTitle", "", font=BOLD, font_size=LARGE, align="left", size=(300, 56), at=(184, 70),
                       anchor="left"),
                 visible=False)


def regular_cell():
    progress_track = node("loadingBack",
                          progress_bar("loadingProgress", size=(280, 36), color=CORAL),
                          label("progressLabel", "", font=BOLD, font_size=SMALL, color=INK, size=(160, 36)),
                          size=(280, 36), at=(184, 50), anchor="left")
    reward = [gem_icon("rewardIcon", 40, at=(FULL - 136, 106)),
              label("rewardLabel", "", font=BOLD, font_size=BODY, color=darker(TEAL, 0.2), align="left", size=(90, 44),
                    at=(FULL - 110, 106), anchor="left")]
    active = node("activeNode", touch(0),
                  label("descriptionLabel", "", font=BOLD, font_size=BODY, align="left", valign="top", size=(270, 84),
                        at=(184, FULL - 28), anchor="top_left"),
                  progress_track, reward, collect_button())
    return node("cell", shadow(), ground(), icon_holder(MEDAL), active, completed, stars(), size=CELL,
                at=(CELL[0] / 2, CELL[1] / 2))


def hidden_cell():
    active = node("activeNode", touch(0),
                  label("descriptionLabel", "Keep playing to find it", font=BOLD, font_size=BODY, color=WHITE,
                        align="left", size=(270, 110), at=(184, MID), anchor="left"),
                  collect_button(), sprite("star_0", EMPTY_STAR, at=(FULL - 64, FULL - 48), visible=False))
    # The ground of a hidden one that is not reached yet is half see-through: a base of night keeps the shadow from
    # showing through it as a dark band, and its white words readable.
    base = panel(None, color=NIGHT, radius=28)
    return node("cell", shadow(), base, ground(), icon_holder(QUESTION), active, completed, size=CELL,
                at=(CELL[0] / 2, CELL[1] / 2))


layout("AchievementsCell", regular_cell())
layout("AchievementsCellHidden", hidden_cell())

hidden_title = node("titleNodeHolder_1", section_title(1, "Hidden achievements"), size=TITLE, at=(MID, 0),
                    anchor="bottom")
layout("AchievementsMenu", node(
    "rootNode",
    backdrop(None),
    node("scrollableLayerHolder",
         node("scrollableNode",
              node("header", section_title(0, "Your achievements"), size=(TITLE[0], 140), at=(MID, 0), anchor="bottom"),
              node("achievementsNode", hidden_title, size=(FULL, 10), at=(MID, 0), anchor="bottom"),
              size=(FULL, FULL), at=(MID, FULL), anchor="top")),
    sprite("footerOverlay", picture("achievements_footer_fade.webp", Drawing(16, 120, rect(0, 0, 16, 120, linear(
        (NIGHT, 0), NIGHT)))), size=(FULL, 120), at=(MID, 0), anchor="bottom", visible=False)))

trait = node("traitNode",
             node("imageBig", size=256, at=(MID, FULL - 230)),
             node("imageSmall", size=128, at=(MID + 110, FULL - 320), visible=False),
             heading("name", "", size=(FULL - 2 * MARGIN, 56), at=(MID, FULL - 400)),
             body_text("description", "", height=80, at=(MID, FULL - 462)))
medal = node("medalNode", sprite(None, MEDAL_RAYS), sprite(None, MEDAL_BIG), size=240, at=(MID, FULL - 300),
             visible=False)
info = node(None,
            sprite("completedBackground", color=blend(GOLD, WHITE, 0.7), size=(FULL - 2 * MARGIN, 140),
                   at=(MID, 330), visible=False),
            label("requirement", "", font=BOLD, font_size=BODY, size=(FULL - 3 * MARGIN, 80), at=(MID, 350)),
            node("starsNode", [sprite(f"star_{i}", EMPTY_STAR, at=(MID + (i - 1) * STAR_SPACING, 280)) for i in range(3)]),
            sprite("questionMark", QUESTION, at=(MID, 270), scale=0.6, visible=False),
            label("buttonExplanation", "", color=INK_SOFT, font_size=SMALL, size=(FULL - 3 * MARGIN, 70), at=(MID, 210)))
navigation = menu(None, button("navigationButton", "navigationClicked", None,
                               node("goToAchievementsNode", label(None, "See achievements", font=BOLD, color=WHITE,
                                                                  size=(FULL - 40, 60), at=(MID, MID + 3))),
                               node("goToTraitsNode", label(None, "See traits", font=BOLD, color=WHITE,
                                                            size=(FULL - 40, 60), at=(MID, MID + 3))),
                               at=(MID, 100)))
layout("AchievementInfoPopup", popup_frame("rootNode", trait, medal, info, navigation, height=980))

info_page("AchievementsTutorialMenu", "Achievements and traits",
          label("titleLbl", "", font=BOLD, font_size=LARGE, size=(FULL - 3 * MARGIN, 0), anchor="bottom", visible=False),
          label("bodyLbl", "", color=INK_SOFT, size=(FULL - 3 * MARGIN, 0), anchor="top", visible=False),
          node("sectionNode", size=(FULL, 10), anchor="top", visible=False),
          length=400, close="closeClicked")
