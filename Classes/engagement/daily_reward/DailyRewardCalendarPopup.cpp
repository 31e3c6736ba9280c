/*
 * Draws the calendar from the controller's streak and the sets of unlocked rewards, keeping no
 * reward state of its own. A cell whose day has been reached is collectable while its index is in
 * the unlocked set and collected once it is gone from there, so the two state methods decide the
 * look of the cells. The whole picture is drawn at opening and again at each refresh notification.
 * A tap disables its button, hands the index to the controller and leaves a callback that, when
 * the gift closes, redraws that one cell or closes the popup if nothing waits.
 */
#include "engagement/daily_reward/DailyRewardCalendarPopup.h"

#include <algorithm>

#include <fmt/format.h>

#include "Base/animation/AnimationController.h"
#include "Base/hud/MainLayer.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/ButtonImages.h"
#include "engagement/daily_reward/DailyRewardController.h"
#include "engagement/daily_reward/DailyRewardState.h"
#include "engine/actions/Actions.h"
#include "engine/core/AutoManagedPtr.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/text/Label.h"
#include "shell/state/GameState.h"

using namespace engine;

namespace {

constexpr Color4B kCollectedDayColor{255, 255, 255, 255};
constexpr Color4B kDayColor{85, 123, 154, 255};
constexpr float kStreakOutline = 4;
constexpr float kCollectOutline = 3;
constexpr float kCollectableGemScale = 1.15f;
constexpr float kLockedGemScale = 0.95f;
constexpr float kCollectableGiftScale = 1.5f;
constexpr float kGiftWiggleWait = 2.5f;
// Marks the wiggle on a gift, so that a redraw can tell that the gift is already enlarged and
// moving.
constexpr int kWiggleTag = 4040;
constexpr std::string_view kSparkles = "daily_rewards_sparkle.plist";

DailyRewardController& controller() {
    return DailyRewardController::get();
}

}  // namespace

bool DailyRewardCalendarPopup::isSmallCell(int index, int cycleLength) {
    return index < cycleLength - 1;
}

// Collected is tested before collectable. In a week of 7, index 6 while collectable gives
// "daily_popup_cell_b_active.webp", and index 2 once collected gives
// "daily_popup_cell_s_collected.webp".
std::string DailyRewardCalendarPopup::getWeeklyRewardBackgroundFileName(int index, int cycleLength, bool collectable,
                                                                        bool collected) {
    const char* size = isSmallCell(index, cycleLength) ? "s" : "b";
    const char* look = collected ? "collected" : collectable ? "active" : "basic";
    return fmt::format("daily_popup_cell_{}_{}.webp", size, look);
}

DailyRewardCalendarPopup* DailyRewardCalendarPopup::create(std::function<void()> onClose) {
    return createObjectFunction<DailyRewardCalendarPopup>(std::move(onClose));
}

// The first drawing is made here directly, as the notification only brings later refreshes, such
// as the change of day while the popup is open.
bool DailyRewardCalendarPopup::init(std::function<void()> onClose) {
    if (!initPopup("DailyRewardCalendarPopup.plist", {.size = MainLayer::get().getContentSize()})) return false;
    isPopup = true;
    onClose_ = std::move(onClose);
    setAppearance();
    addObserver(kNotificationDailyRewardRefreshed, &DailyRewardCalendarPopup::setAppearance);
    return true;
}

// Any other button of the layout closes the popup.
Handler DailyRewardCalendarPopup::getHandleForSelector(std::string_view name) {
    return select(name,
                  {{"collectWeeklyReward", &DailyRewardCalendarPopup::collectWeeklyReward},
                   {"collectMonthlyReward", &DailyRewardCalendarPopup::collectMonthlyReward}},
                  &DailyRewardCalendarPopup::exitMenu);
}

void DailyRewardCalendarPopup::exitMenu() {
    exitMenuWithCallback(onClose_);
}

// Drawing

void DailyRewardCalendarPopup::setAppearance() {
    const int streak = controller().getCurrentStreak();
    AnimationController::addRotatingObject(node("rotating_gem_holder"), "diamond_rotation", /*grayscale=*/false);
    Label& amount = node<Label>("current_streak_amount");
    amount.setString(LocalizedText::createFromInteger(streak));
    amount.enableOutline(colors::kWhite, scaled(kStreakOutline));

    for (int index = 0; index < DailyRewardController::getMonthlyRewardsCount(); ++index) {
        setMonthlyCellAppearance(index);
    }
    for (int index = 0; index < DailyRewardController::getWeeklyCycleDuration(); ++index) {
        setWeeklyCellAppearance(index);
    }
    // Must follow the monthly cells: the bar's length is measured from the positions that
    // setMonthlyCellAppearance has just given them.
    node<ProgressTimer>("daily_popup_progress_fill").setPercentage(getVisiblePercentage(streak));
    updateHintText();
}

// The streak already counts today, so a streak of 10 gives today = 9 % 7 = 2: indices 0 to 2 have
// been reached and 3 to 6 are locked. Without a streak, today is -1, which lies before index 0 and
// locks the whole week. A reached day that is missing from the unlocked set counts as collected.
DailyRewardCalendarPopup::CellState DailyRewardCalendarPopup::weeklyState(int index) const {
    const int streak = controller().getCurrentStreak();
    const int today = streak == 0 ? -1 : (streak - 1) % DailyRewardController::getWeeklyCycleDuration();
    if (today < index) return CellState::Locked;
    return DailyRewardState::get().unlockedWeeklyRewards.contains(index) ? CellState::Collectable
                                                                         : CellState::Collected;
}

DailyRewardCalendarPopup::CellState DailyRewardCalendarPopup::monthlyState(int index) const {
    const int streak = controller().getCurrentStreak();
    const int length = DailyRewardController::getMonthlyCycleDuration();
    // Runs from 1 to the cycle's length: in a cycle of 28 days, streak 28 is day 28 and streak 29
    // is day 1 again. The test for a zero length also keeps the remainder from dividing by zero.
    const int cycleDay = streak == 0 || length == 0 ? 0 : (streak - 1) % length + 1;
    // Day 0 needs its own test, since a threshold of 0 or less would otherwise count as reached
    // without a streak.
    if (cycleDay < DailyRewardController::getMonthlyRewardDayThreshold(index) || cycleDay == 0) {
        return CellState::Locked;
    }
    return DailyRewardState::get().unlockedMonthlyRewards.contains(index) ? CellState::Collectable
                                                                          : CellState::Collected;
}

void DailyRewardCalendarPopup::setWeeklyCellAppearance(int index) {
    const CellState state = weeklyState(index);
    const bool collectable = state == CellState::Collectable;
    const bool collected = state == CellState::Collected;
    const int streak = controller().getCurrentStreak();
    const int today = streak == 0 ? -1 : (streak - 1) % DailyRewardController::getWeeklyCycleDuration();

    auto& cell = node<MenuItemSprite>("daily_popup_cell_%d", index);
    const int week = DailyRewardController::getWeeklyCycleDuration();
    setNormalImage(cell, Sprite::create(getWeeklyRewardBackgroundFileName(index, week, collectable, collected)));
    cell.setEnabled(collectable);

    Label& day = node<Label>("weekly_reward_day_%d", index);
    // Shows days of the whole streak, not of the week. With streak 10 and today 2, the cells run
    // from 0 + 10 - 2 = day 8 to day 14; without a streak, 0 + 0 + 1 starts them at day 1.
    day.setString(LocalizedText::createAndTranslate("DAY [day]").with("[day]", std::to_string(index + streak - today)));
    day.setTextColor(collected ? kCollectedDayColor : kDayColor);

    node("daily_check_mark_%d", index).setVisible(collected);
    node("collected_%d", index).setVisible(collected);

    Node& gems = node("gems_icon_%d", index);
    gems.setVisible(!collected);
    // Only the small cells are scaled; the wide last one keeps the scale its layout gave it.
    if (!collected && isSmallCell(index, week))
        gems.setScale(scaled(collectable ? kCollectableGemScale : kLockedGemScale));

    Node& sparkles = node("sparkle_placeholder_%d", index);
    // Redraws can come while the sparkles are already running, so they are added only to an empty
    // holder, and taken away as soon as the reward no longer waits.
    if (!collectable) {
        sparkles.removeAllChildren();
    } else if (sparkles.getChildren().empty()) {
        AnimationController::animateParticles(sparkles, kSparkles, /*removeWhenFinished=*/false);
    }

    Label& collect = node<Label>("collect_label_%d", index);
    collect.setVisible(collectable);
    if (collectable) collect.enableOutline(colors::kWhite, scaled(kCollectOutline));

    node("daily_reward_icon_%d", index).setVisible(!collected);
    Label& amount = node<Label>("daily_reward_amount_%d", index);
    amount.setVisible(!collected);
    amount.setString(LocalizedText::createFromInteger(controller().getWeeklyRewardAmount(index)));
}

void DailyRewardCalendarPopup::setMonthlyCellAppearance(int index) {
    const int length = DailyRewardController::getMonthlyCycleDuration();
    const int count = DailyRewardController::getMonthlyRewardsCount();
    const int threshold = DailyRewardController::getMonthlyRewardDayThreshold(index);

    Node& cell = node("monthly_reward_cell_%d", index);
    if (length > 0 && cell.getParent()) {
        // Places the cell by its day along the parent's width, moved back by half of an even
        // share. For day 7 of 28 with 4 rewards: 7 / 28 - 0.5 / 4 = 0.125, an eighth of the width.
        const float share = static_cast<float>(threshold) / static_cast<float>(length);
        const double place = static_cast<double>(share) - 0.5 / count;
        cell.setPositionX(cell.getParent()->getContentSize().width * static_cast<float>(place));
    }

    const CellState state = monthlyState(index);
    const bool collectable = state == CellState::Collectable;
    const bool collected = state == CellState::Collected;
    setLabel(fmt::format("monthly_reward_day_{}", index), std::to_string(threshold));

    Node& gift = node("monthlyGiftMenu_%d", index);
    gift.setVisible(!collected);
    node<MenuItem>("monthlyGiftButton_%d", index).setEnabled(collectable);
    // The scale is multiplied, not set, so this may happen only once per gift. The tagged action
    // repeats forever, and finding it on a later redraw keeps the gift from growing by another
    // 1.5.
    if (collectable && !gift.getActionByTag(kWiggleTag)) {
        gift.setScale(gift.getScale() * kCollectableGiftScale);
        Node& front = node("giftFront_%d", index);
        Node& top = node("giftTop_%d", index);
        Action* wiggle = repeatForever(sequence(
            delay(kGiftWiggleWait), call([&front, &top] { AnimationController::animateGiftRotate(front, top); })));
        gift.runAction(wiggle, kWiggleTag);
    }
    node("monthly_check_mark_%d", index).setVisible(collected);
    node("monthly_collect_label_%d", index).setVisible(collectable);
}

// The bar runs linearly from the cell of the last reward reached to that of the next. Past the last reward it stays
// full, and a segment between two rewards of the same day counts as filled.
float DailyRewardCalendarPopup::getVisiblePercentage(int streak) {
    const int length = DailyRewardController::getMonthlyCycleDuration();
    const int count = DailyRewardController::getMonthlyRewardsCount();
    const float width = node("monthly_progress_node").getContentSize().width;
    // Each of these would leave the calculation without a day, a reward cell or a width to divide
    // by.
    if (streak < 1 || length < 1 || count == 0 || width <= 0) return 0;

    const int cycleDay = (streak - 1) % length + 1;
    const int upcoming = DailyRewardController::getUpcomingMonthlyRewardIndexForDay(cycleDay);
    const auto placeOf = [this](int index) { return node("monthly_reward_cell_%d", index).getPositionX(); };
    const float end = placeOf(upcoming);
    const int endDay = DailyRewardController::getMonthlyRewardDayThreshold(upcoming);
    const int startDay = upcoming > 0 ? DailyRewardController::getMonthlyRewardDayThreshold(upcoming - 1) : 0;
    // Before the first reward the segment begins at the bar's left end, on day 0.
    const float start = upcoming > 0 ? placeOf(upcoming - 1) : 0;

    // Cycle day 10 between rewards on days 7 and 14 gives 3 / 7. With their cells at x 100 and 300
    // on a bar 800 wide, the fill ends at 100 + 3 / 7 * 200 = 185.7, about 23 percent. The upper
    // clamp holds it at the last cell once that reward's day has passed.
    const float share =
        endDay > startDay ? std::clamp(static_cast<float>(cycleDay - startDay) / (endDay - startDay), 0.f, 1.f) : 1.f;
    return std::clamp((start + share * (end - start)) / width * 100, 0.f, 100.f);
}

// Depends on the week alone: a monthly reward that still waits does not hold the hint back.
void DailyRewardCalendarPopup::updateHintText() {
    if (!DailyRewardState::get().unlockedWeeklyRewards.empty()) return;
    setLabel("bottomHintLabel", LocalizedText::createAndTranslate("Come back tomorrow for more rewards!"));
}

// Collecting

void DailyRewardCalendarPopup::collectWeeklyReward(MenuItem& button) {
    // Stops a second tap from collecting the same reward while its gift is showing. The button's
    // tag has to be the index of its reward.
    button.setEnabled(false);
    const int index = button.getTag();
    controller().collectWeeklyReward(index, whenClosed(index, false));
}

void DailyRewardCalendarPopup::collectMonthlyReward(MenuItem& button) {
    button.setEnabled(false);
    const int index = button.getTag();
    Node& gift = node("monthlyGiftMenu_%d", index);
    // The gift in the cell disappears as the animated one takes over from its place; the node is
    // still passed on as the starting point.
    gift.setVisible(false);
    controller().collectMonthlyReward(index, whenClosed(index, true), gift);
}

// The callback holds the popup through a managed pointer because it is kept by the gift and runs
// later.
std::function<void()> DailyRewardCalendarPopup::whenClosed(int index, bool isMonthly) {
    return [self = AutoManagedPtr<DailyRewardCalendarPopup>(this), index, isMonthly] {
        // The popup may have left the screen, or the game state may be gone, by the time the gift
        // closes; the rewards are read only after both checks.
        if (!self->isRunning() || !GameState::exists()) return;
        if (!DailyRewardState::get().hasAnyUncollectedRewards()) return self->exitMenu();
        // The hint needs no update here, as it looks only at the week's rewards.
        if (isMonthly) return self->setMonthlyCellAppearance(index);
        self->setWeeklyCellAppearance(index);
        self->updateHintText();
    };
}
