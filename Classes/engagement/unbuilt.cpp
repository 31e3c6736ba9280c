// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "Base/saving/FieldList.h"
#include "engagement/campaigns/EngagementCampaignsController.h"
#include "engagement/campaigns/EngagementCampaignsState.h"
#include "engagement/daily_reward/DailyRewardController.h"

void DailyRewardController::onGameStarted() {}
void DailyRewardController::refresh(bool) {}
bool DailyRewardController::tryToShowCalendarPopup(std::function<void()>) {
    return false;
}

void EngagementCampaignsController::importParameters() {}
void EngagementCampaignsController::onGameStarted() {}
void EngagementCampaignsController::assignEngagementCampaign(std::string_view) {}
void EngagementCampaignsController::gemsSpent(int) {}
void EngagementCampaignsController::conversationFinished() {}
void EngagementCampaignsController::highestIntimacyStatusReached() {}
void EngagementCampaignsController::cancelShowingLevelUpMenu() {}
void EngagementCampaignsController::fanGiftsMegaLevelReached() {}
bool EngagementCampaignsController::showTutorialIfPossible() {
    return false;
}

const FactoryRegister<EngagementCampaignsState> kEngagementCampaignsStateRegistration("EngagementCampaignsState");
void EngagementCampaignsState::listFields(FieldList& field) {
    field("profileId", profileId);
}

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

void EngagementCampaignsController::dateFinished(int, bool) {}