#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "Base/events/ObserverEventHandler.h"
#include "Base/threads/ThreadJobScheduler.h"
#include "engine/core/Value.h"

class BaseDatingController;
class DatingShowDatingController;
class DatingShowProfile;
class DatingShowStoryState;
class DatingShowTask;
class LocalizedText;
struct DatingShowConversationParameters;

/// Carries nothing; heard by the show's banner.
inline constexpr std::string_view kNotificationDatingShowFeatureStarted = "datingShowFeatureStarted";
/// Carries nothing; heard by the info menu and the offer popup.
inline constexpr std::string_view kNotificationDatingShowFeatureEnded = "datingShowFeatureEnded";
/// Carries nothing; posted after every chapter unlock.
inline constexpr std::string_view kNotificationDatingShowConversationUnlocked = "datingShowConversationUnlocked";
/// Carries nothing; the intro menu plays its outro and then starts the chapter.
inline constexpr std::string_view kNotificationDatingShowIntroMenuRunOutroAnimations =
    "datingShowIntroMenuRunOutroAnimations";

/// Runs the dating show: a timed story in chapters, with contestants whom love meters rate and eliminations decide.
///
/// From the server clock it decides when the show is announced, shown as coming soon, playable and over. Chapters open
/// one after another, each after a cooldown that starts when the one before it ends, or at once for gems, and all at
/// once when the show's offer was bought. It shows the notices of newly opened chapters and completed tasks, keeps the
/// mini-games tab's badge, pays the show's tasks and leads the player from the intro menu into the chapter reader.
///
/// The active index is the story state's chapter, or 0 before the show is entered. A chapter is open when it is
/// unlocked; locked when it is not open and waits for a cooldown; free when it is neither.
class DatingShowController : public ObserverEventHandler, public ThreadJobScheduler {
public:
    static DatingShowController& get();
    static const engine::ValueMap& getParameters();

    DatingShowController();
    ~DatingShowController() override;

    // The life of the game
    void importParameters();
    void addDLCIds(std::set<int>& ids) const;
    void onEnterForeground();
    void onEnterMainMenu();

    // The window
    void resetMainSchedule();
    void startFeature();
    void endFeature();
    bool areRequirementsMet() const;
    bool shouldShowAnnouncementCard() const;
    bool shouldShowMiniGameBanner() const;
    double getTimeUntilEventStart() const;
    double getRemainingEventTime() const;
    bool isOfferBoughtForCurrentEvent() const;
    bool isDatingShowCompleted() const;
    const DatingShowProfile* getActiveDatingShowProfile() const;
    /// "CHAPTER n", translated, for the active chapter.
    LocalizedText getChapterTitleLocalized() const;

    // Chapters
    /// Nothing when the show has no such chapter.
    std::optional<int> getConversationIdForIndex(int index) const;
    /// Past the chapter list, a chapter with no story, wait or price.
    const DatingShowConversationParameters& getConversationParametersForIndex(int index) const;
    const DatingShowConversationParameters& getActiveConversationParameters() const;
    std::string getFallbackLoadingBackgroundName() const;
    double getConversationIndexUnlockDelayParameter(int index) const;
    int getConversationIndexUnlockPriceParameter(int index) const;
    bool isConversationIndexUnlocked(int index) const;
    bool isConversationIndexLocked(int index) const;
    double getConversationIndexUnlockDelayIfLocked(int index) const;
    int getConversationIndexUnlockPriceIfLocked(int index) const;
    int getNextConversationIndex() const;
    std::optional<int> getNextConversationId() const;
    bool isNextConversationLocked() const;
    double getNextConversationUnlockDelayParameter() const;
    double getNextConversationUnlockDelayIfLocked() const;
    int getNextConversationUnlockPriceIfLocked() const;
    double getNextConversationUnlockTimestamp() const;
    bool wasConversationEnteredForIndex(int index) const;
    int getLovePointsForCharacterId(int characterId) const;
    /// True when it opened the active chapter at once; otherwise a job opens it when its cooldown ends.
    bool scheduleNextConversation(double now, bool silent);
    struct Unlock {
        double time = 0;
        int index = 0;
        int gemPrice = 0;
        /// No request and no notice bookkeeping: the unlock found at the show's start.
        bool silent = false;
        /// The player needs no notice of it.
        bool markNoticed = false;
    };
    void onNextConversationUnlocked(DatingShowStoryState& story, const Unlock& unlock);
    /// Opens the active chapter for gems, then runs the callback.
    void buyNextConversation(std::function<void()> onBought);
    /// Runs the callback, or offers the locked chapter first.
    void tryToContinueConversation(std::function<void()> onContinue);

    // Notices
    void showEventEndedPopup(std::function<void()> onClose, bool inStory);
    void showNotificationIfNeeded();
    bool showTaskNotificationIfNeeded(bool pending);
    void handleTaskCompletedInGameNotification();
    bool shouldShowNotificator() const;
    void onMiniGameTabNotificatorSeen();

    // Tasks
    void loadTasks(int showId, const std::vector<int>& taskIds);
    void unloadTasks(int showId);
    bool collectReward(int showId, DatingShowTask* task);

    // Menus and the play flow
    void tryOpenIntroMenu();
    void openIntroMenu();
    void openInfoMenu();
    void openTasksMenu();
    void openReplayMenu();
    void onIntroMenuPlayClicked();
    void openTutorialMenu(std::function<void()> onClose);
    void stepAfterTutorialExited();
    void stepAfterIntroductoryOfferPopup();
    void showChapterReplayConfirmationPopup(std::function<void()> onYes);
    void showDatingShowReplayConfirmationPopup(std::function<void()> onYes);
    /// Replays the chapter that has just been played.
    void resetJustFinishedConversation(std::string_view placement);
    void resetToStartOfConversationIndex(int index, std::string_view replayType, std::string_view placement);
    void resetDatingShow(std::string_view placement);
    void conversationEndStartBonusDateClicked();
    void conversationChapterEndContinueClicked();
    void clearActiveConversationMenuAndSceneIfNeeded();

    // The story's dating mode
    BaseDatingController* getDatingMode();
    DatingShowDatingController& getDatingController() { return *datingController; }
    bool doesAllowNotifications() const;

    bool enabled = false;
    bool featureRunning = false;
    double announcementTimestamp = 0;
    double comingSoonTimestamp = 0;
    double startTimestamp = 0;
    double endTimestamp = 0;
    engine::ValueMap requirements;
    int datingShowId = -1;
    std::string chapterEndReplayDescription;
    bool eventEndedPopupPending = false;
    /// Kept by the intro menu while it is on screen.
    bool introMenuOpen = false;
    bool taskCompletedNotificationPending = false;
    std::unique_ptr<DatingShowDatingController> datingController;

private:
    static constexpr std::string_view kCooldownJob = "datingShowNextConversationBecameAvailable";

    DatingShowStoryState* storyState() const;
    int activeIndex() const;
    /// Runs the chapter, or lets the intro menu's outro run it.
    void continueIntoChapter();
    /// The introductory offer, once per show; true when it was shown, and its closing goes on.
    bool showIntroductoryOffer();
    /// The offer popup with the locked chapter's price; buying either runs the continuation.
    void showLockedChapterOffer(std::function<void()> onContinue);
    void onCooldownOver(int index, double time);
};
