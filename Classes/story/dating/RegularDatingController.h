#pragma once

#include "Base/events/ObserverEventHandler.h"
#include "engine/core/AutoManagedPtr.h"
#include "story/dating/BaseDatingController.h"

class NPCState;

/// The dating mode of the matched NPCs' own stories, which are read chapter by chapter with the NPC offline between.
class RegularDatingController : public BaseDatingController, public ObserverEventHandler {
public:
    static RegularDatingController& get();

    RegularDatingController();
    ~RegularDatingController() override;

    /// The NPC whose story is being read, or null outside a regular conversation.
    NPCState* getActiveNPCState() const;
    void setActiveNPCState(NPCState* npc);

    /// These open the loading screen, or the chat of an NPC who is offline. -1 stands for where the story is.
    void setupStoryReadingByConversationIndex(int npcId, int index) { setupStoryReading(npcId, -1, index); }
    void setupStoryReadingByConversationId(int npcId, int conversationId) {
        setupStoryReading(npcId, conversationId, -1);
    }
    /// Gives the NPC a state.
    void activateStory(double time, int npcId);
    void removeConversation(int conversationId);
    void onSwitchCounterPart(int oldId, int newId);

    using BaseDatingController::expandNotes;
    /// With the notes of any NPC, whether or not its story is open.
    std::string expandNotes(std::string text, const NPCState& npc) const;
    void addLovePoints(int points, NPCState& npc);

    // Dates
    void startDate();
    void endDate();
    void datePointsBought(int fixedPrice, int price, ConversationState& conversation, bool free);
    void sendDatePointsInsufficientCurrency(int fixedPrice, int price) const;

    // Inviting an offline NPC back
    int getGemPriceForBackOnline() const;
    void npcBackOnlineBought(int price, bool free);
    void sendNPCBackOnlineInsufficientCurrency(int price) const;

    // What is being read; -1, nothing or null when nothing is
    int getReadingStoryId() const override;
    int getReadingConversationId() const override;
    int getReadingConversationIndex() const override;
    std::optional<int> getReadingNPCId() const override;
    ConversationState* getActiveConversationState() const override;
    ConversationState* getStateForConversationId(int conversationId) const override;
    /// Who plays the part that a story file names.
    int getCharacterId(int writtenId) const override;

    // Entering and leaving
    void onReadingStoryEntered(int storyId, int conversationId) override;
    void prepareForConversationEnter(int storyId, bool resuming, ConversationState& state) override;
    void showConversationEnterInterstitial() override;
    void reportConversationEntered(double time, ConversationState& state, int storyId,
                                   int loadingMilliseconds) override;
    bool shouldSkipMessageAnimation() const override;
    void resumeStory() override;
    void pauseStory(bool exit, bool toOtherTab) override;
    void refreshState() override;
    void continueDating() override;
    void sendConversationResetRequest(int conversationId) override;
    void resetActiveConversationState() override;
    bool onEndTextingMenu(std::string lastMessage) const override;
    void endConversation() override;
    void onExitConversationEnd() override;
    void exitToMainMenu() override;

    // Notes and love points
    void makeNote(const std::string& key, const std::string& value, bool addNumbers, bool sendToServer) override;
    std::string expandNotesForKey(const std::string& key) const override;
    void addLoveInterestPoints(float points, bool announce) override;
    void addLovePointsForDialogueLine(int points, int lineId) override;
    void addLovePointsForNarration(int points) override;
    bool willLevelUpIntimacy(int points) const override;
    bool isTextingMediaAwardingLovePoints() const override;
    void onEmojiPicked(const EmojiChoice& choice, int nodeIndex) override;

    // Choices and purchases. `free` says that a gift paid.
    void choiceMade(const MadeChoice& choice) override;
    bool isChoiceAlreadyBought(int uid) const override;
    void premiumChoiceBought(int fixedPrice, int price, std::string_view choiceId, int uid, bool free) const override;
    void sendPremiumChoiceInsufficientCurrency(int fixedPrice, int price, std::string_view choiceId) const override;
    bool isCollectibleBoughtForActiveNPC(int collectibleId) const override;
    std::string getPremiumPurchaseAnalyticsType() const override;

    // Looks
    PlayerLook* getNPCLook() const override;
    PlayerLook* getCharacterLook(const CharacterProfile& character) const override;
    void setCharacterClothes(int characterId, const CharacterOutfitProfile& outfit) override;
    void setCharacterSkin(int characterId, const PlayerLook& skin) override;
    std::vector<LookIdWithReward> getLooksForCloset(ChangeLookType type,
                                                    std::vector<LookIdWithReward> offered) const override;
    PlayerLook* setAndGetPlayerLook(PlayerLook& look, bool includeHair) const override;
    void setPlayerLook(ChangeLookType type, int lookId, bool sendToServer) override;
    void playerLookChosen(ChangeLookType type, int lookId, int fixedPrice, int price, int lovePoints) override;
    bool isLookBought(ChangeLookType type, int lookId) const override;
    void premiumLookPurchased(int fixedPrice, int price, ChangeLookType type, int lookId, bool forNPC,
                              bool free) override;
    void sendPremiumLookInsufficientCurrency(int fixedPrice, int price, ChangeLookType type, int lookId,
                                             bool forNPC) override;

private:
    static std::string expandNotesForKey(const std::string& key, const NPCState& npc);
    static ConversationState* getConversationOf(const NPCState& npc);
    static bool isOnADate(const NPCState& npc);

    void setupStoryReading(int npcId, int conversationId, int index);
    void startReading(int npcId, int conversationId, int index);
    void resumeStory(int npcId, int conversationId);
    void startOrResumeConversation(int npcId, int conversationId);
    static ConversationState& setAndGetConversationState(int npcId, int conversationId);
    static void updateNPCOnConversationEnter(int npcId);
    static void sendStoryEntered(double time, const ConversationState& state, int npcId, int loadingMilliseconds);

    void finishBonusScene(NPCState& npc, int conversationId);
    void finishChapter(NPCState& npc, int conversationId);
    void enterNPCWhileOffline();
    // What follows a chapter, each after the one before has closed
    void tryToShowEngagementCampaignProgress();
    void tryToShowBonusScenePopup();
    void tryToScheduleConversationEndMenu();
    void showConversationEndMenu();
    void npcComeOnlineWhileInTexting(NPCState* npc);
    void tryToActivateNPC(int npcId);

    engine::AutoManagedPtr<NPCState> activeNPCState_;
};
