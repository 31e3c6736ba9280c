#pragma once

class CharacterProfile;
class ConversationState;
class PlayerLook;
enum class ChangeLookType;

/// The one door to the story being read. It passes each call on to the active dating mode, or to the AI chat.
class StoryReadingController {
public:
    static StoryReadingController& get();

    /// Pauses the story; with `exit` the reader leaves it as well. Both go on to the dating mode.
    void pauseStory(bool exit, bool flag);
    void resumeStory();
    /// The player has left a story's loading screen.
    void exitLoading();
    void exitToMainMenu();
    void onExitConversationEnd();
    /// Brings the open conversation's saved state up to date. Called before every save.
    void refreshState();
    /// A copy of the player's look, as the active dating mode dresses it.
    PlayerLook* getPlayerLookForConversation() const;
    /// Never null: the character's own look, unless the active dating mode has changed it.
    PlayerLook* getCharacterLook(const CharacterProfile& character) const;
    bool isLookBought(ChangeLookType type, int lookId) const;
    void playerLookChosen(ChangeLookType type, int lookId, int lovePoints, int fixedPrice, int price);

    /// Null when no story is being read.
    ConversationState* getActiveConversationState() const;
    /// Negative when no chapter is being read.
    int getReadingConversationIndex() const;

    void switchCounterPartInDatingFeatures(int oldNpcId, int newNpcId);
    bool isNPCInActiveDatingFeature(int npcId) const;
    bool isInDatingFeatureDateCreationScreen() const;
};
