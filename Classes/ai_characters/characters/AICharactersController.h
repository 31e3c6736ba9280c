#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ai_characters/state/AICharactersInteraction.h"
#include "ai_characters/state/AITextingResponseType.h"
#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Value.h"

/// Posted when an AI character is unmatched, and when the player switches from one to a counterpart.
inline constexpr std::string_view kNotificationAINPCUnmatched = "aiNPCUnmatched";
inline constexpr std::string_view kNotificationAINPCSwitched = "aiNPCSwitched";
/// Posted for each text of the character in the open chat, replayed ones included; the data is the text, a
/// `std::string`.
inline constexpr std::string_view kNotificationAITextingMessageReceived = "aiTextingMessageReceived";
/// Posted when the relay ends an exchange of the open chat, once the exchange is stored and the budget charged.
inline constexpr std::string_view kNotificationAITextingInteractionFinished = "aiTextingInteractionFinished";

class AICharactersLoadingMenu;
class AICharactersNPCState;
class AICharactersProfile;
class AITextingMenu;
class BaseTabbedMenu;
class InworldConnectionManager;

/// A trigger that the relay is asked to fire once a chat has had so many exchanges.
struct AICharactersTrigger {
    std::string triggerName;
    int interactionThreshold = 0;
};

/// Matches the player with AI characters and runs their free-form chats: which characters can be matched, matching,
/// rematching with the progress lost or kept, unmatching and switching to a counterpart, the AI tab of the match
/// screen, the player's profile for the characters, and the one chat that can be open at a time. The saved side is
/// AICharactersState; the game server hears of each change through QRSAICharacters, and the chat itself runs over the
/// relay (InworldConnectionManager).
///
/// A legacy character stands for a story NPC and becomes available once that NPC's story is done; a new one always is.
///
/// A chat, as the chat screen sees it. `startConversation` shows the loading menu with the screen behind it; once the
/// relay is up and the latest exchanges are loaded, the screen's `onFinishLoadingMenu` runs and the loading menu goes.
/// The screen then sends what the player says (`sendPlayerTextMessage`) or asks for choices (`requestPlayerChoices`,
/// answered by `AITextingMenu::playerChoicesReceived`), hears each of the character's texts through
/// kNotificationAITextingMessageReceived and each exchange's end through kNotificationAITextingInteractionFinished,
/// and calls `prepareTextingMenuForNextInteraction` once it has shown an exchange. The relay's state reaches it through
/// `AITextingMenu::connectionStatusChanged` and `handleConnectionStoppedReconnecting`. Scrolled to the top, it calls
/// `loadOlderInteractions`, which shows stored exchanges (`AITextingMenu::displayOldMessages`) or fetches them first.
/// The budget is AICharactersState's `remainingInteractionsCount`; at or below 0 the screen gets
/// `addInteractionsOfferBubble`, and a purchase ends in `onInteractionsOfferBought`.
class AICharactersController {
public:
    static AICharactersController& get();

    AICharactersController();
    ~AICharactersController();

    void importParameters();
    void addDLCIds(std::set<int>& ids) const;
    void onGameStarted();

    // Who can be matched
    bool canChatWithAnyAICharacter() const;
    bool hasMatchableCharacterVariant(bool legacy) const;
    bool hasAnyMatchableCharacter() const;
    /// In table order, those of that kind that are not matched now.
    std::vector<const AICharactersProfile*> getMatchableCharacterProfiles(bool legacy) const;
    bool canMatchCharacter(const AICharactersProfile& character) const;
    bool isCharacterMatched(int characterId) const;
    bool isCharacterUnmatched(int characterId) const;
    std::optional<int> getMatchedCounterpartId(int characterId) const;
    /// The latest talked to comes first.
    std::vector<AICharactersNPCState*> getSortedMatchedNPCStates() const;
    bool shouldShowSwitchCounterpartsButton(int characterId) const;
    bool canActivateMoods() const { return false; }
    const engine::ValueMap& getParameters() const;
    float getAnswerTypeChoiceMenuShowDelay() const { return answerTypeChoiceMenuShowDelay_; }
    const std::vector<AICharactersTrigger>& getTriggers(const AICharactersProfile& character) const;
    /// The relay's socket is open.
    bool isConnectedToInWorld() const;
    /// The answers offered now in the open chat; empty without one.
    std::vector<std::string> getPlayerChoicesForActiveCharacter() const;
    /// An exchange of the open chat has begun and the relay has not ended it.
    bool isInteractionInProgress() const { return interactionInProgress_; }
    /// The loading menu of the open chat is up.
    bool isLoading() const { return loading_; }
    InworldConnectionManager* getConnectionManager() const { return connectionManager_.get(); }

    // The AI tab and its tutorial
    bool shouldForceOpenAIMatchTab() const;
    bool shouldShowTutorial() const;
    void setAIMatchTabShown(double time);
    bool determineIfTabBarIconShouldAnimate() const;
    /// True when the tutorial is shown.
    bool startTutorialIfNecessary();
    void showTutorialMenu(BaseTabbedMenu& menu);
    void onTutorialCompleted();
    void openAIMatchTab();

    // Matching. Each changes the state, tells the server and posts its event.
    void tryToMatchCharacter(const AICharactersProfile& character, bool& switchShown, bool& matchSuccessful);
    void showItsAMatchMenu(const AICharactersProfile& character);
    void matchAndStartConversation(int characterId);
    void matchAndResetProgress(int characterId);
    /// The caller has charged the gems.
    void matchAndKeepProgress(int characterId, int gemCost);
    void resetCharacterProgress(const AICharactersProfile& character);
    void unmatchCharacter(int characterId);
    void switchCounterpartsButtonClicked(const AICharactersProfile& character);
    void switchCounterpartConfirmed(const AICharactersProfile& current, const AICharactersProfile* counterpart,
                                    std::string_view placement);

    // The player's profile and answer type
    const engine::ValueVector& getPlayerProfileFieldsParameter() const;
    /// Gives each required field other than "Name" that has no saved value its placeholder.
    void initializeRequiredPlayerProfileFieldsToState();
    void openPlayerProfileMenu(const AICharactersProfile& character);
    /// The profile popup's save: `playerName` when the player renamed themselves.
    void onPlayerProfileFieldsSaved(const std::map<std::string, std::string>& fields,
                                    const std::optional<std::string>& playerName, AITextingResponseType type);
    /// The answer-type overlay's pick.
    void onPlayerProfileResponseTypeSaved(AITextingResponseType type);
    void responseTypeSavedLocalUpdate(AITextingResponseType type);
    engine::ValueMap getPlayerProfileFieldsAnalytics() const;
    static std::string getTextingResponseTypeAnalyticsName(AITextingResponseType type);

    // The chat: opening and closing
    void startConversation(int characterId);
    /// The game server's answer to the start of a chat, which opens the relay or gives up.
    void onStartConversationServerResponse(bool succeeded);
    void pauseConversation();
    void resumeConversation();
    void stopConversation();

    // The chat: what the screen calls
    /// Sends at once; a message that finds the relay down is sent again once it is back and proves not to have it.
    void sendPlayerTextMessage(const std::string& text);
    void requestPlayerChoices();
    /// Shows the offer or the low-budget hint where the budget calls for it, and the connection's state.
    void prepareTextingMenuForNextInteraction();
    void loadOlderInteractions();
    void onInteractionsOfferBought(int count);

    // The chat: what the relay says
    void connectionStatusChanged(bool connected);
    void connectionStoppedReconnecting();
    void onAITextMessageReceived(const std::string& text);
    void onAIEmotionReceived(int behaviour, int strength);
    void onInteractionEnded(double timestamp);
    void onTriggerHandled();
    void onPlayerChoicesReceived(std::vector<std::string> choices);
    /// `interactions` oldest first; `maxInteractionIndex` is the index of the relay's newest exchange.
    void onSavedInteractionsReceived(double lastInteractionTimestamp, std::vector<AICharactersInteraction> interactions,
                                     int maxInteractionIndex);

    // The open chat. All are null while there is none.
    AICharactersNPCState* activeNPCState = nullptr;
    const AICharactersProfile* activeProfile = nullptr;
    engine::AutoManagedPtr<AITextingMenu> textingMenu;
    engine::AutoManagedPtr<AICharactersLoadingMenu> loadingMenu;

    bool enabled = false;
    int freeInitialInteractions = 0;
    /// Exchanges finished since the chat was last started or resumed.
    int sessionInteractionsCount = 0;
    int playerMessageCharacterLimit = 140;
    int lowInteractionsHintThreshold = 10;
    std::string lowInteractionsHintIconName;
    std::string lowInteractionsHintText;

private:
    /// Asks the relay to forget the chat, once its socket is open.
    void forgetConversation(int characterId);

    // The chat's steps: AICharactersControllerSession.cpp
    void startLoadingMenu();
    void startClientWithActiveData();
    void finishLoadingMenu();
    void setMusic(std::string_view intensity) const;
    void sendTriggerIfNeeded();
    void conversationStartedAnalyticsEvent();
    void conversationDroppedAnalyticsEvent() const;
    /// Closes the socket and forgets the open chat.
    void closeSocketAndClearSession();

    // Catching up with the relay: AICharactersControllerResync.cpp
    void loadLastMissingInteraction();
    void loadLatestInteractions();
    void loadMissingInteraction(double timestamp, const AICharactersInteraction& interaction);
    /// The exchange being collected starts afresh.
    void beginInteraction(std::string playerMessage);

    std::unique_ptr<InworldConnectionManager> connectionManager_;
    AICharactersInteraction currentInteraction_;
    bool interactionInProgress_ = false;
    bool loading_ = false;

    engine::ValueMap requirements_;
    std::vector<AICharactersTrigger> legacyNPCTriggers_;
    std::vector<AICharactersTrigger> newNPCTriggers_;
    float answerTypeChoiceMenuShowDelay_ = 0;
    bool aiMatchTabShown_ = false;
    int tabIconAnimationDelayInSeconds_ = 0;
};
