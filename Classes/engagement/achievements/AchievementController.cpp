/*
 * Starts the counting at load, records levels that are reached and pays them out when the player
 * collects. A reached level comes in from Achievement and is stored in UIGameState with the
 * server's time; collectReward later pays it, advances the achievement and takes it off that list
 * again. Whether something still waits is worked out afresh from the achievements in PlayerState,
 * not from the stored list. The badges are told to look again when a profile level is reached,
 * when a trait is granted and when the last waiting profile reward is gone.
 */
#include "engagement/achievements/AchievementController.h"

#include "Base/content/GameProfile.h"
#include "Base/events/ProgressEvents.h"
#include "Base/hud/HudLayer.h"
#include "Base/server/QRSTime.h"
#include "Base/server/requests/QRSPlayer.h"
#include "avatar/traits/TraitProfile.h"
#include "engagement/achievements/Achievement.h"
#include "platform/analytics/AppsFlyerController.h"
#include "platform/notifications/InGameNotificationController.h"
#include "shell/state/PlayerState.h"
#include "shell/state/UIGameState.h"
#include "store/gifts/AnimatedGift.h"
#include "store/rewards/PendingRewardController.h"
#include "store/rewards/RewardData.h"

namespace {

// Compares "is a custom date" with the kind asked for, so regular and hidden achievements both
// count as the profile's. Disabled ones never count, even with a reward waiting.
bool hasWaitingOfKind(bool customDate) {
    for (const auto& [id, achievement] : PlayerState::get().achievements) {
        const AchievementProfile* profile = achievement->getProfile();
        if (!profile || !profile->enabled) continue;
        if ((profile->achievementType == AchievementType::CustomDate) != customDate) continue;
        if (achievement->isRewardWaiting()) return true;
    }
    return false;
}

void grantTrait(const AchievementProfile& profile) {
    const TraitProfile* trait = GameProfile::get().getProfile(profile.rewardTraitId, tables::kTraits);
    if (!trait) return;
    PlayerState::get().addToCollectedTraits(profile.rewardTraitId);
    postNotification(kNotificationPlayerProfileMenuNotificatorUpdated);
    InGameNotificationController::get().onTraitUnlocked(*trait);
    sendEventNotification("traitCollected", 1, profile.getAchievementTypeString());
}

}  // namespace

void AchievementController::loadAchievements() {
    // Goes by the content and not by the save, so a saved achievement that the content has dropped
    // is neither counted nor started.
    for (const AchievementProfile* profile : GameProfile::get().getProfiles(tables::kAchievements)) {
        if (!profile->enabled) continue;
        Achievement* achievement = PlayerState::get().getAchievementWithId(profile->profileId);
        if (!achievement) continue;
        // currentLevel equals the number of levels already collected: at 2, levels 0 and 1 are
        // done. The sum is added to the member, so a second call would count everything twice.
        collectedLevelsCount += achievement->currentLevel;
        if (!achievement->isFinished()) achievement->addObservers();
    }
    UIGameState::get().updateUncollectedAchievements();
}

void AchievementController::achievementLevelCompleted(Achievement* achievement) {
    if (!achievement) return;
    UIGameState::get().addUncollectedAchievement(achievement->achievementId, QRSTime::currentTimeServer());
    if (achievement->getAchievementType() == AchievementType::CustomDate) return;
    postNotification(kNotificationPlayerProfileMenuNotificatorUpdated);
}

bool AchievementController::collectReward(Achievement* achievement) {
    if (!achievement || !achievement->isRewardWaiting()) return false;
    const AchievementProfile& profile = *achievement->getProfile();

    // The reward has to be read before levelUp, because getRewardData looks at currentLevel and
    // would then give the next level's gems.
    const PendingReward pending = PendingRewardController::get().addPendingReward(achievement->getRewardData());
    const bool shown = pending.reward.amount >= 1;
    // A reward of zero gems opens no popup, but the level is still collected below.
    if (shown) HudLayer::get().showCollectPopup(AnimatedGift::create(pending, /*withGiftBox=*/false), Show::Queued);

    achievement->levelUp();
    // Tested after levelUp, so the trait comes only with the last level.
    if (achievement->isFinished()) grantTrait(profile);

    QRSPlayer::get().achievementCollected(achievement->achievementId);
    UIGameState::get().removeFromUncollectedAchievements(achievement->achievementId);

    ++collectedLevelsCount;
    // Both numbers already include this level: collecting an achievement's first level logs
    // currentLevel 1.
    AppsFlyerController::logAchievementCollected(collectedLevelsCount, achievement->currentLevel, profile.description);

    // While another profile reward waits, the badge has to stay, so no update is needed.
    if (achievement->getAchievementType() != AchievementType::CustomDate && !hasUncollectedProfileAchievements()) {
        postNotification(kNotificationPlayerProfileMenuNotificatorUpdated);
    }
    return shown;
}

bool AchievementController::hasUncollectedProfileAchievements() const {
    return hasWaitingOfKind(/*customDate=*/false);
}

bool AchievementController::hasUncollectedCustomDateAchievements() const {
    return hasWaitingOfKind(/*customDate=*/true);
}
