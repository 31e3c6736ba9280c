#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

/// Posted when an AI character is unmatched, and when the player switches from one to a counterpart.
inline constexpr std::string_view kNotificationAINPCUnmatched = "aiNPCUnmatched";
inline constexpr std::string_view kNotificationAINPCSwitched = "aiNPCSwitched";

class AICharactersNPCState;
class AICharactersProfile;
class AITextingMenu;
class BaseTabbedMenu;

/// A trigger that the relay is asked to fire once a chat has had so many exchanges.
struct AICharactersTrigger {
    std::string triggerName;
    int interactionThreshold = 0;
};

/// Matches the player with AI characters and runs their free-form chats: which characters can be matched, matching,
/// rematching with the progress lost or kept, unmatching and switching to a counterpart, and the AI tab of the match
/// screen. The saved side is AICharactersState; the game server hears of each change through QRSAICharacters.
///
/// A legacy character stands for a story NPC and becomes available once that NPC's story is done; a new one always is.
class AICharactersController {
public:
    static AICharactersController& get();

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

    // The chat
    void startConversation(int characterId);
    /// The game server's answer to the start of a chat, which opens the relay or gives up.
    void onStartConversationServerResponse(bool succeeded);
    void pauseConversation();
    void resumeConversation();
    void stopConversation();

    // The open chat. All are null while there is none.
    AICharactersNPCState* activeNPCState = nullptr;
    const AICharactersProfile* activeProfile = nullptr;
    AITextingMenu* textingMenu = nullptr;

    bool enabled = false;
    int freeInitialInteractions = 0;
    int playerMessageCharacterLimit = 140;
    int lowInteractionsHintThreshold = 10;
    std::string lowInteractionsHintIconName;
    std::string lowInteractionsHintText;

private:
    /// Asks the relay to forget the chat, once its socket is open.
    void forgetConversation(int characterId);

    engine::ValueMap requirements_;
    std::vector<AICharactersTrigger> legacyNPCTriggers_;
    std::vector<AICharactersTrigger> newNPCTriggers_;
    float answerTypeChoiceMenuShowDelay_ = 0;
    bool aiMatchTabShown_ = false;
    int tabIconAnimationDelayInSeconds_ = 0;
};
