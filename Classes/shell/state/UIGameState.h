#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "Base/saving/Saved.h"
#include "engine/core/Ref.h"

class BonusScenesUIState;
class DatingExperienceUIState;
class DatingShowUIState;
class GenericLivePopupUIState;

/// What the features remember about their screens: which popups and tutorials were seen, and what is marked as new.
///
/// Unlike the GameState it is kept on the device, in "gameUI.sav". All times are server times.
class UIGameState : public Saved<engine::Ref> {
public:
    static constexpr std::string_view FAN_GIFTS_CARD_NAME = "fanGiftsCard";
    static constexpr std::string_view DATING_SHOW_CARD_NAME = "datingShowCard";

    static UIGameState& get();
    static bool exists();

    UIGameState();
    ~UIGameState() override;

    void addToChatNowNPCs(int npcId) { chatNowNPCs.insert(npcId); }
    void removeChatNowNPC(int npcId) { chatNowNPCs.erase(npcId); }
    bool isChatNowNPC(int npcId) const { return chatNowNPCs.contains(npcId); }

    void addToScheduledNotifyMe(int npcId) { scheduledNotifyMeNPCs.insert(npcId); }
    void removeScheduledNotifyMe(int npcId) { scheduledNotifyMeNPCs.erase(npcId); }
    bool isScheduledNotifyMe(int npcId) const { return scheduledNotifyMeNPCs.contains(npcId); }

    void addHighlightedNPCsInBatch(int npcId) { highlightedNPCsInBatch.insert(npcId); }
    void removeHighlightedNPCsInBatch(int npcId) { highlightedNPCsInBatch.erase(npcId); }

    /// An NPC that is listed already keeps its time.
    void addToActivatedButNotRead(int npcId, double time) { activatedButNotRead.try_emplace(npcId, time); }
    void removeFromActivatedButNotRead(int npcId) { activatedButNotRead.erase(npcId); }

    /// An achievement that is listed already keeps its time.
    void addUncollectedAchievement(int id, double time) { uncollectedAchievements.try_emplace(id, time); }
    void removeFromUncollectedAchievements(int id) { uncollectedAchievements.erase(id); }
    /// Forgets those whose reminder has already gone off.
    void updateUncollectedAchievements();
    /// Saves at once.
    void addGooglePlayAchievement(std::string_view id);

    bool isOfferPopupSeen(std::string_view id) const;
    void setOfferPopupSeen(std::string_view id);
    void setOfferPopupNotSeen(std::string_view id);

    int getCountForOnboardingPlacement(int placement) const;
    int getCapForOnboardingPlacement(int placement) const;
    void onboardingHintSeen(int placement) { ++seenOnboardingPlacements[placement]; }
    /// Lets every placement show `cap` hints again.
    void resetValuesForOnboardingPlacement(int cap);

    void resetCustomDateUIState();
    /// Forgets only what was chosen for the date being set up.
    void resetCustomDatesDateSetting();

    std::string popTopSpecialCardName();

    void initWithDecoder(Decoder& decoder) override;
    void listFields(FieldList& field) override;

    // Chats
    std::set<int> chatNowNPCs;
    /// The NPCs whose first message is unread, with the time it came.
    std::map<int, double> activatedButNotRead;
    /// The NPCs of whose return the player wants to be told.
    std::set<int> scheduledNotifyMeNPCs;
    int datesCompleted = 0;

    // Matching
    int batchNumber = 1;
    double newBatchNotificationTimestamp = 0;
    std::set<int> highlightedNPCsInBatch;
    /// The special card to put on top of the next deck, if any.
    std::string topSpecialCardName;
    std::string lastViewedTrendingProfilesHash;
    bool trendingProfilesTutorialShown = false;

    // Store and offers
    std::set<std::string, std::less<>> seenOfferPopups;
    int currentHighlightedPackageImageIndex = 0;
    bool seasonalOfferShown = false;
    bool frenzyPopupShown = false;
    bool firstTimeQuickPurchaseShown = false;
    double frenzyTabLastEnteredTimestamp = 0;
    bool frenzyNPCsTabStepByStepTutorialSeen = false;
    double lastFrenzyStartTimestamp = 0;

    // Custom dates
    bool customDatesStarted = false;
    std::optional<int> customDatesChosenNpcOutfitId;
    std::optional<int> customDatesChosenPlayerHairstyleId;
    std::optional<int> customDatesChosenPlayerOutfitId;
    std::optional<std::string> customDatesChosenMode;
    std::optional<int> customDatesDateId;
    bool customDatesUnlockAnimationSeen = false;
    bool customDatesNewDateAvailableButNotStarted = false;
    double customDatesLastEventUnlockCheckTimestamp = 0;
    double customDatesLastDateUnlockCheckTimestamp = 0;

    // Mini-games
    bool miniGameTabShowOnNextTrigger = false;
    double miniGameTabShownTimestamp = 0;
    bool didFanGiftsAutomaticOpen = false;
    /// Love points count towards unlocking the fan gifts, whatever the other conditions.
    bool fanGiftsUnlockedColectingLovePoints = false;
    /// Not saved: the unlocking is reported once per load.
    bool fanGiftsUnlockReported = false;
    bool firstTimePlayingDailyMemory = true;
    double memoryNotificatorShownTimestamp = 0;
    int memoryMatchedPairsCount = 0;

    // AI characters
    bool aiCharactersTutorialShown = false;
    double aiCharactersMatchTabShownTimestamp = 0;
    bool aiConversationSteerReminderShown = false;
    int aiConversationSteerChoicesCounter = 0;

    // Bonus scenes
    bool oldUserBonusScenePopupShown = false;
    bool bonusScenesTabSeen = false;
    std::set<int> pendingBonusScenePopupNPCIds;

    // Engagement
    /// The achievements that are completed but not collected, with the time of their completion.
    std::map<int, double> uncollectedAchievements;
    std::map<std::string, float> gameCenterAchToReportProgress;
    std::set<std::string> googlePlayAchToReportFinished;
    std::map<int, int> capForOnboardingPlacements;
    std::map<int, int> seenOnboardingPlacements;
    bool engagementCampaignsTutorialShown = false;
    double dailyRewardCalendarPopupShownTimestamp = 0;
    double dailyTasksPopupShownTimestamp = 0;

    // Social
    bool signInMenuSeen = false;
    bool discordPopupShown = false;

    // The features that keep a state of their own here. None is ever null.
    std::unique_ptr<BonusScenesUIState> bonusScenesUIState;
    std::unique_ptr<DatingExperienceUIState> datingExperienceUIState;
    std::unique_ptr<DatingShowUIState> datingShowUIState;
    std::unique_ptr<GenericLivePopupUIState> genericLivePopupUIState;

private:
    void createMissingSubStates();
    /// Reads the keys of older versions.
    void onUISaveGameImported(Decoder& decoder);
};
