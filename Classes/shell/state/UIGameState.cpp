/*
 * Keeps the UI state of many features and moves it in and out of a save through one field list. A
 * load reads the fields, creates the sub-states that are still missing, and then carries over
 * values from older keys, in that order. The sub-states belong to the current UIGameState, and
 * their own get() functions reach them through it without a null check. Most changes stay in
 * memory until the next save, but adding a Google Play achievement saves at once.
 */
#include "shell/state/UIGameState.h"

#include <utility>

#include "Base/content/Parameters.h"
#include "Base/saving/FieldList.h"
#include "Base/server/QRSTime.h"
#include "Base/util/StringHelpers.h"
#include "avatar/bonus_scenes/BonusScenesUIState.h"
#include "dating_experiences/model/DatingExperienceUIState.h"
#include "dating_show/model/DatingShowUIState.h"
#include "settings/live_popups/GenericLivePopupUIState.h"
#include "shell/state/GameState.h"
#include "shell/state/SaveGameController.h"
#include "shell/state/SessionState.h"

namespace {

constexpr int kOnboardingPlacements[] = {1, 2, 3};

// Uses find because operator[] would add a zero entry for each key asked about, and cannot be
// called on a const map.
int valueOrZero(const std::map<int, int>& values, int key) {
    const auto found = values.find(key);
    return found == values.end() ? 0 : found->second;
}

// Leaves an existing state untouched, so it can run in the constructor and again after a read
// without losing what was loaded.
template <class State>
void createIfMissing(std::unique_ptr<State>& state) {
    if (!state) state = std::make_unique<State>();
}

}  // namespace

// Here, as in the three functions below, the reference points into the current UIGameState and
// must not be kept after that object is gone.
BonusScenesUIState& BonusScenesUIState::get() {
    return *UIGameState::get().bonusScenesUIState;
}

DatingExperienceUIState& DatingExperienceUIState::get() {
    return *UIGameState::get().datingExperienceUIState;
}

DatingShowUIState& DatingShowUIState::get() {
    return *UIGameState::get().datingShowUIState;
}

GenericLivePopupUIState& GenericLivePopupUIState::get() {
    return *UIGameState::get().genericLivePopupUIState;
}

UIGameState::UIGameState() {
    createMissingSubStates();
}

// Defined here because the header only forward-declares the sub-states, and unique_ptr needs their
// complete types to delete them.
UIGameState::~UIGameState() = default;

void UIGameState::createMissingSubStates() {
    createIfMissing(bonusScenesUIState);
    createIfMissing(datingExperienceUIState);
    createIfMissing(datingShowUIState);
    createIfMissing(genericLivePopupUIState);
}

void UIGameState::updateUncollectedAchievements() {
    const auto& reminders = valueMapForKey(Parameters::get().getSection("notifications"), "achievements");
    const double delay = doubleForKey(reminders, "achievementNotificationDelay");
    const double now = QRSTime::currentTimeServer();
    // An achievement completed at 1000 with a delay of 600 is dropped once the server time is past
    // 1600; at exactly 1600 it stays.
    std::erase_if(uncollectedAchievements, [&](const auto& entry) { return entry.second + delay < now; });
}

void UIGameState::addGooglePlayAchievement(std::string_view id) {
    googlePlayAchToReportFinished.emplace(id);
    // Saves even when the id was already in the set.
    SaveGameController::get().save();
}

bool UIGameState::isOfferPopupSeen(std::string_view id) const {
    return seenOfferPopups.contains(id);
}

void UIGameState::setOfferPopupSeen(std::string_view id) {
    seenOfferPopups.emplace(id);
}

void UIGameState::setOfferPopupNotSeen(std::string_view id) {
    // The set's contains accepts a string_view through its transparent comparison, but erase by
    // such a key needs C++23, hence the temporary string.
    seenOfferPopups.erase(std::string(id));
}

int UIGameState::getCountForOnboardingPlacement(int placement) const {
    return valueOrZero(seenOnboardingPlacements, placement);
}

int UIGameState::getCapForOnboardingPlacement(int placement) const {
    return valueOrZero(capForOnboardingPlacements, placement);
}

// With a cap of 2, each listed placement then has a cap of 2 and a count of 0. The counts of
// placements outside the list are cleared too, but their caps stay as they were.
void UIGameState::resetValuesForOnboardingPlacement(int cap) {
    for (const int placement : kOnboardingPlacements) capForOnboardingPlacements[placement] = cap;
    seenOnboardingPlacements.clear();
}

void UIGameState::resetCustomDateUIState() {
    customDatesStarted = false;
    customDatesUnlockAnimationSeen = false;
    customDatesNewDateAvailableButNotStarted = false;
    customDatesLastEventUnlockCheckTimestamp = 0;
    customDatesLastDateUnlockCheckTimestamp = 0;
    // The choices for the date go as well, since they mean nothing once the progress around them
    // is reset.
    resetCustomDatesDateSetting();
}

void UIGameState::resetCustomDatesDateSetting() {
    customDatesChosenNpcOutfitId.reset();
    customDatesChosenPlayerHairstyleId.reset();
    customDatesChosenPlayerOutfitId.reset();
    customDatesChosenMode.reset();
    customDatesDateId.reset();
}

std::string UIGameState::popTopSpecialCardName() {
    // Empties the member as it returns the name, so the card is handed out once; a second call
    // gives an empty string until another card is set.
    return std::exchange(topSpecialCardName, {});
}

void UIGameState::initWithDecoder(Decoder& decoder) {
    readFields(decoder);
    // Must follow the read, in case that left a sub-state null: the get() functions above
    // dereference them unchecked.
    createMissingSubStates();
    onUISaveGameImported(decoder);
}

void UIGameState::onUISaveGameImported(Decoder& decoder) {
    bool fanGiftsCardOnTop = false;
    // This key is not in listFields, so it is read from older saves but never written back.
    decoder.get(fanGiftsCardOnTop, "forceFanGiftsCardOnTop");
    // A card name that the save already holds wins over the old flag.
    if (fanGiftsCardOnTop && topSpecialCardName.empty()) topSpecialCardName = FAN_GIFTS_CARD_NAME;

    // The GameState has to be loaded before the UI state for this step to run; without one, the
    // version is not looked up. A game last saved by 1.12 takes the old key, one saved by 1.13 or
    // later keeps what readFields loaded. The old value has to be read after readFields, which
    // would otherwise replace it.
    if (GameState::exists() && compareVersions(SessionState::get().lastInstallVersion, "1.13") < 0) {
        decoder.get(customDatesNewDateAvailableButNotStarted, "shouldShowMiniGameNotificator");
    }
}

// The same list serves reading and writing, so a new member needs just one line here to be saved.
// The strings are the format of existing saves: changing one, even its spelling, cuts off the
// value stored under it. A member that is left out starts from its default at each load.
void UIGameState::listFields(FieldList& field) {
    field("chatNowNPCs", chatNowNPCs);
    field("signInMenuSeen", signInMenuSeen);
    field("discordPopupShown", discordPopupShown);
    field("uncollectedAchievements", uncollectedAchievements);
    field("activatedButNotRead", activatedButNotRead);
    field("seenOfferPopups", seenOfferPopups);
    field("scheduledNotifyMeNPCs", scheduledNotifyMeNPCs);
    field("capForOnboardingPlacements", capForOnboardingPlacements);
    field("seenOnboardingPlacements", seenOnboardingPlacements);
    field("gameCenterAchToReportProgress", gameCenterAchToReportProgress);
    field("googlePlayAchToReportFinished", googlePlayAchToReportFinished);
    field("batchNumber", batchNumber);
    field("frenzyPopupShown", frenzyPopupShown);
    field("firstTimeQuickPurchaseShown", firstTimeQuickPurchaseShown);
    field("frenzyTabLastEnteredTimestamp", frenzyTabLastEnteredTimestamp);
    field("frenzyNPCsTabStepByStepTutorialSeen", frenzyNPCsTabStepByStepTutorialSeen);
    field("lastFrenzyStartTimestamp", lastFrenzyStartTimestamp);
    field("newBatchNotificationTimestamp", newBatchNotificationTimestamp);
    field("customDatesStarted", customDatesStarted);
    // The five choices are optionals, so "nothing chosen yet" is kept apart from an id of 0.
    field("customDatesChosenNpcOutfitId", customDatesChosenNpcOutfitId);
    field("customDatesChosenPlayerHairstyleId", customDatesChosenPlayerHairstyleId);
    field("customDatesChosenPlayerOutfitId", customDatesChosenPlayerOutfitId);
    field("customDatesChosenMode", customDatesChosenMode);
    field("customDatesDateId", customDatesDateId);
    field("customDatesUnlockAnimationSeen", customDatesUnlockAnimationSeen);
    field("customDatesNewDateAvailableButNotStarted", customDatesNewDateAvailableButNotStarted);
    field("customDatesLastEventUnlockCheckTimestamp", customDatesLastEventUnlockCheckTimestamp);
    field("customDatesLastDateUnlockCheckTimestamp", customDatesLastDateUnlockCheckTimestamp);
    field("miniGameTabShowOnNextTrigger", miniGameTabShowOnNextTrigger);
    field("miniGameTabShownTimestamp", miniGameTabShownTimestamp);
    field("didFanGiftsAutomaticOpen", didFanGiftsAutomaticOpen);
    field("topSpecialCardName", topSpecialCardName);
    field("fanGiftsUnlockedColectingLovePoints", fanGiftsUnlockedColectingLovePoints);
    field("firstTimePlayingDailyMemory", firstTimePlayingDailyMemory);
    field("memoryNotificatorShownTimestamp", memoryNotificatorShownTimestamp);
    field("memoryMatchedPairsCount", memoryMatchedPairsCount);
    field("datesCompleted", datesCompleted);
    field("lastViewedTrendingProfilesHash", lastViewedTrendingProfilesHash);
    field("trendingProfilesTutorialShown", trendingProfilesTutorialShown);
    field("highlightedNPCsInBatch", highlightedNPCsInBatch);
    field("aiCharactersTutorialShown", aiCharactersTutorialShown);
    field("aiCharactersMatchTabShownTimestamp", aiCharactersMatchTabShownTimestamp);
    field("aiConversationSteerReminderShown", aiConversationSteerReminderShown);
    field("aiConversationSteerChoicesCounter", aiConversationSteerChoicesCounter);
    field("seasonalOfferShown", seasonalOfferShown);
    field("oldUserBonusScenePopupShown", oldUserBonusScenePopupShown);
    field("bonusScenesTabSeen", bonusScenesTabSeen);
    field("pendingBonusScenePopupNPCIds", pendingBonusScenePopupNPCIds);
    field("currentHighlightedPackageImageIndex", currentHighlightedPackageImageIndex);
    // These four are objects with a state of their own, held by pointer. Any that is still null
    // after a read is created by initWithDecoder.
    field("bonusScenesUIState", bonusScenesUIState);
    field("datingExperienceUIState", datingExperienceUIState);
    field("datingShowUIState", datingShowUIState);
    field("genericLivePopupUIState", genericLivePopupUIState);
    field("engagementCampaignsTutorialShown", engagementCampaignsTutorialShown);
    field("dailyRewardCalendarPopupShownTimestamp", dailyRewardCalendarPopupShownTimestamp);
    field("dailyTasksPopupShownTimestamp", dailyTasksPopupShownTimestamp);
}
