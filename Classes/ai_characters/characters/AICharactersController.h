#pragma once

#include <optional>
#include <set>
#include <string_view>
#include <vector>

class AICharactersNPCState;
class AICharactersProfile;
class AITextingMenu;
class BaseTabbedMenu;

/// Matches the player with AI characters and runs their free-form chats.
class AICharactersController {
public:
    static AICharactersController& get();

    void importParameters();
    void addDLCIds(std::set<int>& ids) const;
    void onGameStarted();

    /// True when the tutorial is shown.
    bool startTutorialIfNecessary();
    bool shouldForceOpenAIMatchTab() const;
    void unmatchCharacter(int npcId);
    void resetCharacterProgress(const AICharactersProfile& character);
    bool shouldShowSwitchCounterpartsButton(int npcId) const;
    void switchCounterpartsButtonClicked(const AICharactersProfile& character);
    void switchCounterpartConfirmed(const AICharactersProfile& current, const AICharactersProfile* counterpart,
                                    std::string_view placement);

    bool canChatWithAnyAICharacter() const;
    /// The latest talked to comes first.
    std::vector<AICharactersNPCState*> getSortedMatchedNPCStates() const;
    void startConversation(int characterId);

    // The open chat. All are null while there is none.
    AICharactersNPCState* activeNPCState = nullptr;
    const AICharactersProfile* activeProfile = nullptr;
    AITextingMenu* textingMenu = nullptr;

    bool hasAnyMatchableCharacter() const;
    bool canMatchCharacter(const AICharactersProfile& character) const;
    bool isCharacterMatched(int characterId) const;
    std::optional<int> getMatchedCounterpartId(int characterId) const;
    void tryToMatchCharacter(const AICharactersProfile& character, bool& switchShown, bool& matchSuccessful);
    bool determineIfTabBarIconShouldAnimate() const;
    bool shouldShowTutorial() const;
    void showTutorialMenu(BaseTabbedMenu& menu);
    bool enabled = false;

    void pauseConversation();
    void resumeConversation();
    void stopConversation();
};
