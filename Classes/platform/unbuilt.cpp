// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "Base/server/QRSTime.h"
#include "platform/ads/AdController.h"
#include "platform/ads/AdSegmentationController.h"
#include "platform/creator_codes/CreatorCodesController.h"
#include "platform/creator_codes/CreatorCodesShopSection.h"
#include "platform/marketing/MarketingCreativesController.h"
#include "platform/marketing/QRSMarketing.h"
#include "platform/notifications/InGameNotificationController.h"
#include "platform/notifications/InGameNotificationMenu.h"
#include "platform/notifications/NotificationHandler.h"
#include "platform/social/AppleSignInController.h"
#include "platform/social/FacebookCommunicator.h"
#include "platform/social/GameCenterCommunicator.h"
#include "platform/social/GoogleSignInController.h"
#include "platform/social/SocialMediaController.h"
#include "platform/support/Jni.h"
#include "platform/support/SupportController.h"

void AdController::importParameters() {}
void AdController::init() {}
void AdController::onGameStarted() {}
bool AdController::isRewardedVideoAvailableGems() const {
    return false;
}
bool AdController::isOfferWallAvailable() const {
    return false;
}
bool AdController::isInterstitialShowing() {
    return false;
}
bool AdController::isRewardVideoShowing() {
    return false;
}
void AdController::interstitialWatched() {}
void AdController::rewardedVideoWatched() {}
void AdController::adRevenuePaid(const engine::ValueMap&) {}
void AdController::surveyReward(int) {}
void AdController::offerWallReward(int) {}

void AdSegmentationController::onEnterForeground() {}
void AdSegmentationController::forceUserSegmentReset() {
    QRSMarketing::get().attributionDataUpdated({}, QRSTime::currentTimeServer());
}

void CreatorCodesController::importParameters() {}

bool MarketingCreativesController::creativeIsShowing() {
    return false;
}
void MarketingCreativesController::importParameters() {}
void MarketingCreativesController::addDLCIds(std::set<int>&) const {}
void MarketingCreativesController::showPopupIfPossible() {}

void InGameNotificationController::importParameters() {}
void InGameNotificationController::storyNotificationShown() {}
void InGameNotificationController::onMatchOnline(const NPCState&) {}
void InGameNotificationController::onNextDatingExperienceAvailable() {}
void InGameNotificationController::onDatingExperienceConversationAvailable() {}
int InGameNotificationController::getDatingExperienceInactivityDelay() const {
    return 0;
}
void InGameNotificationController::datingExperienceInactivity() {}

bool InGameNotificationMenu::canBeShownInChapter() const {
    return false;
}
bool InGameNotificationMenu::isStoryNotification() const {
    return false;
}

void NotificationHandler::scheduleAllNotifications() {}
void NotificationHandler::cancelAllNotifications() {}
void NotificationHandler::checkNotificationsDelivered() {}

bool FacebookCommunicator::isOpen() {
    return false;
}
void FacebookCommunicator::logOut() {}
void FacebookCommunicator::onLoginSuccessful(std::string_view) {}
void FacebookCommunicator::onLogoutSuccessful() {}
void FacebookCommunicator::clearData() {}
std::string FacebookCommunicator::hashedFacebookId() {
    return {};
}

void GameCenterCommunicator::onGameStarted() {}
void GameCenterCommunicator::googleApiConnectedCallback(bool) {}

bool GoogleSignInController::isSignedIn() {
    return false;
}
std::string GoogleSignInController::getUserId() {
    return {};
}
void GoogleSignInController::signOut() {}

bool AppleSignInController::isSignedIn() {
    return false;
}
std::string AppleSignInController::getUserId() {
    return {};
}
void AppleSignInController::signOut() {}

void SocialMediaController::addDLCIds(std::set<int>&) const {}
void SocialMediaController::showPopups() {}

void corvane::core::jni::init(JavaVM*) {}
bool corvane::support::SupportController::init(std::string_view, std::unique_ptr<IKeyValueStore>, LogSink) {
    return false;
}
void corvane::support::SupportController::setOnNativeUiShown(std::function<void()>) {}
void corvane::support::SupportController::setOnNativeUiFailed(std::function<void()>) {}

void AdController::showRewardedVideo(RewardVideoPlacement) {}

void AdController::showOfferWall() {}

void AdController::showSurvey() {}

bool AdController::isSurveyEnabled() const {
    return false;
}

bool AdController::isSurveyAvailable() const {
    return false;
}

bool AdController::areConditionsForSurveyMet() const {
    return false;
}

int AdSegmentationController::getVideoRewardsRemainingCount(RewardVideoPlacement) const {
    return 0;
}

int AdSegmentationController::getVideoGemsReward() const {
    return 0;
}

bool CreatorCodesController::isEnabled() const {
    return false;
}

CreatorCodesShopSection* CreatorCodesController::createShopSection() {
    return nullptr;
}

void CreatorCodesShopSection::addSelectableMenus(ScrollableLayer&) {}

bool AdController::isRewardedVideoAvailableDatePoints() const {
    return false;
}

bool AdController::isRewardedVideoAvailableLoveMeter() const {
    return false;
}

void InGameNotificationController::onAspirationMissed(const NPCProfile&) {}

bool AdController::isRewardedVideoAvailableNoMoreNPC() const {
    return false;
}

void InGameNotificationController::removeStoryNotificationForNPC(int) {}

bool AdController::isInterstitialEnabledForPlacement(InterstitialPlacement) const {
    return false;
}

bool AdController::isInterstitialAvailable(InterstitialPlacement) const {
    return false;
}

void AdController::showInterstitial(InterstitialPlacement) {}

void InGameNotificationController::newCustomDateUnlocked(bool) {}
