#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CharacterOutfitProfile;
class CharacterProfile;
class ConversationState;
class PlayerLook;
class StoryInstructionProfileChooseCharacter;
enum class ChangeLookType;
struct EmojiChoice;
struct LookIdWithReward;

/// A choice that the player has made. The prices are those of its premium option, even when another was picked.
struct MadeChoice {
    int fixedPrice = 0;
    int currencyPrice = 0;
    std::string choiceType;
    std::string answerType;
    std::string choiceId;
    std::string question;
    std::string answer;
    std::string hint;
    /// Whom the love points go to, in a mode with several love meters.
    std::optional<int> targetCharacter;
    int lovePoints = 0;
    int emojiPoints = 0;
    int missedAspirationId = 0;
};

/// A mode in which stories are read: regular dating, or one of the events. It decides what the things that happen in a
/// story change, and what the server is told. Stories reach it through StoryReadingController.
class BaseDatingController {
public:
    using Notes = std::map<std::string, std::string, std::less<>>;

    virtual ~BaseDatingController() = default;

    /// Stores the value or, with `addNumbers` and two numbers, their sum. Returns what is stored.
    static const std::string& updateNote(Notes& notes, const std::string& key, const std::string& value,
                                         bool addNumbers);
    /// Fills in each "[key]" that means something to this mode, in a text that the player will read: her name, where it
    /// is longer than she may type, is cut as her profile cuts it.
    void expandNotes(std::string& text) const;
    /// The same for a text that is kept or compared, where every value stays whole.
    void expandNotesWhole(std::string& text) const;

    // What is being read; -1, nothing or null when nothing is
    virtual int getReadingStoryId() const = 0;
    virtual int getReadingConversationId() const = 0;
    virtual int getReadingConversationIndex() const = 0;
    virtual std::optional<int> getReadingNPCId() const = 0;
    virtual ConversationState* getActiveConversationState() const = 0;
    virtual ConversationState* getStateForConversationId(int conversationId) const = 0;
    /// Who plays the part that a story file names.
    virtual int getCharacterId(int writtenId) const = 0;

    // Entering and leaving
    virtual void onReadingStoryEntered(int storyId, int conversationId) = 0;
    virtual void prepareForConversationEnter(int storyId, bool resuming, ConversationState& state) = 0;
    virtual void showConversationEnterInterstitial() = 0;
    virtual void reportConversationEntered(double time, ConversationState& state, int storyId,
                                           int loadingMilliseconds) = 0;
    virtual bool shouldSkipMessageAnimation() const = 0;
    virtual void resumeStory() = 0;
    virtual void pauseStory(bool exit, bool toOtherTab) = 0;
    virtual void refreshState() = 0;
    virtual void continueDating() = 0;
    virtual void sendConversationResetRequest(int conversationId) = 0;
    virtual void resetActiveConversationState() = 0;
    virtual bool onEndTextingMenu(std::string lastMessage) const = 0;
    virtual void endConversation() = 0;
    virtual void onExitConversationEnd() = 0;
    virtual void exitToMainMenu() = 0;

    // Notes and love points
    virtual void makeNote(const std::string& key, const std::string& value, bool addNumbers, bool sendToServer) = 0;
    virtual std::string expandNotesForKey(const std::string& key) const = 0;
    virtual void addLoveInterestPoints(float points, bool announce) = 0;
    virtual void addLovePointsForDialogueLine(int points, int lineId) = 0;
    virtual void addLovePointsForNarration(int points) = 0;
    virtual bool willLevelUpIntimacy(int points) const = 0;
    virtual bool isTextingMediaAwardingLovePoints() const = 0;
    virtual void onEmojiPicked(const EmojiChoice& choice, int nodeIndex) = 0;

    // Choices and purchases. `free` says that a gift paid.
    virtual void choiceMade(const MadeChoice& choice) = 0;
    virtual bool isChoiceAlreadyBought(int uid) const = 0;
    virtual void premiumChoiceBought(int fixedPrice, int price, std::string_view choiceId, int uid,
                                     bool free) const = 0;
    virtual void sendPremiumChoiceInsufficientCurrency(int fixedPrice, int price, std::string_view choiceId) const = 0;
    virtual bool isCollectibleBoughtForActiveNPC(int collectibleId) const = 0;
    virtual std::string getPremiumPurchaseAnalyticsType() const = 0;

    // Looks
    virtual PlayerLook* getNPCLook() const = 0;
    virtual PlayerLook* getCharacterLook(const CharacterProfile& character) const = 0;
    virtual void setCharacterClothes(int characterId, const CharacterOutfitProfile& outfit) = 0;
    virtual void setCharacterSkin(int characterId, const PlayerLook& skin) = 0;
    virtual std::vector<LookIdWithReward> getLooksForCloset(ChangeLookType type,
                                                            std::vector<LookIdWithReward> offered) const = 0;
    virtual PlayerLook* setAndGetPlayerLook(PlayerLook& look, bool includeHair) const = 0;
    virtual void setPlayerLook(ChangeLookType type, int lookId, bool sendToServer) = 0;
    virtual void playerLookChosen(ChangeLookType type, int lookId, int fixedPrice, int price, int lovePoints) = 0;
    virtual bool isLookBought(ChangeLookType type, int lookId) const = 0;
    virtual void premiumLookPurchased(int fixedPrice, int price, ChangeLookType type, int lookId, bool forNPC,
                                      bool free) = 0;
    virtual void sendPremiumLookInsufficientCurrency(int fixedPrice, int price, ChangeLookType type, int lookId,
                                                     bool forNPC) = 0;

    virtual void showLoveMeterForCharacter(int /*characterId*/) const {}
    /// The callback gets the position of the picked option.
    virtual void chooseCharacter(const StoryInstructionProfileChooseCharacter& choice,
                                 std::function<void(int)> onPicked);

    // An event's own feature sets these.
    bool active = false;
    bool inDateCreationScreen = false;
};
