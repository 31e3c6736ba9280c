// The gem shop's ways to free gems. The sections only show their controllers' state, and hand taps on.

#include "Base/animation/AnimationController.h"
#include "Base/nodes/LabelLayout.h"
#include "engagement/daily_reward/DailyRewardController.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"
#include "platform/ads/AdController.h"
#include "platform/ads/AdSegmentationController.h"
#include "platform/marketing/AdPlacements.h"
#include "store/shop/GemsInAppController.h"
#include "store/shop/RedesignedGemsInAppMenu.h"

using namespace engine;

namespace {

constexpr float kStreakGap = 4;

void addTurningGem(Node& holder) {
    AnimationController::addRotatingObject(holder, "diamond_rotation", /*grayscale=*/false);
}

// Days count from today: 0 gives today's reward, 1 tomorrow's. The day is first turned into a
// reward index by the controller, so callers needn't know how days map to rewards.
int dailyRewardIn(int days) {
    const DailyRewardController& daily = DailyRewardController::get();
    return daily.getDailyRewardAmount(daily.getDailyRewardIndexForDay(daily.getCurrentDay() + days));
}

}  // namespace

void RedesignedGemsInAppMenu::updateRewardedVideoNode() {
    const AdSegmentationController& ads = AdSegmentationController::get();
    const int videosLeft = ads.getVideoRewardsRemainingCount(RewardVideoPlacement::IAPMenu);

    setLabel("videoRewardLabel", std::to_string(ads.iappVideoReward));
    // The label gets its text first, since the icon and label are centred by their width.
    centerIconAndLabel(node("adGemsHolder"), node("adGemIcon"), node<Label>("videoRewardLabel"), 0, /*iconFirst=*/true);
    setLabel("videoCouterLabel", std::to_string(videosLeft));
    // Offered while videos are left, also in the rest after a paid one, which only quiets the reminders; but not while
    // the Java side has no video loaded, since a tap would then show nothing.
    node<MenuItem>("watchAdButton")
        .setEnabled(videosLeft > 0 && AdController::get().isRewardedVideoAvailable(RewardVideoPlacement::IAPMenu));
}

// The layout holds two versions of the daily reward, a plain one and a calendar, and exactly one
// is visible. This picks it from the controller's mode and then fills only that one.
void RedesignedGemsInAppMenu::updateDailyRewardNodes() {
    const DailyRewardController& daily = DailyRewardController::get();
    const bool calendar = daily.isCalendarMode();
    const bool collectable = daily.canCollectReward();
    node("dailyRewardOldNode").setVisible(!calendar);
    node("dailyRewardCalendarNode").setVisible(calendar);

    // A countdown is needed only while there is nothing to collect. When it runs out, this method
    // runs again and takes the state afresh from the controller: normally the reward has become
    // collectable and no new countdown starts, otherwise another one does.
    if (!collectable) {
        AnimationController::scheduleTimer(
            node<Label>(calendar ? "dailyTimerCalendarLabel" : "dailyTimerLabel"),
            [] { return DailyRewardController::get().getRemainingTimeUntilNewDailyReward(); },
            // A frame later, since a countdown that starts at zero ends at once.
            [this] { scheduleOnce("dailyRewardDue", 0, [this] { updateDailyRewardNodes(); }); });
    }
    calendar ? updateDailyRewardCalendar(collectable) : updateDailyReward(collectable);
}

// Fills the plain version: tomorrow's reward and the streak in either state, and today's part
// according to whether it can be collected.
void RedesignedGemsInAppMenu::updateDailyReward(bool collectable) {
    addTurningGem(node("dailyRewardIconPlaceholder"));

    Label& tomorrow = node<Label>("dailyTomorrowRewardAmount");
    // Caption, icon and amount share one line, so they are fitted to the width of the node that
    // holds them.
    adjustTextWithIconAndAmount(node<Label>("getTomorrowLabel"), node("gemIcon"), tomorrow, dailyRewardIn(1),
                                node("getTomorrowNode").getContentSize().width);
    outline(tomorrow);
    showStreak("streakHolder", "currentStreakLabel", "dailyCurrentStreakAmount");

    // These four nodes form two pairs that swap: the button and today's icon while the reward
    // waits, the timer's background and the "collected" label afterwards.
    node("dailyCollectButton").setVisible(collectable);
    node("dailyTodayRewardIcon").setVisible(collectable);
    node("dailyTimerBackground").setVisible(!collectable);
    node("dailyTodayRewardCollectedLabel").setVisible(!collectable);
    // Today's amount is written only while it can be collected; otherwise the label keeps its
    // text.
    if (collectable) setOutlinedAmount(node<Label>("dailyTodayRewardAmount"), dailyRewardIn(0));
}

// Fills the calendar version, whose amount is that of the last uncollected reward and not one
// worked out from the current day.
void RedesignedGemsInAppMenu::updateDailyRewardCalendar(bool collectable) {
    addTurningGem(node("dailyRewardIconCalendarPlaceholder"));
    // With no reward waiting there is no amount, and the label keeps what it had.
    if (const std::optional<int> waiting = DailyRewardController::get().getCalendarLastUncollectedRewardAmount()) {
        setOutlinedAmount(node<Label>("dailyRewardCalendarAmount"), *waiting);
    }
    showStreak("streakCalendarHolder", "currentStreakCalendarLabel", "dailyCurrentStreakCalendarAmount");

    // The same swap as in the plain version: collecting on one side, countdown and "collected"
    // label on the other.
    node("getCalendarNode").setVisible(collectable);
    node("dailyTodayRewardCollectCalendarLabel").setVisible(collectable);
    node("dailyCalendarTimer").setVisible(!collectable);
    node("dailyTodayRewardCollectedCalendarLabel").setVisible(!collectable);
}

// Both versions use this with their own node names. The streak is written before centring, because
// a change from 9 to 10 widens the amount and shifts both labels.
void RedesignedGemsInAppMenu::showStreak(std::string_view holder, std::string_view caption, std::string_view amount) {
    setLabel(amount, std::to_string(DailyRewardController::get().getCurrentStreak()));
    centerTwoLabels(node(holder), node<Label>(caption), node<Label>(amount), kStreakGap);
}

void RedesignedGemsInAppMenu::showVideo() {
    GemsInAppController::get().showRewardedVideo();
}

// The controller decides which it is: the offer wall at once, or the popup with both ways when
// surveys are enabled.
void RedesignedGemsInAppMenu::showOfferWall() {
    GemsInAppController::get().showOfferWallOrSurvey();
}

// Only passes the tap on. Nothing is redrawn here; the section changes when updateDailyRewardNodes
// next runs.
void RedesignedGemsInAppMenu::collectReward() {
    DailyRewardController::get().collectDailyReward();
}

void RedesignedGemsInAppMenu::openDailyCalendarRewards() {
    DailyRewardController::get().showCalendarPopup({}, /*forced=*/false);
}
