/*
 * Turns counted progress into reports, announcements and level changes for one saved achievement.
 * After an event has been counted, the menu is told, the platform gets the percentage, and a level
 * reached for the first time is passed to the banner and the controller. The level then stays
 * where it is until levelUp, which opens the next one or ends the counting.
 */
#include "engagement/achievements/Achievement.h"

#include "Base/content/GameProfile.h"
#include "Base/saving/FieldList.h"
#include "engagement/achievements/AchievementController.h"
#include "platform/notifications/InGameNotificationController.h"
#include "platform/social/GameCenterCommunicator.h"
#include "store/rewards/RewardData.h"

namespace {

const FactoryRegister<Achievement> kRegistration("Achievement");

// A level without a platform achievement has an empty id and is skipped here, so callers need not
// check.
void report(const std::string& storeId, float percentage) {
    if (!storeId.empty()) GameCenterCommunicator::get().reportAchievement(storeId, percentage);
}

}  // namespace

void Achievement::listFields(FieldList& field) {
    field("achievementId", achievementId);
    field("currentLevel", currentLevel);
    field("currentCount", currentCount);
    field("levelCompletedHandled", levelCompletedHandled);
}

const AchievementProfile* Achievement::getProfile() const {
    return GameProfile::get().getProfile(achievementId, tables::kAchievements);
}

RewardData Achievement::getRewardData() const {
    const AchievementProfile* profile = getProfile();
    // Leaving early on an empty list also protects the clamp below, whose upper bound would
    // otherwise be -1.
    if (!profile || profile->levels.empty()) return {RewardType::Gems, 0};
    const auto last = static_cast<int>(profile->levels.size()) - 1;
    // With three levels, a finished achievement has currentLevel 3, which is clamped to index 2.
    return {RewardType::Gems, profile->levels[static_cast<std::size_t>(std::clamp(currentLevel, 0, last))].rewardGems};
}

AchievementType Achievement::getAchievementType() const {
    const AchievementProfile* profile = getProfile();
    return profile ? profile->achievementType : AchievementType::Regular;
}

void Achievement::resetAchievement() {
    currentCount = 0;
    levelCompletedHandled = false;
}

void Achievement::eventProcessedSuccesfully() {
    // Once the count has passed the goal the menu is no longer told: with 10 needed, a count of 10
    // still posts, 11 does not.
    if (getNeeded() >= currentCount) postNotification(kNotificationAchievementUpdated, achievementId);
    if (isFinished()) return;
    report(getProfile()->getStoreAchievementId(currentLevel), getPercentage());
    // The flag lets later events of the same level pass without a second announcement; levelUp and
    // resetAchievement clear it.
    if (levelCompletedHandled || currentCount < getNeeded()) return;
    levelCompletedHandled = true;
    if (getAchievementType() == AchievementType::CustomDate) return;
    InGameNotificationController::get().onAchievementLevelCompleted(*this);
    AchievementController::get().achievementLevelCompleted(this);
}

void Achievement::levelUp() {
    const AchievementProfile* profile = getProfile();
    const std::string storeId = profile ? profile->getStoreAchievementId(currentLevel) : std::string();
    report(storeId, getPercentage());
    levelCompletedHandled = false;
    ++currentLevel;
    if (isFinished()) {
        // Ends the counting that loadAchievements started with addObservers.
        removeObservers();
    } else {
        report(storeId, getPercentage());
    }
}
