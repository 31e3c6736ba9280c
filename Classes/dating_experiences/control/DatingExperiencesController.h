#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Base/events/ObserverEventHandler.h"
#include "Base/threads/ThreadJobScheduler.h"
#include "dating_experiences/control/DatingExperienceCooldowns.h"
#include "dating_experiences/model/DatingExperienceProgressState.h"
#include "engine/core/Value.h"
#include "story/dating_common/DateClosetChain.h"
#include "story/dating_common/TimedDatingController.h"

class BaseTabbedMenu;
class ConversationMenu;
class DatingExperienceProfile;
class DatingExperienceState;
class DatingExperiencePostcardGalleryMenu;
class NPCProfile;
struct DatingExperienceConversationParameters;
struct DatingExperiencePostcardParameters;

// Each carries the experience's id, as an int.
inline constexpr std::string_view kNotificationDatingExperienceBecameInProgress = "datingExperienceBecameInProgress";
inline constexpr std::string_view kNotificationDatingExperienceCompleted = "datingExperienceCompleted";
inline constexpr std::string_view kNotificationDatingExperienceNextConversationAvailable =
    "datingExperienceNextConversationAvailable";
inline constexpr std::string_view kNotificationDatingExperienceUpdateUnlockPrice = "datingExperienceUpdateUnlockPrice";
inline constexpr std::string_view kNotificationDatingExperienceRewardCollected = "datingExperienceRewardCollected";
/// Carries nothing.
inline constexpr std::string_view kNotificationDatingExperiencePostcardSeen = "datingExperiencePostcardSeen";

/// Runs the dating experiences: a window of server time in which the player plays short stories of a few chapters, each
/// with a match of their choice. Chapters unlock one after another, after a cooldown or for gems, and milestones in
/// them award postcards.
///
/// Every experience is in one of four queues (upcoming, in progress, available, completed), rebuilt from the saved
/// states at each start. While one of its chapters is read, the controller is the story's dating mode.
class DatingExperiencesController : public TimedDatingController,
                                    public ObserverEventHandler,
                                    public ThreadJobScheduler {
public:
    using Queues = std::map<DatingExperienceProgressState, std::deque<int>>;
    using State = DatingExperienceProgressState;

    static DatingExperiencesController& get();
    static const engine::ValueMap& getParameters();

    DatingExperiencesController();
    ~DatingExperiencesController() override;

    // The life of the game
    void importParameters();
    void addDLCIds(std::set<int>& ids) const;
    void onGameStarted();
    void onEnterForeground();
    void onEnterMainMenu();
    /// True when the popup that introduces the feature is shown or about to be.
    bool scheduleFeatureIntroPopup();
    BaseDatingController* getDatingMode() { return this; }

    // The queues and the window
    void loadExperiences();
    void resetMainSchedule();
    void startFeature();
    void endFeature();
    bool isFeatureRunning() const { return started_; }
    const Queues& getSortedExperienceIds() const { return sortedExperienceIds_; }
    bool isAnyExperienceAvailable() const;
    std::optional<State> getExperienceProgressState(int id) const;
    bool isExperienceInProgress(int id) const;
    bool isExperienceCompleted(int id) const;
    std::optional<int> getNextExperienceId() const;
    double getExperienceStartTimestamp(int id) const;
    double getTimeUntilNextExperience(int id) const;
    double getTimeUntilFeatureEnd() const;
    double getLatestInProgressInteractedTimestamp() const;
    double getLastInteractionTimestampForDatingExperience(int id) const;
    std::string getExperienceName(int id) const;
    std::string getBackgroundForExperience(int id) const;
    std::string getBackgroundOverlayForExperience(int id) const;
    DatingExperienceState* getDatingExperienceState(int id) const;
    DatingExperienceState* getActiveDatingExperienceState() const;
    bool isNPCInActiveDate(int npcId) const;
    bool doesAllowNotifications() const { return !active && !inDateCreationScreen; }
    int getNPCStatusLevelThreshold() const { return npcStatusLevelThreshold_; }
    bool isDisplayCooldown() const { return displayCooldown_; }

    // Badges, introductions and help
    void showTabNotificator();
    bool shouldShowTabNotificator() const;
    /// True when the popup shows: only once the feature has started.
    bool showFeatureIntroPopup();
    bool wasFeatureIntroTutorialSeen() const;
    void setFeatureIntroTutorialSeen();
    /// Shows nothing unless the menu is the stories screen.
    void showFeatureIntroTutorial(BaseTabbedMenu& menu);
    void showFeatureInfoMenu();

    // Playing: the card's buttons, and what interrupts a set-up
    void selectDatingExperienceClicked(int id);
    void onExperienceInteracted(int id, double time);
    void restartExperience(int id);
    void replayExperience(int id);
    std::vector<NPCProfile*> getAvailableNPCsForExperience(int id) const;
    void showLowIntimacyPopup(int npcId);
    void onDateClosetExit(bool leavingCreation);
    void closeClosetMenu();
    void onNPCUnmatched(int npcId);
    void onSwitchCounterPart(int oldId, int newId);
    int getPlaythroughNumber(int id) const;

    // Cooldowns and prices. A `now` of 0 stands for the server's time.
    bool isNextConversationLocked(int id) const;
    const DatingExperienceConversationParameters* getNextConversationParametersForExperience(int id) const;
    std::optional<int> getNextConversationIdForExperience(int id) const;
    int getNextConversationIndexForExperience(int id) const { return getConversationsReadCount(id); }
    int getConversationsReadCount(int id) const;
    int getTotalConversationsCount(int id) const;
    const std::vector<DatingExperienceConversationParameters>& getConversationsParametersForExperience(int id) const;
    double getNextConversationUnlockDelayParameter(int id) const;
    double getNextConversationUnlockDelayIfLocked(int id) const;
    double getTimeUntilNextConversation(int id, double now) const;
    std::optional<int> getRemainingCooldownMinutes(int id) const;
    int getNextConversationCurrentUnlockPriceParameter(int id) const;
    int getNextConversationUnlockPriceIfLocked(int id) const;
    std::pair<double, int> getCurrentCooldownThresholdAndPrice(int id) const;
    double getSecondsUntilNextCooldownThreshold(int id) const;
    bool isAnyConversationCurrentlyLocked() const;
    double getMinimalTimeUntilNextConversation(double now) const;
    /// True when the call unlocked the chapter. `checkOnly` unlocks without telling anybody.
    bool scheduleNextConversation(int id, double now, bool checkOnly);
    void scheduleConversationCooldowns(double now);
    void scheduleUnlockRefreshPrice();
    /// Pays for a locked chapter first, when it has a price.
    void tryToStartNextConversation(int id, std::function<void()> onStart);

    // Postcards
    std::pair<int, int> getCollectedAndTotalPostcardsCountForExperienceId(int id) const;
    std::pair<int, int> getCollectedAndTotalPostcardsCount() const;
    static bool isPostcardUnlocked(const DatingExperienceState& state, const DatingExperiencePostcardParameters& card);
    bool hasCollectedAllPostcardsForExperienceId(int id) const;
    bool isMilestoneCompleted(int id, const std::string& trigger) const;
    bool isPostcardNewlyUnlocked(int id, const DatingExperiencePostcardParameters& postcard) const;
    bool shouldShowPostcardGalleryNotificator() const;
    /// The chapter's index and the postcard, counted over all chapters; (0, null) out of range.
    std::pair<int, const DatingExperiencePostcardParameters*> getPostcardInfoForPhotoIndex(int id, int index) const;
    int getGemsRewardForExperienceId(int id) const;
    bool isRewardCollectedForExperienceId(int id) const;
    void onAllPostcardsRewardCollected(int id, int gems, std::string_view placement);
    DatingExperiencePostcardGalleryMenu* showPostcardGallery();
    void openLookbookBackgrounds();

    // The story's dating mode
    int getReadingStoryId() const override { return selectedId(); }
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
    std::string getPremiumPurchaseAnalyticsType() const override { return "Experience"; }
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
    void startConversation() override;
    void reportPaused(double time, ConversationState& state) override;
    void reportPlayerLookChanged(ChangeLookType type, int lookId) override;

private:
    const DatingExperienceProfile* getProfile(int id) const;
    std::deque<int>& queue(State state) { return sortedExperienceIds_[state]; }
    const std::deque<int>* findQueue(State state) const;
    void sortExperiences(std::deque<int>& ids) const;
    void changeDatingExperienceProgressState(int id, State from, State to);
    void updateExperiencesOnCreationStarted(int id);
    void updateExperiencesOnCompleted(int id);
    void updateExperiencesOnRestart(int id, bool wasCompleted);
    void updateExperiencesOnNPCUnmatched(int id);
    void scheduleNextExperience();
    void onNextExperienceAvailable();
    void scheduleInactivityInGameNotification();
    void checkIfIntroPopupAllowedInMenu();
    /// Both the set-up's and the saved state's time of the last interaction, then the reminder.
    void stampInteraction(int id, double time);
    void showEventEndedPopup(std::function<void()> onConfirm);

    // The set-up of a new playthrough
    int selectedId() const { return selectedExperienceId_.value_or(0); }
    void chooseNPC(std::vector<NPCProfile*> npcs);
    void showLoadingScreenChooseLooks();
    void pickPCOutfit();
    void pickPCHairstyle();
    void showPCToNPCTransition();
    void pickNPCOutfit();
    void showClosetCompletedTransitionMenu();
    void startNewDatingExperience();
    void showLoadingScreenResumeConversation();
    void resumeConversation();
    void activateConversation(int npcId, int conversationId);
    void customized(std::string_view category, int npcId, int playerOutfitId, int hairstyleId, int npcOutfitId);

    // The end of a chapter
    void decideUnlockAfterConversationEnd(int id, double now);
    /// Counts the chapter as finished, and the experience too after its last chapter, which it returns.
    bool recordConversationEnd(int id, double time);
    void finishConversation(int id, bool lastChapter, ConversationMenu& menu);
    void showDatingExperienceEndMenu(int id, ConversationMenu& menu);
    /// Also drops the finished chapter's state.
    void clearConversationMenuAndScene(ConversationMenu& menu);
    void onMilestoneAccomplished(int id, const std::string& trigger);
    void refreshUnlockPrice(int id);
    void unlockNextConversation(int id);

    double startTimestamp_ = 0;
    double endTimestamp_ = 0;
    int npcStatusLevelThreshold_ = 0;
    std::vector<UnlockPriceSegment> unlockPriceSegments_;
    Queues sortedExperienceIds_;
    std::optional<int> selectedExperienceId_;
    DateClosetChain closets_;
    bool started_ = false;
    bool enabled_ = false;
    bool endPopupPending_ = false;
    bool displayCooldown_ = true;
};
