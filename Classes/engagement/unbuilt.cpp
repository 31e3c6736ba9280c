// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "Base/content/GameProfile.h"
#include "Base/saving/FieldList.h"
#include "engagement/achievements/Achievement.h"
#include "engagement/achievements/AchievementController.h"
#include "engagement/achievements/AchievementInfoPopup.h"
#include "engagement/achievements/AchievementProfile.h"
#include "engagement/campaigns/EngagementCampaignsController.h"
#include "engagement/campaigns/EngagementCampaignsState.h"
#include "engagement/daily_reward/DailyRewardController.h"
#include "engagement/daily_tasks/DailyTasksController.h"
#include "engagement/daily_tasks/DailyTasksState.h"
#include "engagement/onboarding/OnboardingController.h"

void AchievementController::loadAchievements() {}
bool AchievementController::hasUncollectedProfileAchievements() const {
    return false;
}
bool AchievementController::hasUncollectedCustomDateAchievements() const {
    return false;
}

const FactoryRegister<Achievement> kAchievementRegistration("Achievement");
void Achievement::listFields(FieldList& field) {
    field("achievementId", achievementId);
}
const AchievementProfile* Achievement::getProfile() const {
    return GameProfile::get().getProfile(achievementId, tables::kAchievements);
}
void Achievement::resetAchievement() {}

void OnboardingController::reactivateOnboardingController(double, double) {}
void OnboardingController::hideActiveHint() {}
bool OnboardingController::isHintVisible() const {
    return false;
}
void OnboardingController::showNewOnboardingHint(int) {}
void OnboardingController::showPositiveFeedback(int) {}
void OnboardingController::showNegativeFeedback(int) {}

void DailyRewardController::onGameStarted() {}
void DailyRewardController::refresh(bool) {}
bool DailyRewardController::tryToShowCalendarPopup(std::function<void()>) {
    return false;
}

void DailyTasksController::importParameters() {}
void DailyTasksController::onGameStarted() {}
bool DailyTasksController::tryToShowPopup(std::function<void()>) {
    return false;
}

const FactoryRegister<DailyTasksState> kDailyTasksStateRegistration("DailyTasksState");
void DailyTasksState::listFields(FieldList&) {}

void EngagementCampaignsController::importParameters() {}
void EngagementCampaignsController::onGameStarted() {}
void EngagementCampaignsController::assignEngagementCampaign(std::string_view) {}
void EngagementCampaignsController::gemsSpent(int) {}
void EngagementCampaignsController::conversationFinished() {}
void EngagementCampaignsController::highestIntimacyStatusReached() {}
void EngagementCampaignsController::cancelShowingLevelUpMenu() {}
bool EngagementCampaignsController::showTutorialIfPossible() {
    return false;
}

const FactoryRegister<EngagementCampaignsState> kEngagementCampaignsStateRegistration("EngagementCampaignsState");
void EngagementCampaignsState::listFields(FieldList& field) {
    field("profileId", profileId);
}

void OnboardingController::showActiveHint() {}

bool DailyRewardController::isCalendarMode() const {
    return false;
}

bool DailyRewardController::canCollectReward() const {
    return false;
}

double DailyRewardController::getRemainingTimeUntilNewDailyReward() const {
    return 86400;
}

int DailyRewardController::getCurrentDay() const {
    return 0;
}

int DailyRewardController::getCurrentStreak() const {
    return 0;
}

int DailyRewardController::getDailyRewardIndexForDay(int) const {
    return 0;
}

int DailyRewardController::getDailyRewardAmount(int) const {
    return 0;
}

int DailyRewardController::getDailyRewardAdBonus(int) const {
    return 0;
}

std::optional<int> DailyRewardController::getCalendarLastUncollectedRewardAmount() const {
    return std::nullopt;
}

void DailyRewardController::collectDailyReward() {}

void DailyRewardController::showCalendarPopup(std::function<void()>, bool) {}

bool EngagementCampaignsController::tryToShowLevelUpMenu(std::function<void()>) {
    return false;
}

AchievementInfoPopup* AchievementInfoPopup::create(Achievement&, const TraitProfile&, bool, bool) {
    return nullptr;
}

void DailyTasksController::onConversationFinished() {}

void EngagementCampaignsController::dateFinished(int, bool) {}

void OnboardingController::dialogueLineBubbleShown() {}

void OnboardingController::showOnboardingHint(int, bool) {}

void OnboardingController::removeActiveHintOrFeedback() {}
