"""The daily reward's calendar: the streak, a week of cells and the monthly bar with its gifts."""
from assets.kit import *
from assets.store.art.gift_box import box_parts

SMALL_CELL = (146, 206)
BIG_CELL = (306, 206)
BAR = (560, 26)
MONTHLY_GIFTS = 4  # As many as the monthly list of the sample content holds.


def cell_picture(size, look):
    width, height = size
    stem = "s" if size == SMALL_CELL else "b"
    if look == "collected":
        shapes = [rect(0, 0, width, height, linear(lighter(TEAL, 0.12), TEAL), 26)]
    elif look == "active":
        shapes = [rect(0, 0, width, height, linear(lighter(GOLD, 0.25), PEACH), 26),
                  rect(4, 4, width - 8, height - 8, "none", 22, stroke=WHITE, stroke_width=4, opacity=0.7)]
    else:
        shapes = [rect(0, 0, width, height, BLUSH, 26),
                  rect(1.5, 1.5, width - 3, height - 3, "none", 25, stroke=CREAM_LINE, stroke_width=3)]
    return picture(f"daily_popup_cell_{stem}_{look}.webp", Drawing(width, height, *shapes))


for size in (SMALL_CELL, BIG_CELL):
    for look in ("basic", "active", "collected"):
        cell_picture(size, look)

CHECK = picture("daily_check.webp", Drawing(64, 64, circle(32, 32, 31, WHITE), glyph("check", 32, 32, 40, TEAL)))
# No wider than the glow shows, so that it stays clear of the day's label above it.
GLOW = picture("daily_reward_glow.webp", Drawing(96, 96, soft(8, circle(48, 48, 30, WHITE, opacity=0.8))))
# They twinkle around the gem, between the day's label and its amount.
particles("daily_rewards_sparkle", Drawing(40, 40, glyph("sparkle", 20, 20, 38)), maxParticles=10, life=[1.4, 0.4],
          positionVariance=[60, 24], speed=[14, 8], startSize=[22, 8], endSize=4, startColor=[1, 1, 1, 1], fadeIn=0.3)
LID, _, FRONT = box_parts("daily_gift", CORAL, GOLD)


def weekly_cell(i, at):
    size = BIG_CELL if i == 6 else SMALL_CELL
    gem_at = (MID - 54, 96) if i == 6 else (MID, 116)
    return image_button(
        f"daily_popup_cell_{i}", "collectWeeklyReward", f"daily_popup_cell_{'b' if i == 6 else 's'}_basic.webp",
        label(f"weekly_reward_day_{i}", "DAY [day]", font=BOLD, font_size=SMALL, at=(MID, FULL - 28),
              size=(FULL - 12, 36)),
        sprite(f"daily_reward_icon_{i}", GLOW, at=gem_at),
        gem_icon(f"gems_icon_{i}", 60 if i == 6 else 52, at=gem_at),
        node(f"sparkle_placeholder_{i}", size=0, at=gem_at),
        label(f"daily_reward_amount_{i}", "", font=BOLD, font_size=LARGE, color=INK,
              at=(MID + 56, 96) if i == 6 else (MID, 66), size=(120, 44)),
        label(f"collect_label_{i}", "Collect", font=BOLD, font_size=SMALL, color=CORAL, at=(MID, 28),
              size=(FULL - 8, 32), visible=False),
        sprite(f"daily_check_mark_{i}", CHECK, at=(MID, 112), visible=False),
        label(f"collected_{i}", "Collected", font=BOLD, font_size=SMALL, color=WHITE, at=(MID, 38), size=(FULL - 8, 34),
              visible=False),
        size=size, tag=i, at=at)


def week():
    places = [(94 + i * 166, FULL - 326) for i in range(4)] + [(94, FULL - 542), (260, FULL - 542), (509, FULL - 542)]
    return node("weekNode", [weekly_cell(i, at) for i, at in enumerate(places)])


def monthly_cell(i):
    gift = image_button(f"monthlyGiftButton_{i}", "collectMonthlyReward", picture("daily_gift_hit.webp",
                        Drawing(90, 90, rect(0, 0, 90, 90, WHITE, 16, opacity=0.01))),
                        sprite(f"giftFront_{i}", FRONT, at=(MID, 0), anchor="bottom", scale=0.3),
                        sprite(f"giftTop_{i}", LID, at=(MID, 60), scale=0.3), size=(90, 90), tag=i)
    return node(f"monthly_reward_cell_{i}",
                menu(f"monthlyGiftMenu_{i}", gift, size=(90, 90), at=(MID, 118)),
                sprite(f"monthly_check_mark_{i}", CHECK, at=(MID, 118), visible=False),
                label(f"monthly_collect_label_{i}", "Open", font=BOLD, font_size=SMALL, color=CORAL, at=(MID, 180),
                      size=(120, 34), visible=False),
                disc(None, 44, color=PLUM_RAISED, at=(MID, 46)),
                label(f"monthly_reward_day_{i}", "", font=BOLD, font_size=SMALL, color=WHITE, at=(MID, 46), size=(44, 36)),
                size=(100, 200), at=(0, 40), anchor="bottom")


layout("DailyRewardCalendarPopup",
       node("touchAreaNode"),
       popup_frame("rootNode",
                   node("streakNode",
                        node("rotating_gem_holder", size=80, at=(MID - 150, MID)),
                        label("streakLabel", "Streak", font=BOLD, font_size=LARGE, color=INK_SOFT, at=(MID - 10, MID),
                              size=(180, 50)),
                        label("current_streak_amount", "0", font=BOLD, font_size=DISPLAY, color=CORAL,
                              at=(MID + 130, MID), size=(120, 70)),
                        size=(FULL, 90), at=(MID, FULL - 150)),
                   week(),
                   label("monthLabel", "This month", font=BOLD, font_size=BODY, color=INK_SOFT,
                         at=(MID, FULL - 672), size=(FULL - 80, 44)),
                   node("monthly_progress_node",
                        progress_bar("daily_popup_progress_fill", size=BAR, color=CORAL, at=(MID, 46)),
                        [monthly_cell(i) for i in range(MONTHLY_GIFTS)],
                        size=(BAR[0], 250), at=(MID, 112), anchor="bottom"),
                   label("bottomHintLabel", "Tap a glowing day to collect it", color=INK_SOFT, at=(MID, 60),
                         size=(FULL - 80, 44)),
                   title="Daily rewards", close="closeClicked", height=1070))
