#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Base/threads/ThreadJobScheduler.h"
#include "story/dating_common/DateClosetChain.h"
#include "story/dating_common/TimedDatingController.h"

class ConversationMenu;
class CustomDateProfile;
class NPCProfile;
class NPCState;
class QELLayer;
class SmallGenericPopup;
struct DateMood;

// Posted without data.
inline constexpr std::string_view kNotificationCustomDateFeatureStarted = "customDateFeatureStarted";
/// The event's window has closed. The screens of the event's road leave on it, but for the closets.
inline constexpr std::string_view kNotificationCustomDateFeatureEnded = "customDateFeatureEnded";
/// The player opened the setup for the first time in this event.
inline constexpr std::string_view kNotificationCustomDateStarted = "customDateStarted";
/// Love points have unlocked the event.
inline constexpr std::string_view kNotificationCustomDateEventUnlockedAutomatically =
    "customDateEventUnlockedAutomatically";
/// The offer was bought: every date is open.
inline constexpr std::string_view kNotificationCustomDateLastDateUnlocked = "customDateLastDateUnlocked";
inline constexpr std::string_view kNotificationCustomDateCloseChooseNPCMenu = "customDateCloseChooseNPCMenu";
inline constexpr std::string_view kNotificationCustomDateChallengeCompleted = "customDateChallengeCompleted";
inline constexpr std::string_view kNotificationRefreshFooterMiniGameTab = "refreshFooterMiniGameTab";

/// Runs the custom-date event ("Darav Ozev"): inside its window the player takes a matched NPC whose relationship is
/// close enough on a date. The player picks the NPC, a date on a map, a mood, their own outfit and hairstyle and the
/// NPC's outfit, and then plays the date as a story.
///
/// The event unlocks by love points collected while it runs, or by buying its offer; each date has a threshold of its
/// own. The schedule and the unlocks are in CustomDateSchedule.cpp, the setup in CustomDateSetup.cpp, and what the
/// story asks of it in CustomDateStory.cpp.
class CustomDateController : public TimedDatingController, public ThreadJobScheduler {
public:
    static CustomDateController& get();

    CustomDateController();
    ~CustomDateController() override;

    // Life cycle
    void importParameters();
    void onEnterForeground();
    void addDLCIds(std::set<int>& ids) const;
    void onMainMenuEnter();
    void onLovePointsCollected(int points);
    void onNPCUnmatched(int npcId);
    void onSwitchCounterPart(int oldId, int newId);
    BaseDatingController* getDatingMode() { return this; }

    // The event card
    void startDateClicked();
    void infoClicked();

    // Queries
    bool isActive() const { return eventActive_; }
    bool isEnabled() const { return enabled_; }
    double getStartTimestamp() const { return startTimestamp_; }
    double getEndTimestamp() const { return endTimestamp_; }
    int getStatusLevelThreshold() const { return statusLevelThreshold_; }
    int getLovePointsThreshold() const { return lovePointsThreshold_; }
    int getChallengesReward() const { return challengesReward_; }
    int getLovePointsCollected() const;
    bool isOfferBoughtForCurrentEvent() const;
    bool isEventLocked(double now) const;
    bool isDateLocked(int dateId, double now) const;
    bool isAnyDateLocked(double now) const;
    std::vector<const CustomDateProfile*> getDateProfiles() const;
    /// Of the dates that the points have not reached, the one with the lowest threshold; null when none is locked.
    const CustomDateProfile* getFirstLockedDateProfile() const;
    const CustomDateProfile* getLastLockedDateProfile() const;
    bool hasValidNPCToDate() const;
    /// Those who can be dated first, and then those who have read most.
    std::vector<NPCState*> getSortedNPCs() const;
    double getTimeUntilEnd() const;
    int getDateNumber() const;
    bool isDateInProgress() const;
    bool isNPCInActiveDate(int npcId) const;
    int getActiveDateNpcId() const;
    std::string getActiveDateMood() const;
    bool isSpecialOutfitBought() const;
    int getOrdinalNumberForConversationId(int conversationId) const;
    bool shouldShowNotificator() const;
    bool shouldShowMiniGameBanner() const { return eventActive_ && enabled_; }
    /// Once a local day, after an unlock, and while a date is read. Answering true counts as the tab's showing.
    bool shouldForceOpenMiniGameTab();
    bool doesAllowNotifications() const;
    static SmallGenericPopup* getEventEndedPopup();
    const std::vector<std::string>& getNPCDescriptions() const { return npcDescriptions_; }

    // The setup, which the menus call
    void chooseNPC();
    void chooseCustomDate();
    void pickMood(bool animated);
    void closeClosetMenu();
    void onCustomDateChooseNPCMenuExit();
    void setMusic(std::string_view intensity) const;
    /// The mood with the smallest threshold at or above the NPC's hotness, or the first.
    const DateMood* getNPCFavoriteDateMood(int npcId, int dateId) const;
    static int getNPCFavoriteDateMoodIndex(int hotness, const std::vector<DateMood>& moods);
    bool wasMoodPreviouslyPicked(const std::string& mood) const;

    // What the story asks of the mode
    int getReadingStoryId() const override { return getReadingConversationId(); }
    int getReadingConversationIndex() const override;
    void reportConversationEntered(double time, ConversationState& state, int storyId,
                                   int loadingMilliseconds) override;
    void resumeStory() override;
    void continueDating() override;
    void sendConversationResetRequest(int conversationId) override;
    void resetActiveConversationState() override;
    void endConversation() override;
    void exitToMainMenu() override;
    void makeNote(const std::string& key, const std::string& value, bool addNumbers, bool sendToServer) override;
    void choiceMade(const MadeChoice& choice) override;
    bool isChoiceAlreadyBought(int uid) const override;
    void premiumChoiceBought(int fixedPrice, int price, std::string_view choiceId, int uid, bool free) const override;
    void sendPremiumChoiceInsufficientCurrency(int fixedPrice, int price, std::string_view choiceId) const override;
    std::string getPremiumPurchaseAnalyticsType() const override { return "CustomDate"; }
    void setCharacterClothes(int characterId, const CharacterOutfitProfile& outfit) override;
    void setCharacterSkin(int characterId, const PlayerLook& skin) override;
    void playerLookChosen(ChangeLookType type, int lookId, int fixedPrice, int price, int lovePoints) override;
    bool isLookBought(ChangeLookType type, int lookId) const override;
    void premiumLookPurchased(int fixedPrice, int price, ChangeLookType type, int lookId, bool forNPC,
                              bool free) override;
    void sendPremiumLookInsufficientCurrency(int fixedPrice, int price, ChangeLookType type, int lookId,
                                             bool forNPC) override;

protected:
    ConversationState* dateConversationState() const override;
    std::optional<int> dateNPCId() const override;
    int datePlayerOutfitId() const override;
    int datePlayerHairstyleId() const override;
    void storeDatePlayerLook(ChangeLookType type, int lookId) override;
    const Notes* dateNotes() const override;
    std::string expandFeatureNote(const std::string& key) const override;
    void startConversation() override;
    void reportPaused(double time, ConversationState& state) override;
    void reportPlayerLookChanged(ChangeLookType type, int lookId) override;

private:
    // CustomDateSchedule.cpp
    void resetMainSchedule();
    void startFeature();
    void endFeature();
    void onEventUnlockedAutomatically();
    void checkDatesLovePointsUnlock(int before, int after, bool automatic);
    void showNoValidNPCToDate();
    bool isValidNPC(const NPCState& npc) const;

    // CustomDateSetup.cpp
    void showChooseNPCMenu();
    void showChooseDateMenu();
    void showPickMoodMenu(bool animated);
    void onNPCChosen(int npcId);
    void onDateChosen(int dateId);
    void onMoodChosen(const std::string& mood, bool isFavourite);
    void showDateLoadingMenu(int dateId, std::function<void()> next, bool resuming);
    void showLoadingScreenResumeConversation();
    void showLoadingScreenChooseLooks();
    void pickPCOutfit();
    void pickPCHairstyle();
    void showPCToNPCTransition();
    void pickNPCOutfit();
    void showClosetCompletedTransitionMenu();
    void startNewCustomDate();
    void activateConversation(int npcId, int conversationId);
    void resumeConversation();
    void sendAchievementNotifications() const;
    void onCustomDateClosetExit(bool leaving);
    /// The loading screen closed without going on, after a failed download.
    void onLoadingAbandoned();
    const CustomDateProfile* chosenDate() const;
    void reportCustomized(std::string_view category, int npcId, int dateId, std::string_view mood, bool favourite,
                          int playerOutfit, int playerHair, int npcOutfit) const;

    // CustomDateStory.cpp
    void sendUnlockedAchievementNotifications() const;
    void onDateEndShown(ConversationMenu& menu);

    bool enabled_ = false;
    double startTimestamp_ = 0;
    double endTimestamp_ = 0;
    int statusLevelThreshold_ = 0;
    int lovePointsThreshold_ = 0;
    int challengesReward_ = 0;
    std::vector<std::string> npcDescriptions_;
    std::vector<int> dateIds_;
    bool eventActive_ = false;
    bool challengesMenuPending_ = false;
    bool eventEndedPopupPending_ = false;
    DateClosetChain closets_;
};
