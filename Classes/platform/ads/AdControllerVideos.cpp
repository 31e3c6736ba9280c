// Rewarded videos: showing one, hearing that it was watched, and paying what its placement promised.

#include <cmath>

#include "Base/events/ObserverEventHandler.h"
#include "Base/hud/HudLayer.h"
#include "Base/server/QRSTime.h"
#include "Base/threads/ThreadController.h"
#include "engagement/daily_reward/DailyRewardController.h"
#include "engine/core/Settings.h"
#include "matching/deck/MatchController.h"
#include "npcs/requests/QRSRegularStory.h"
#include "platform/ads/AdController.h"
#include "platform/ads/AdSegmentationController.h"
#include "platform/ads/AdSettingsKeys.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/analytics/AppsFlyerController.h"
#include "platform/bridge/ApplovinWrapper.h"
#include "platform/marketing/AdPlacements.h"
#include "platform/marketing/MarketingState.h"
#include "platform/marketing/QRSMarketing.h"
#include "shell/state/GameState.h"
#include "shell/state/PlayerState.h"
#include "store/gifts/AnimatedGift.h"
#include "store/rewards/PendingRewardController.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/StoryReadingController.h"

using namespace engine;

namespace {

constexpr std::string_view kRewardedVideo = "Rewarded Video";

// Read anew on each call. The bonus logged at the start of a video and the one paid at its end can
// therefore differ if the current day has moved on in between.
int dailyLogInBonus() {
    const DailyRewardController& daily = DailyRewardController::get();
    return daily.getDailyRewardAdBonus(daily.getCurrentDay());
}

}  // namespace

void AdController::showRewardedVideo(RewardVideoPlacement placement) {
    const std::string& category = getAnalyticsCategoryForRewardedVideoPlacement(placement);
    if (!isRewardedVideoAvailable(placement)) {
        AnalyticsController::adWatching("Ad Failed", kRewardedVideo, category, 0);
        return;
    }
    // A call made while a video is already on screen adds no second pending entry and reports no
    // second start, as one finished video takes just one entry off the list. The play request and
    // the log line below still go out.
    if (!ApplovinWrapper::isRewardVideoShowing()) {
        const double now = QRSTime::currentTimeServer();
        // Must come before `playVideo`: the end of the video carries no placement, and
        // `rewardedVideoWatched` finds out what to pay from this entry.
        MarketingState::get().addPendingAdReward(placement);
        QRSMarketing::get().rewardedVideoStarted(placement, now);
    }
    ApplovinWrapper::playVideo(getRewardVideoPlacementName(placement));
    AnalyticsController::adWatching("Ad Started", kRewardedVideo, category, getPromisedAmount(placement));
}

// Serves the log alone. What is paid is worked out again in `addVideoRewardForType`, so a change
// to a reward has to be made in both places.
int AdController::getPromisedAmount(RewardVideoPlacement placement) const {
    switch (placement) {
        case RewardVideoPlacement::IAPMenu: return AdSegmentationController::get().iappVideoReward;
        case RewardVideoPlacement::NoMoreNpcMenu: return 1;
        case RewardVideoPlacement::DailyLogIn: return dailyLogInBonus();
        case RewardVideoPlacement::EndDateMenu: {
            const ConversationState* conversation = ConversationController::get().getCurrentConversationState();
            // The fraction is cut off for the log: 12.7 points are logged as 12. Without an open
            // conversation the amount is 0.
            return conversation ? static_cast<int>(conversation->getDatePointsForVideo()) : 0;
        }
        case RewardVideoPlacement::LoveMeter: {
            // The newest pending reward stands for the gift that the video will enlarge; if none
            // is pending, 0 is logged.
            const PendingReward* last = PendingRewardController::get().getLastPendingReward();
            return last ? last->reward.amount : 0;
        }
        default: return 0;
    }
}

// With a game state the reward is paid before the notification goes out, so the screens that wait
// for it go on with the payment already made. Without one the video is just counted; its placement
// is taken off the pending list later, by `checkUncollectedVideoRewards`.
void AdController::rewardedVideoWatched() {
    if (GameState::exists()) {
        AdController& ads = get();
        ads.addVideoRewardForType(MarketingState::get().popBackAdReward(), /*silent=*/false);
        QRSMarketing::get().rewardedVideoWatched(QRSTime::currentTimeServer());
    } else {
        increaseUncollectedRewardNum();
    }
    AppsFlyerController::logRewardedVideoWatched();
    postNotification(kNotificationRewardedVideoWatched);
}

// Each case pays through its own method; `amount` is only what the analytics line reports. The
// love meter leaves it at 0, because its gain depends on the amount that the open popup shows,
// which is not known here.
void AdController::addVideoRewardForType(RewardVideoPlacement placement, bool silent) {
    float amount = 0;
    switch (placement) {
        case RewardVideoPlacement::IAPMenu:
            amount = static_cast<float>(AdSegmentationController::get().iappVideoReward);
            payGemsVideo(silent);
            break;
        case RewardVideoPlacement::NoMoreNpcMenu:
            MatchController::get().awardFreeProfile();
            amount = 1;
            break;
        case RewardVideoPlacement::DailyLogIn:
            amount = static_cast<float>(dailyLogInBonus());
            payDailyLogInBonus(silent);
            break;
        // The amount has to come from the return value, since paying clears the stored points.
        case RewardVideoPlacement::EndDateMenu: amount = payDatePoints(); break;
        case RewardVideoPlacement::LoveMeter: doubleLoveMeterReward(); break;
        default: break;
    }

    MarketingState& marketing = MarketingState::get();
    // Comes before the log line, which reads the finished count from the same state.
    marketing.videoWatched(placement);
    AnalyticsController::adWatching("Ad Finished", kRewardedVideo,
                                    getAnalyticsCategoryForRewardedVideoPlacement(placement), static_cast<int>(amount),
                                    marketing.adsFinishedCount);
}

// Also when settled silently: the gift is the only way in which these gems are paid. At a game start it waits a
// frame for the first menu, and a pending reward that no gift collects is paid at the next start.
void AdController::payGemsVideo(bool silent) {
    // Starts the wait that `isRewardedVideoAvailableGems` checks, also for a video settled at a
    // game start.
    Settings::get().setDouble(kLastGemsVideoTimeKey, QRSTime::currentTimeServer());
    const PendingReward reward =
        PendingRewardController::get().addPendingGems(AdSegmentationController::get().iappVideoReward);
    // Captures the reward by value, as the queued call runs after this method has returned. The
    // HUD is looked for when the gift is due and not when it is queued; without one no gift opens,
    // but the reward is already pending.
    const auto showGift = [reward] {
        if (!HudLayer::exists()) return;
        HudLayer::get().showCollectPopup(AnimatedGift::create(reward, /*withGiftBox=*/false), Show::AtOnce);
    };
    silent ? ThreadController::get().runOnGLThread(showGift) : showGift();
}

// When not silent, nothing is credited here: the open popup receives a function and applies it to
// its own amount, so with a bonus of 20 a gift that shows 50 grows to 70.
void AdController::payDailyLogInBonus(bool silent) {
    const int bonus = dailyLogInBonus();
    if (silent) return PlayerState::get().awardPlayerGems(bonus);
    const AnimatedGift::AdBonus grow = [bonus](int shown) { return shown + bonus; };
    postNotification(kNotificationAdWatchedAnimatedGiftPopupUpdate, grow);
}

float AdController::payDatePoints() {
    Settings& settings = Settings::get();
    const float points = settings.getFloat(kVideoDatePointsKey);
    const int conversationId = settings.getInt(kVideoDatePointsConversationKey);
    // Looked up by the stored id and not as the current conversation, so the points go to the date
    // for which the video was started, even if another is open by now.
    if (ConversationState* conversation = StoryReadingController::get().getStateForConversationId(conversationId)) {
        conversation->addDatePoints(points);
    }
    // Cleared so that a later video cannot pay the same points twice.
    settings.setFloat(kVideoDatePointsKey, 0);
    settings.setInt(kVideoDatePointsConversationKey, 0);
    return points;
}

void AdController::doubleLoveMeterReward() {
    const float factor = AdSegmentationController::get().intimacyLevelUpRewardMultiplier;
    // The factor comes from the segment, so it need not be 2. The product is cut to whole units: a
    // factor of 2.5 on a gift of 5 gives 12.5, shown as 12.
    const AnimatedGift::AdBonus multiply = [factor](int shown) { return static_cast<int>(factor * shown); };
    postNotification(kNotificationAdWatchedAnimatedGiftPopupUpdate, multiply);

    // The NPC's id: the server doubles the gift of that NPC's last level-up.
    if (const int npcId = Settings::get().getInt(kLoveMeterNPCIdKey); npcId >= 1) {
        QRSRegularStory::get().doubleLoveMeterReward(npcId, QRSTime::currentTimeServer());
    }
    // Removed after use, so that the next love-meter video does not name this NPC again unless
    // `storeLoveMeterNPCForVideo` has been called for it.
    Settings::get().remove(kLoveMeterNPCIdKey);
}

// Holds one pair at a time: a second call before the video is paid replaces the first.
// `payDatePoints` reads and clears it.
void AdController::storeDatePointsForVideo(float points, int conversationId) {
    Settings::get().setFloat(kVideoDatePointsKey, points);
    Settings::get().setInt(kVideoDatePointsConversationKey, conversationId);
}

void AdController::storeLoveMeterNPCForVideo(int npcId) {
    Settings::get().setInt(kLoveMeterNPCIdKey, npcId);
}
