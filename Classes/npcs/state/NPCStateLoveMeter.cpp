/*
 * Turns love points into levels, and completed levels into rewards. addLovePoints first moves the
 * level on, then collects the gems and bonus scenes of the levels completed since the last time,
 * and finally announces them. Earned rewards wait in the pending members while the hearts are
 * still flying or the conversation menu is open, and a later call of
 * sendNotificationsForUpdatedLovePoints pays them out together. The order matters, because rewards
 * are worked out from the level index and the points left over.
 */
#include <algorithm>
#include <utility>

#include "Base/events/ObserverEventHandler.h"
#include "Base/events/ProgressEvents.h"
#include "avatar/bonus_scenes/BonusScenesUIState.h"
#include "engagement/campaigns/EngagementCampaignsController.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/ActiveNPCsState.h"
#include "npcs/state/NPCState.h"
#include "npcs/state/StoryOnScreen.h"
#include "platform/analytics/AppsFlyerController.h"
#include "story/conversation/ConversationController.h"
#include "story/meters/LoveMeterProfile.h"
#include "story/scene/ConversationMenu.h"

const IntimacyLevel& NPCState::getIntimacyLevel() const {
    return loveMeterProfile->getIntimacyLevel(intimacyLevelIndex);
}

bool NPCState::isAtLastIntimacyLevel() const {
    // With 5 levels, index 4 is the last.
    return intimacyLevelIndex + 1 >= static_cast<int>(loveMeterProfile->intimacyLevels.size());
}

int NPCState::getLovePointsNeededForLevelUp() const {
    return getIntimacyLevel().maxPoints - lovePoints;
}

bool NPCState::willLevelUpIntimacy(int points) const {
    // At 80 points of 100, a gain of 20 levels up and 19 does not. Passing 0 asks whether the
    // points already counted are enough.
    return !isAtLastIntimacyLevel() && points >= getLovePointsNeededForLevelUp();
}

int NPCState::getCollectedIntimacyStatusesCount() const {
    int statuses = 0;
    for (int level = 0; level <= intimacyLevelIndex; ++level) {
        // Levels without a name belong to the status before them and do not count.
        if (!loveMeterProfile->getIntimacyLevel(level).levelUpName.empty()) ++statuses;
    }
    return statuses;
}

void NPCState::addLovePoints(int points, bool announce) {
    if (points == 0) return;
    // A negative amount never costs a level: 5 points less 8 ends at 0 within the same level.
    lovePoints += points;
    if (lovePoints >= 1) sendEventNotification("lovePointsIncreased", points);
    checkIntimacyLevelUp();
    checkIntimacyReward(announce);
    if (!isStoryOnScreen()) postNotification(kNotificationNPCLoveMeterUpdated, getNPCId());
}

void NPCState::checkIntimacyLevelUp() {
    // One gain can complete several levels. If the first two take 10 and 20 points and a third
    // follows, 35 points leave 25 in the second and then 5 in the third.
    while (willLevelUpIntimacy(0)) {
        lovePoints -= getIntimacyLevel().maxPoints;
        ++intimacyLevelIndex;
    }
    // Nothing follows the last level, so points beyond its maximum are dropped.
    lovePoints = std::max(0, std::min(lovePoints, getIntimacyLevel().maxPoints));
}

void NPCState::checkIntimacyReward(bool announce) {
    IntimacyReward earned;
    // At level 2, not yet full, with -1 collected so far, levels 0 and 1 are paid.
    // lastCollectedLevel_ is saved, so no level is paid a second time after loading.
    if (lastCollectedLevel_ < intimacyLevelIndex) {
        // Only the last level can be full, and it then counts as completed.
        const int lastCompleted = getLovePointsNeededForLevelUp() > 0 ? intimacyLevelIndex - 1 : intimacyLevelIndex;
        while (lastCollectedLevel_ < lastCompleted) collectNextLevel(earned);
    }
    if (earned.bonusSceneId >= 1) {
        BonusScenesUIState::get().addPendingAnnouncements(getNPCId());
        // A newer scene takes the place of one still pending, while gems add up.
        pendingBonusSceneId_ = earned.bonusSceneId;
    }
    if (earned.gems >= 1) EngagementCampaignsController::get().cancelShowingLevelUpMenu();
    // An earlier reward may still be waiting for a heart to land.
    pendingIntimacyGems_ += earned.gems;

    // While the animation runs, the reward stays pending until
    // onLovePointsHeartsAnimationFinished() sends it.
    if (!ConversationController::get().lovePointsAnimationRunning) sendNotificationsForUpdatedLovePoints(announce);
}

void NPCState::collectNextLevel(IntimacyReward& earned) {
    earned.gems += loveMeterProfile->getIntimacyLevel(++lastCollectedLevel_).gemRewardAmount;
    // Gems belong to the level just completed, but the scene and the status to the one it opens.
    // Completing level 2 pays the gems of level 2 and looks for a scene and a name at level 3.
    const int entered = lastCollectedLevel_ + 1;

    const auto scene = std::ranges::find(npcProfile->bonusScenes, entered, &BonusSceneParameters::intimacyLevelIndex);
    if (scene != npcProfile->bonusScenes.end()) earned.bonusSceneId = scene->bonusSceneId;

    const std::string& status = loveMeterProfile->getIntimacyLevel(entered).levelUpName;
    if (!status.empty()) {
        AppsFlyerController::logRelationshipStatusReached(getCollectedIntimacyStatusesCount(),
                                                          ActiveNPCsState::get().getCollectedIntimacyStatusesCount(),
                                                          npcProfile->name);
        sendEventNotification("intimacyStatusReached", 1, status);
    }
    if (entered == loveMeterProfile->getLastIntimacyStatusIndex()) {
        EngagementCampaignsController::get().highestIntimacyStatusReached();
    }
}

void NPCState::sendNotificationsForUpdatedLovePoints(bool announce) {
    // The stage has no love meter to pay a reward, so it waits there for the thread that follows.
    if (const ConversationMenu* menu = ConversationMenu::get(); menu && menu->getType() == MenuType::ConversationMenu)
        return;
    // Taking the amounts and clearing them in one step keeps a reward from being announced twice.
    // Gems of 5 and 10 earned during one animation arrive as a single 15.
    const IntimacyReward reward{std::exchange(pendingIntimacyGems_, 0), std::exchange(pendingBonusSceneId_, 0)};
    if (reward.gems >= 1) {
        // A reward with gems is posted whatever `announce` says.
        postNotification(kNotificationIntimacyLevelRewardReached, reward);
    } else if (announce) {
        postNotification(kNotificationLovePointsChanged, 0);
    }
}
