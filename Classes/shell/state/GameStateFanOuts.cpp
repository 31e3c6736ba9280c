// How a GameState passes each moment of the game on to the features. Later ones rely on earlier ones: keep the order.

#include "ai_characters/characters/AICharactersController.h"
#include "avatar/bonus_scenes/BonusScenesController.h"
#include "avatar/first_time/FTUEController.h"
#include "custom_dates/control/CustomDateController.h"
#include "dating_experiences/control/DatingExperiencesController.h"
#include "dating_show/DatingShowController.h"
#include "engagement/achievements/AchievementController.h"
#include "engagement/campaigns/EngagementCampaignsController.h"
#include "engagement/daily_reward/DailyRewardController.h"
#include "engagement/daily_tasks/DailyTasksController.h"
#include "engagement/onboarding/OnboardingController.h"
#include "engine/core/Settings.h"
#include "matching/auto_unmatch/AutoUnmatchController.h"
#include "matching/crushes/CrushController.h"
#include "matching/deck/MatchController.h"
#include "matching/trending/TrendingProfilesController.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "minigames/memory/MemoryGameController.h"
#include "npcs/state/ActiveNPCsState.h"
#include "platform/ads/AdController.h"
#include "platform/ads/AdSegmentationController.h"
#include "platform/community/SocialMediaController.h"
#include "platform/creatives/MarketingCreativesController.h"
#include "platform/creator_codes/CreatorCodesController.h"
#include "platform/notifications/InGameNotificationController.h"
#include "platform/notifications/NotificationHandler.h"
#include "platform/social/SignedInProvider.h"
#include "settings/live_popups/GenericLivePopupController.h"
#include "settings/profile/PlayerProfileController.h"
#include "settings/rating/AppRatingController.h"
#include "shell/app/SessionSettings.h"
#include "shell/content/ContentController.h"
#include "shell/state/GameState.h"
#include "shell/state/PlayerState.h"
#include "shell/state/SessionState.h"
#include "store/hub/LumiqHubController.h"
#include "store/offers/OffersController.h"
#include "store/products/InAppSegmentationController.h"
#include "store/purchase/InAppPurchaseManager.h"
#include "store/rewards/PendingRewardController.h"
#include "store/shop/GemsInAppController.h"
#include "texting/chats/ChatController.h"

using namespace engine;

namespace {

// Passed on as the exit time when the settings hold none. Being negative, it cannot be confused
// with a real timestamp.
constexpr double kNoExitRecorded = -1;

/// Runs a chain of popups again when one has closed, which may be while a reload is taking the game down.
std::function<void()> onceClosed(void (GameState::*chain)(bool showPopups)) {
    // Captures only the method, not a GameState: a reload may have replaced the object by the time
    // the popup closes, so the current one is looked up then. Passing true lets the chain look for
    // its next popup.
    return [chain] {
        if (GameState::exists()) (GameState::get().*chain)(true);
    };
}

}  // namespace

void GameState::importParameters() {
    AutoUnmatchController::get().importParameters();
    OffersController::get().importParameters();
    CustomDateController::get().importParameters();
    MemoryGameController::get().importParameters();
    // The one saved state among controllers. If the save holds a player state, decoding swaps in a
    // new object and what was imported here goes with the old one, while the controllers are not
    // part of the save and keep theirs.
    PlayerState::get().importParameters();
    MarketingCreativesController::get().importParameters();
    ContentController::get().importParameters();
    CrushController::get().importParameters();
    MatchController::get().importParameters();
    TrendingProfilesController::get().importParameters();
    AdController::get().importParameters();
    GemsInAppController::get().importParameters();
    DatingShowController::get().importParameters();
    DatingExperiencesController::get().importParameters();
    LumiqHubController::get().importParameters();
    AICharactersController::get().importParameters();
    EngagementCampaignsController::get().importParameters();
    CreatorCodesController::get().importParameters();
    DailyTasksController::get().importParameters();
    PlayerProfileController::get().importParameters();
    FanGiftsController::get().importParameters();
    InGameNotificationController::get().importParameters();
}

// The features all add to one set, so a download that two of them ask for is listed once.
void GameState::addDLCIds(std::set<int>& ids) const {
    OffersController::get().addDLCIds(ids);
    CustomDateController::get().addDLCIds(ids);
    DatingExperiencesController::get().addDLCIds(ids);
    DatingShowController::get().addDLCIds(ids);
    ActiveNPCsState::get().addDLCIds(ids);
    MarketingCreativesController::get().addDLCIds(ids);
    GemsInAppController::get().addDLCIds(ids);
    LumiqHubController::get().addDLCIds(ids);
    AICharactersController::get().addDLCIds(ids);
    SocialMediaController::get().addDLCIds(ids);
    GenericLivePopupController::get().addDLCIds(ids);
    ContentController::get().addDLCIds(ids);
}

void GameState::onGameStarted(double serverTime) {
    // The user's segment and the achievements are brought up to date before the features below
    // start.
    InAppSegmentationController::get().updateUserSegment();
    AchievementController::get().loadAchievements();

    // Read once, so that the fan gifts and the onboarding work from the same exit time.
    const double exitTime = Settings::get().getDouble(kSettingsExitGameTimestamp, kNoExitRecorded);
    FanGiftsController::get().claimUnclaimedRewards(exitTime);
    MemoryGameController::get().onGameStarted();
    PendingRewardController::get().rewardAllPendingRewards();
    OnboardingController::get().reactivateOnboardingController(serverTime, exitTime);

    DatingExperiencesController::get().onGameStarted();
    BonusScenesController::get().onGameStarted();
    GemsInAppController::get().onGameStarted();
    AutoUnmatchController::get().onGameStarted();
    AICharactersController::get().onGameStarted();
    EngagementCampaignsController::get().onGameStarted();
    DailyRewardController::get().onGameStarted();
    DailyTasksController::get().onGameStarted();
    OffersController::get().onGameStarted();
    TrendingProfilesController::get().onGameStarted();
    InAppPurchaseManager::get().processPendingTransactions();
    LumiqHubController::get().onGameStarted();
    GenericLivePopupController::get().checkRequirementHashes();
}

// Runs again at each return from the background, so whatever is added here must bear being
// repeated within a session. Work meant for once per start belongs in onGameStarted.
void GameState::refreshControllers(bool atGameStart) {
    NotificationHandler::checkNotificationsDelivered();
    AdSegmentationController::get().onEnterForeground();
    AdController::get().init();
    MatchController::get().onEnterForeground();
    ChatController::get().onEnterForeground();
    FanGiftsController::get().onEnterForeground();
    CustomDateController::get().onEnterForeground();
    // Only the memory game is told whether this is the start of the game or a return to it.
    MemoryGameController::get().onEnterForeground(atGameStart);
    DatingShowController::get().onEnterForeground();
    DatingExperiencesController::get().onEnterForeground();
    // The ads are set up near the top but started last, after the features have handled their
    // return. Despite its name, this call is also made at every return to the foreground.
    AdController::get().onGameStarted();
}

// A social account can outlast a reinstall, and must not tie itself to the new player.
void GameState::performFirstSessionCleanup() {
    signOut(firstSignedInProvider());
}

void GameState::refreshUI(bool showPopups) {
    // Until the bundle is collected nothing is refreshed; the method leaves an observer behind and
    // is run again by it.
    if (!SessionState::get().welcomeBundleCollected) {
        // Drops the observer of an earlier call. Three calls before the bundle is collected still
        // leave one observer, and so cause one refresh.
        removeObserver(kNotificationWelcomeBundleCollected);
        addObserver(kNotificationWelcomeBundleCollected, [this] {
            removeObserver(kNotificationWelcomeBundleCollected);
            // Popups are allowed now, even if the call that began the wait had asked for none.
            refreshUI(true);
        });
        return;
    }

    // The offers and the daily reward are refreshed before the popups are tried, because both take
    // part in showCommonPopups, and they are refreshed even when no popups are wanted.
    OffersController::get().refreshUI();
    DailyRewardController::get().refresh(showPopups);
    // A popup ends this run, and closing it may start another. If the calendar shows and then the
    // daily tasks, the first two runs stop here and the third, finding nothing more to show,
    // reaches the lines below.
    if (showPopups && showCommonPopups(onceClosed(&GameState::refreshUI), true)) return;

    SocialMediaController::get().showPopups();
    CrushController::get().checkRegularCrush();
}

void GameState::onEnterMainMenu(bool showPopups) {
    // With showPopups false the whole method does nothing. Otherwise the features below get their
    // turn only in a run where no common popup showed, which may be the one started by closing the
    // last of them.
    if (!showPopups || showCommonPopups(onceClosed(&GameState::onEnterMainMenu), false)) return;

    SocialMediaController::get().showPopups();
    AppRatingController::get().checkAppRatePopup();
    CustomDateController::get().onMainMenuEnter();
    DatingShowController::get().onEnterMainMenu();
    DatingExperiencesController::get().onEnterMainMenu();
}

// The order is the priority. Each line tries to show its popup, and the first that succeeds keeps
// the later ones from being asked, so moving a line changes what the player sees first.
bool GameState::showCommonPopups(const std::function<void()>& onClosed, bool atGameStart) {
    // This popup and the next two are given onClosed and can carry the chain on. Those further
    // down are not, so after them the rest waits for the next refreshUI or onEnterMainMenu.
    if (LumiqHubController::get().consumePendingPurchases(onClosed)) return true;
    if (DailyRewardController::get().tryToShowCalendarPopup(onClosed)) return true;
    if (DailyTasksController::get().tryToShowPopup(onClosed)) return true;
    if (EngagementCampaignsController::get().showTutorialIfPossible()) return true;
    // The flag is true when the call comes from refreshUI and false from onEnterMainMenu; only the
    // fan gifts look at it.
    if (FanGiftsController::get().firstTimeUnlockOpenFeature(atGameStart)) return true;
    if (AICharactersController::get().startTutorialIfNecessary()) return true;
    if (DatingExperiencesController::get().scheduleFeatureIntroPopup()) return true;
    if (OffersController::get().checkAndShowActiveOfferPopup()) return true;
    if (GenericLivePopupController::get().tryToShowPopups()) return true;

    // Reached only when nothing above has shown. These two do not count towards the result, so the
    // caller goes on to its own steps after them.
    MarketingCreativesController::get().showPopupIfPossible();
    BonusScenesController::get().showOldUsersInformativePopup();
    return false;
}

void GameState::assignEngagementCampaign(std::string_view campaignName) {
    EngagementCampaignsController::get().assignEngagementCampaign(campaignName);
}
