// What a campaign's actions earn: experience in whole units of each action, within its limit, and completion.

#include "Base/server/QRSTime.h"
#include "Base/values/ValueAccessors.h"
#include "engagement/campaigns/EngagementCampaignsController.h"
#include "engagement/campaigns/EngagementCampaignsProfile.h"
#include "engagement/campaigns/EngagementCampaignsState.h"
#include "engagement/campaigns/screens/EngagementCampaignsProgressIcon.h"
#include "platform/marketing/QRSMarketing.h"

using engine::ValueMap;

namespace {

/// Integer division in which a division by 0 gives 0.
int divided(int amount, int by) {
    return by == 0 ? 0 : amount / by;
}

}  // namespace

// The actions

void EngagementCampaignsController::conversationFinished() {
    act(kCampaignConversationFinished, 1, std::nullopt);
}

void EngagementCampaignsController::highestIntimacyStatusReached() {
    act(kCampaignHighestIntimacy, 1, std::nullopt);
}

void EngagementCampaignsController::dateFinished(int resultIndex, bool perfect) {
    // The perfect-date counter is raised inside act, ahead of its completion check, so this very
    // date can complete the campaign. The lambda can use activeState_ because act calls it only
    // with a campaign bound.
    act(kCampaignDateFinished, 1, resultIndex, [this, perfect] {
        if (perfect) activeState_->increaseTaskCounter(kCampaignPerfectDateFinished, 1);
        tryToShowLevelUpMenu({});
    });
}

void EngagementCampaignsController::gemsSpent(int amount) {
    // Like dateFinished, this asks for a waiting level-up menu straight away; the other actions
    // leave it pending for a later tryToShowLevelUpMenu.
    act(kCampaignGemsSpent, amount, std::nullopt, [this] { tryToShowLevelUpMenu({}); });
}

void EngagementCampaignsController::fanGiftsMegaLevelReached() {
    act(kCampaignFanGiftsMegaLevel, 1, std::nullopt);
}

void EngagementCampaignsController::act(std::string_view action, int amount, std::optional<int> resultIndex,
                                        const std::function<void()>& alsoCounted) {
    // A completed campaign stays bound for its remaining hours, but actions no longer count in
    // that time.
    if (!activeState_ || activeState_->isCompleted()) return;
    // The experience is reckoned from the counter as it was before this action.
    experienceProgressed(action, amount, resultIndex);
    // The counter takes the full amount, even when the experience was capped or had already
    // reached its last level.
    activeState_->increaseTaskCounter(action, amount);
    if (alsoCounted) alsoCounted();
    checkIfCampaignCompleted();
}

// Pays for each whole unit that the action's counter crosses, not for each call. With 5 needed, a
// counter going from 3 to 7 crosses one unit (7 / 5 - 3 / 5 = 1), and the 2 left over count
// towards the next. Must run before act raises the counter.
void EngagementCampaignsController::experienceProgressed(std::string_view action, int amount,
                                                         std::optional<int> resultIndex) {
    const int before = activeState_->getTaskCounter(kCampaignExperiencePoints);
    // Past the last experience level nothing more is earned, so no further level-up or animation
    // follows.
    if (activeProfile_->isMainTaskFinished(kCampaignExperiencePoints, before)) return;

    const int needed = getExperienceTaskAmountNeeded(action);
    const int old = activeState_->getTaskCounter(action);
    int now = old + amount;
    // The cap is the limit divided by the amount per unit, held against the action's counter.
    if (const std::optional<int> limit = getExperienceTaskExperienceLimit(action))
        now = std::min(now, divided(*limit, needed));
    const int units = divided(now, needed) - divided(old, needed);
    // Also catches a capped count below the old one, which makes the difference negative, and a
    // needed amount of 0, for which both divisions give 0.
    if (units < 1) return;

    const int earned = getExperienceTaskExperienceGain(action, resultIndex) * units;
    if (earned >= 1) activeState_->increaseTaskCounter(kCampaignExperiencePoints, earned);
    // -1 stands for no level completed, so that reaching the first level, index 0, counts as a
    // rise.
    const int oldLevel = activeProfile_->getHighestCompletedLevelIndex(kCampaignExperiencePoints, before).value_or(-1);
    const int newLevel =
        activeProfile_->getHighestCompletedLevelIndex(kCampaignExperiencePoints, before + earned).value_or(-1);
    if (newLevel > oldLevel) {
        // The menu is given the experience from before the gain.
        experienceBeforeLevelUp_ = before;
        levelUpPending_ = true;
    } else if (earned >= 1 && icon()) {
        // Only for a gain within the same level; after a level-up the icon is refreshed when the
        // menu closes.
        icon()->animateExperienceGain();
    }
}

// All three main tasks must have reached their last levels; the first one that hasn't ends the
// check.
void EngagementCampaignsController::checkIfCampaignCompleted() {
    for (const std::string_view task :
         {kCampaignExperiencePoints, kCampaignHighestIntimacyStatusReached, kCampaignPerfectDateFinished}) {
        if (!activeProfile_->isMainTaskFinished(task, activeState_->getTaskCounter(task))) return;
    }
    const double now = QRSTime::currentTimeServer();
    // Must be stored before updateCampaignActivity, which reckons the campaign's end from it.
    activeState_->completionTimestamp = now;
    // With 0 hours configured this ends the campaign on the spot and clears activeState_, so
    // nothing after it may use that pointer. The server is told from the local time instead.
    updateCampaignActivity();
    QRSMarketing::get().engagementCampaignCompleted(now);
}

// The parameters

const ValueMap& EngagementCampaignsController::getSpecificExperienceTaskParameters(std::string_view action) {
    return valueMapForKey(valueMapForKey(getParameters(), "experienceTasks"), action);
}

int EngagementCampaignsController::getExperienceTaskAmountNeeded(std::string_view action) {
    // Without a configured amount, each counted action is a unit of its own.
    return intForKey(getSpecificExperienceTaskParameters(action), "amountNeeded", 1);
}

std::optional<int> EngagementCampaignsController::getExperienceTaskExperienceLimit(std::string_view action) {
    // No value means no cap, which differs from a limit of 0.
    return tryGetInt(getSpecificExperienceTaskParameters(action), "experienceLimit");
}

int EngagementCampaignsController::getExperienceTaskExperienceGain(std::string_view action,
                                                                   std::optional<int> resultIndex) {
    const ValueMap& task = getSpecificExperienceTaskParameters(action);
    if (!resultIndex) return intForKey(task, "experienceGain");
    const engine::ValueVector& gains = valueVectorForKey(task, "experienceGains");
    // A result without a listed gain earns nothing: with three gains, indexes 0 to 2 are valid.
    if (*resultIndex < 0 || *resultIndex >= static_cast<int>(gains.size())) return 0;
    return gains[static_cast<std::size_t>(*resultIndex)].asInt();
}

int EngagementCampaignsController::getExperienceTaskMaxExperienceGain(std::string_view action) {
    const ValueMap& task = getSpecificExperienceTaskParameters(action);
    if (const std::optional<int> gain = tryGetInt(task, "experienceGain")) return *gain;
    const engine::ValueVector& gains = valueVectorForKey(task, "experienceGains");
    // Takes the last gain without comparing, so the list has to rise with the result index.
    return gains.empty() ? 0 : gains.back().asInt();
}

int EngagementCampaignsController::getExperienceTaskExperienceCollected(std::string_view action) const {
    const std::optional<int> resultIndex = action == kCampaignDateFinished ? std::optional(0) : std::nullopt;
    return getExperienceTaskExperienceGain(action, resultIndex) *
           divided(getTaskCounter(action), getExperienceTaskAmountNeeded(action));
}

int EngagementCampaignsController::getExperienceTaskProgressCounter(std::string_view action) const {
    if (!activeState_) return 0;
    const int counter = activeState_->getTaskCounter(action);
    const int needed = getExperienceTaskAmountNeeded(action);
    // With 5 needed, a counter of 7 gives 2. A needed amount of 0 would make the remainder
    // undefined, so the plain counter is returned.
    return needed == 0 ? counter : counter % needed;
}
