"""The menu of the day's tasks, and its cell."""
from assets.engagement.art.marks import CHECKMARK, DONE
from assets.kit import *

CELL = (POPUP_WIDTH - 2 * MARGIN, 156)
CELLS = 3  # As many as a batch holds.
BAR = (300, 40)
STEP = CELL[1] + GAP

track = picture("daily_task_track.webp", Drawing(*BAR, rect(0, 0, *BAR, darker(BLUSH, 0.06), BAR[1] / 2)))
fill = picture("daily_task_fill.webp", Drawing(*BAR, rect(0, 0, *BAR, linear(lighter(CORAL, 0.2), CORAL, to=(1, 0)), BAR[1] / 2)))


def progress_row():
    """The second label, in the fill's colours, shows only over the part that is done."""
    count = {"font": BOLD, "font_size": SMALL, "size": (FULL, FULL)}
    return sprite("progressBackground", track,
                  label("progressLabelPrimary", "", color=INK_SOFT, **count),
                  sprite("progressFill", fill, at=(0, 0), anchor="bottom_left"),
                  label("progressLabelSecondary", "", color=WHITE, **count),
                  at=(MARGIN, 40), anchor="left")


def rewards():
    right = (FULL - 100, MID)
    waiting = node("gemsReward", price_row(None, "gemsRewardAmount", "0"), size=(150, 60), at=right)
    collect = node("gemsCollect",
                   # The gem and its amount on a darker well, as on the kit's gem buttons, where the gem would
                   # fade into the button's teal.
                   menu(None, button("collectButton", "collectClicked", None,
                                     panel(None, color=darker(TEAL, 0.42), radius=26, size=(124, 58), at=(MID - 6, MID + 3)),
                                     style="gem", size=(160, 88))),
                   gem_icon("gemsCollectIcon", 40, at=(MID - 26, MID + 3)),
                   label("gemsCollectAmount", "0", font=BOLD, font_size=BODY, color=WHITE, align="left",
                         size=(70, 44), at=(MID - 2, MID + 3), anchor="left"),
                   size=(160, 88), at=right)
    return waiting, collect


layout("DailyTasksCell", node(
    "rootNode",
    panel("background", color=BLUSH),
    panel("backgroundDone", color=blend(DONE, WHITE, 0.82), visible=False),
    label("description", "", font=BOLD, font_size=BODY, align="left", size=(400, 76), at=(MARGIN, FULL - 54),
          anchor="left"),
    progress_row(), *rewards(),
    sprite("checkmark", CHECKMARK, at=(FULL - 100, MID), visible=False),
    size=CELL, at=(CELL[0] / 2, CELL[1] / 2)))

holders = [node(f"cell_{i}", size=CELL, at=(MID, FULL - 200 - i * STEP), anchor="top") for i in range(CELLS)]
height = 200 + CELLS * STEP + MARGIN

layout("DailyTasksMenu", popup_frame(
    "rootNode",
    node("rotatingCheckmarkHolder", size=96, at=(MID, FULL + 6)),
    label(None, "New tasks every day. Finish them for gems.", color=INK_SOFT, size=(FULL - 2 * MARGIN, 44),
          at=(MID, FULL - 134)),
    *holders, title="Daily tasks", height=height))
