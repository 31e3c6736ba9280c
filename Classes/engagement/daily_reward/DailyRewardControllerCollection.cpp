// Collecting: the gifts of the shop and the calendar, the shop tab's badge and banner, and the calendar popup.

#include "Base/events/ObserverEventHandler.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/footer/MainFooterTab.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/hud/footer/MainMenuFooterController.h"
#include "Base/layout/MenuType.h"
#include "Base/server/QRSTime.h"
#include "Base/server/requests/QRSPlayer.h"
#include "Base/touch/Haptics.h"
#include "Base/util/TimeHelpers.h"
#include "engagement/daily_reward/DailyRewardCalendarPopup.h"
#include "engagement/daily_reward/DailyRewardController.h"
#include "engagement/daily_reward/DailyRewardState.h"
#include "engagement/once_a_day/OnceADayPopup.h"
#include "platform/ads/AdController.h"
#include "platform/ads/AdSegmentationController.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/marketing/AdPlacements.h"
#include "platform/notifications/InGameNotificationController.h"
#include "settings/purchases/UserPurchaseState.h"
#include "shell/state/GameState.h"
#include "shell/state/UIGameState.h"
#include "store/gifts/AnimatedGift.h"
#include "store/rewards/GameResource.h"

using namespace engine;

namespace {

constexpr std::string_view kCollectHaptic = "onCollectButtonPressed";
constexpr int kMonthlyOverlayFrom = 20;
constexpr int kMonthlyOverlayTo = 179;
constexpr int kMonthlyOverlayZOrder = -5;

/// None for an entry that is missing or names no kind of reward.
AnimatedGift* giftFor(const ValueMap& reward, bool withGiftBox) {
    const std::shared_ptr<GameResource> resource =
        reward.empty() ? nullptr : GameResource::determineAndCreateResource(reward);
    return resource ? AnimatedGift::create(resource, withGiftBox) : nullptr;
}

const ValueMap& entryOf(const ValueVector& list, int index) {
    static const ValueMap kNone;
    return index >= 0 && index < std::ssize(list) && list[index].isMap() ? list[index].asValueMap() : kNone;
}

}  // namespace

void DailyRewardController::offerVideo(AnimatedGift& gift) {
    gift.setRewardedAdCallbacks([] { return AdController::get().isRewardedVideoAvailableDailyLogIn(); },
                                [] { AdController::get().showRewardedVideo(RewardVideoPlacement::DailyLogIn); });
}

// Takes for granted that a reward is due; the caller asks canCollectReward first. The streak rises
// at the tap, without waiting for the gift to close, and the state and the server are given the
// same time.
void DailyRewardController::collectDailyReward() {
    const double now = QRSTime::currentTimeServer();
    const int index = getDailyRewardIndexForDay(getCurrentDay());
    if (auto* gift = giftFor(entryOf(AdSegmentationController::get().dailyRewards, index), false)) {
        offerVideo(*gift);
        // The gift can close after the game state has gone, hence the check. The refresh then
        // works from the new timestamp and schedules the moment when the next reward falls due.
        gift->closeCallback = [] {
            if (GameState::exists()) get().refreshOld(QRSTime::currentTimeServer());
        };
        HudLayer::get().showCollectPopup(gift, Show::AtOnce);
    }
    increaseStreak(now);
    // Both flags are cleared so that the next reward to fall due can queue its banner and badge
    // the shop tab again.
    collectableBannerShown = false;
    shopNotificatorDue = false;
    QRSPlayer::get().dailyRewardCollected(now);
    triggerHapticFeedbackForEvent(kCollectHaptic, 1);
}

void DailyRewardController::collectWeeklyReward(int index, std::function<void()> onClose) {
    if (auto* gift = giftFor(entryOf(AdSegmentationController::get().weeklyRewards, index), false)) {
        // Only today's reward can be raised by a video: with streak 10 that is index 9 % 7 = 2,
        // while indices 0 and 1, left over from earlier days, are given as they are.
        if (index == (state->currentStreak - 1) % getWeeklyCycleDuration()) offerVideo(*gift);
        gift->closeCallback = std::move(onClose);
        HudLayer::get().showCollectPopup(gift, Show::AtOnce);
    } else if (onClose) {
        onClose();
    }
    // The reward leaves the unlocked set right after the gift is shown, not when it closes, so
    // leaving the game in between does not bring it back.
    onCalendarRewardCollected(index, false);
    triggerHapticFeedbackForEvent(kCollectHaptic, 1);
}

void DailyRewardController::collectMonthlyReward(int index, std::function<void()> onClose, const Node& source) {
    if (auto* gift = giftFor(getMonthlyRewardMap(index), true)) {
        gift->addOverlay(kMonthlyOverlayFrom, kMonthlyOverlayTo, kMonthlyOverlayZOrder, 0);
        // The starting place is set before the gift is handed to the HUD and the entrance runs
        // after, so that it begins from the tapped cell.
        gift->setGiftNodeInitialValues(source);
        gift->closeCallback = std::move(onClose);
        HudLayer::get().showCollectPopup(gift, Show::AtOnce);
        gift->runEnterAnimation();
    } else if (onClose) {
        onClose();
    }
    onCalendarRewardCollected(index, true);
    triggerHapticFeedbackForEvent(kCollectHaptic, 1);
}

void DailyRewardController::onCalendarRewardCollected(int index, bool isMonthly) {
    (isMonthly ? state->unlockedMonthlyRewards : state->unlockedWeeklyRewards).erase(index);
    // Stays true while another reward of the week or month waits. Otherwise it is cleared, which
    // lets the next refresh badge the tab again. The notification comes last, when its observers
    // can read the finished state.
    shopNotificatorDue = state->hasAnyUncollectedRewards();
    QRSPlayer::get().calendarRewardCollected(QRSTime::currentTimeServer(), index, isMonthly);
    postNotification(kNotificationDailyRewardCalendarRewardCollected);
}

void DailyRewardController::checkNotificationAndNotificator() {
    const bool hud = HudLayer::exists();
    // A refresh may run before the HUD exists. Then there is no shop on top to look for and no
    // footer to badge, but the flag below still records that the badge is due.
    if (hud) {
        const QELLayer* top = HudLayer::get().getTopActiveObject();
        // With the gem shop already open, the player needs neither a banner nor a badge; both
        // flags stay as they were.
        if (top && top->getType() == MenuType::RedesignedGemsInAppMenu) return;
    }
    if (!canCollectReward()) return;

    // Stands before the badge's early return, since a badge that is already due must not hold back
    // the banner. Its own flag limits it to one per collection, as refreshOld can pass here
    // several times while the same reward waits.
    if (!calendarMode && UserPurchaseState::get().totalMoneySpentGems > 0 && !collectableBannerShown) {
        collectableBannerShown = true;
        InGameNotificationController::get().onDailyRewardCollectable("diamond_rotation");
    }
    if (shopNotificatorDue) return;
    shopNotificatorDue = true;
    if (hud && MainMenuFooterController::get().shouldShowShopNotificator()) {
        MainMenuFooter::get().addNotificator(MainFooterTab::Shop, true);
    }
}

bool DailyRewardController::tryToShowCalendarPopup(std::function<void()> onClose) {
    // Outside the calendar mode the callback is left unused, so a caller that gets false has to go
    // on by itself.
    if (!calendarMode) return false;
    return OnceADayPopup::tryToShow(UIGameState::get().dailyRewardCalendarPopupShownTimestamp,
                                    QRSTime::currentTimeServer(),
                                    [&] { showCalendarPopup(std::move(onClose), /*forced=*/true); });
}

// Being forced changes only what analytics records, "Forced" for the daily opening by itself and
// "Click" otherwise; the popup is shown the same way.
void DailyRewardController::showCalendarPopup(std::function<void()> onClose, bool forced) {
    HudLayer::get().showPopup(DailyRewardCalendarPopup::create(std::move(onClose)), Show::AtOnce, Duplicate::Allow);
    AnalyticsController::popupShown("DailyReward", {}, {}, AnalyticsController::kNone, {}, AnalyticsController::kNone,
                                    AnalyticsController::kNone, nullptr, AnalyticsController::kNone,
                                    forced ? "Forced" : "Click");
}
