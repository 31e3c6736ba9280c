#pragma once

#include "story/dating/BaseDatingController.h"

class ConversationNavigationController;
class NPCState;

/// The one door to the story being read. It passes each call on to the active dating mode, or to the AI chat.
class StoryReadingController {
public:
    static StoryReadingController& get();

    /// With `withDateCreation`, an event whose closet is open counts as active already.
    static BaseDatingController& getActiveDatingController(bool withDateCreation = false);
    bool isInRegularConversation() const;
    NPCState* getRegularConversationActiveNPCState() const;

    // Entering and leaving

    /// False, with an alert, when the conversation has no instructions.
    bool activateConversation(int storyId, int conversationId);
    bool activateConversationForController(int storyId, int conversationId, BaseDatingController& mode);
    void reportConversationEnteredAndUpdateNPC(double time, ConversationState& state, int storyId,
                                               int loadingMilliseconds);
    void restartConversation();
    void rewindConversation(ConversationNavigationController& navigation,
                            const std::optional<std::string>& instructionType);
    /// With `exit` the player leaves the story, and otherwise the app.
    void pauseStory(bool exit, bool toOtherTab);
    void resumeStory();
    /// The player has left a story's loading screen.
    void exitLoading();
    void exitToMainMenu();
    /// Brings the open conversation's saved state up to date. Called before every save.
    void refreshState();

    // Notes. The three for a single key give an empty text when it is none of theirs.

    void makeNote(const std::string& key, const std::string& value, bool addNumbers, bool sendToServer,
                  const std::function<void()>& callback = {});
    /// For a text that the player will read.
    void expandNotes(std::string& text) const { getActiveDatingController().expandNotes(text); }
    /// For a text of the story that the player will read in her language: it is looked up by its words, placeholders
    /// and all, and only then are the names put in, which the translation may have moved. The first time, `written`
    /// gets the text as the story writes it, with the notes filled in, for the reports that name it.
    void translateAndExpandNotes(std::string& text, std::string* written = nullptr) const;
    /// For a text that is kept or compared.
    void expandNotesWhole(std::string& text) const { getActiveDatingController().expandNotesWhole(text); }
    static std::string expandNonStoryNotes(std::string_view key);
    static std::string expandNPCProfileNotes(std::string_view key, int npcId);
    static std::string expandGenderNotes(std::string_view key, int characterId);

    // Love points

    void addLoveInterestPoints(float points, bool announce);
    void addLovePointsForDialogueLine(int points, int lineId);
    void addLovePointsForNarration(int points);

    // The player's look

    /// A copy of the player's look, as the active dating mode dresses it.
    PlayerLook* getPlayerLookForConversation() const;
    /// The same with the player's own hair.
    PlayerLook* getPlayerLookWithConversationClothes() const;
    void setPlayerLook(ChangeLookType type, int lookId);
    void playerLookChosen(ChangeLookType type, int lookId, int lovePoints, int fixedPrice, int price);
    void makeWearingNotes(ChangeLookType type, int lookId);

    // The events

    bool isInDatingFeatureDateCreationScreen() const;
    bool isNPCInActiveDatingFeature(int npcId) const;
    bool doDatingFeaturesAllowNotifications() const;
    void switchCounterPartInDatingFeatures(int oldId, int newId);

    // Passed on as they are

    int getReadingStoryId() const { return getActiveDatingController().getReadingStoryId(); }
    int getReadingConversationId() const { return getActiveDatingController().getReadingConversationId(); }
    int getReadingConversationIndex() const { return getActiveDatingController().getReadingConversationIndex(); }
    std::optional<int> getReadingNPCId() const { return getActiveDatingController().getReadingNPCId(); }
    ConversationState* getActiveConversationState() const {
        return getActiveDatingController().getActiveConversationState();
    }
    ConversationState* getStateForConversationId(int conversationId) const {
        return getActiveDatingController().getStateForConversationId(conversationId);
    }
    int getCharacterId(int writtenId) const { return getActiveDatingController().getCharacterId(writtenId); }
    void prepareForConversationEnter(int storyId, bool resuming, ConversationState& state) {
        getActiveDatingController().prepareForConversationEnter(storyId, resuming, state);
    }
    void showConversationEnterInterstitial() { getActiveDatingController().showConversationEnterInterstitial(); }
    bool shouldSkipMessageAnimation() const { return getActiveDatingController().shouldSkipMessageAnimation(); }
    bool onEndTextingMenu(std::string lastMessage) const {
        return getActiveDatingController().onEndTextingMenu(std::move(lastMessage));
    }
    void endConversation() { getActiveDatingController().endConversation(); }
    void onExitConversationEnd() { getActiveDatingController().onExitConversationEnd(); }
    bool willLevelUpIntimacy(int points) const { return getActiveDatingController().willLevelUpIntimacy(points); }
    bool isTextingMediaAwardingLovePoints() const {
        return getActiveDatingController().isTextingMediaAwardingLovePoints();
    }
    void onEmojiPicked(const EmojiChoice& choice, int nodeIndex) {
        getActiveDatingController().onEmojiPicked(choice, nodeIndex);
    }
    void choiceMade(const MadeChoice& choice) { getActiveDatingController().choiceMade(choice); }
    bool isChoiceAlreadyBought(int uid) const { return getActiveDatingController().isChoiceAlreadyBought(uid); }
    void premiumChoiceBought(int fixedPrice, int price, std::string_view choiceId, int uid, bool free) const {
        getActiveDatingController().premiumChoiceBought(fixedPrice, price, choiceId, uid, free);
    }
    void sendPremiumChoiceInsufficientCurrency(int fixedPrice, int price, std::string_view choiceId) const {
        getActiveDatingController().sendPremiumChoiceInsufficientCurrency(fixedPrice, price, choiceId);
    }
    bool isCollectibleBoughtForActiveNPC(int collectibleId) const {
        return getActiveDatingController().isCollectibleBoughtForActiveNPC(collectibleId);
    }
    PlayerLook* getNPCLook() const { return getActiveDatingController().getNPCLook(); }
    PlayerLook* getCharacterLook(const CharacterProfile& character) const {
        return getActiveDatingController().getCharacterLook(character);
    }
    void setCharacterClothes(int characterId, const CharacterOutfitProfile& outfit) {
        getActiveDatingController().setCharacterClothes(characterId, outfit);
    }
    void setCharacterSkin(int characterId, const PlayerLook& skin) {
        getActiveDatingController().setCharacterSkin(characterId, skin);
    }
    std::vector<LookIdWithReward> getLooksForCloset(ChangeLookType type, std::vector<LookIdWithReward> offered) const;
    bool isLookBought(ChangeLookType type, int lookId) const {
        return getActiveDatingController(/*withDateCreation=*/true).isLookBought(type, lookId);
    }
    void premiumLookPurchased(int fixedPrice, int price, ChangeLookType type, int lookId, bool forNPC, bool free) {
        getActiveDatingController(/*withDateCreation=*/true)
            .premiumLookPurchased(fixedPrice, price, type, lookId, forNPC, free);
    }
    void sendPremiumLookInsufficientCurrency(int fixedPrice, int price, ChangeLookType type, int lookId, bool forNPC) {
        getActiveDatingController(/*withDateCreation=*/true)
            .sendPremiumLookInsufficientCurrency(fixedPrice, price, type, lookId, forNPC);
    }
    void showLoveMeterForCharacter(int characterId) const {
        getActiveDatingController().showLoveMeterForCharacter(characterId);
    }
    void chooseCharacter(const StoryInstructionProfileChooseCharacter& choice, std::function<void(int)> onPicked) {
        getActiveDatingController().chooseCharacter(choice, onPicked);
    }
};
