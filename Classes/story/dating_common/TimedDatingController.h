#pragma once

#include "story/dating/BaseDatingController.h"

class ConversationMenu;

/// The story side that the timed events' dating modes share: custom dates, dating experiences and the dating show.
///
/// A date of these events has one NPC, stands in for that NPC with character 99999, gives no love points, keeps the
/// player's outfit and hairstyle for the date apart from the player's own, and loads its place when the story opens.
/// A dating feature derives from it, says where it keeps the date being read (the protected operations below), and
/// answers the operations that tell its own server requests apart: notes, choices, purchases, the entrance and the end.
class TimedDatingController : public BaseDatingController {
public:
    /// The character id with which a story names the NPC of the date.
    static constexpr int kDatePartnerId = 99999;

    // What is being read
    int getReadingConversationId() const override;
    std::optional<int> getReadingNPCId() const override { return dateNPCId(); }
    ConversationState* getActiveConversationState() const override { return dateConversationState(); }
    /// There is one conversation at a time, whatever the id.
    ConversationState* getStateForConversationId(int conversationId) const override;
    int getCharacterId(int writtenId) const override;

    // Entering and leaving

    /// Loads the place of the date, and starts the story once it stands.
    void onReadingStoryEntered(int storyId, int conversationId) override;
    /// The instructions are read anew, so that a changed chapter is played as it now is.
    void prepareForConversationEnter(int storyId, bool resuming, ConversationState& state) override;
    void showConversationEnterInterstitial() override {}
    bool shouldSkipMessageAnimation() const override { return false; }
    void pauseStory(bool exit, bool toOtherTab) override;
    void refreshState() override {}
    bool onEndTextingMenu(std::string) const override { return false; }
    void onExitConversationEnd() override {}

    // Notes: the pronouns of the NPC, the date's own notes, the feature's, the player's name, the NPC's names
    std::string expandNotesForKey(const std::string& key) const override;

    // A timed date gives no love points
    void addLoveInterestPoints(float, bool) override {}
    void addLovePointsForDialogueLine(int, int) override {}
    void addLovePointsForNarration(int) override {}
    bool willLevelUpIntimacy(int) const override { return false; }
    bool isTextingMediaAwardingLovePoints() const override { return false; }
    void onEmojiPicked(const EmojiChoice&, int) override {}
    bool isCollectibleBoughtForActiveNPC(int) const override { return false; }

    // Looks
    PlayerLook* getNPCLook() const override { return nullptr; }
    /// As the date dresses the character, or the character's own look.
    PlayerLook* getCharacterLook(const CharacterProfile& character) const override;
    /// A hairstyle closet always offers the player's own hairstyle first, once.
    std::vector<LookIdWithReward> getLooksForCloset(ChangeLookType type,
                                                    std::vector<LookIdWithReward> offered) const override;
    /// Dresses the look in the date's outfit and, with `includeHair`, its hairstyle. A record that is missing leaves
    /// that part as it was.
    PlayerLook* setAndGetPlayerLook(PlayerLook& look, bool includeHair) const override;
    /// Id 0 stands for what the player wears outside the date; the server is told the id as given.
    void setPlayerLook(ChangeLookType type, int lookId, bool sendToServer) override;

protected:
    // Where the feature keeps the date

    virtual ConversationState* dateConversationState() const = 0;
    virtual std::optional<int> dateNPCId() const = 0;
    virtual int datePlayerOutfitId() const = 0;
    virtual int datePlayerHairstyleId() const = 0;
    virtual void storeDatePlayerLook(ChangeLookType type, int lookId) = 0;
    /// Null when the feature has no notes of this date.
    virtual const Notes* dateNotes() const = 0;

    // What only the feature does

    /// A note that the feature fills in itself; empty when it has none of that name.
    virtual std::string expandFeatureNote(const std::string& /*key*/) const { return {}; }
    /// Runs when the place of the date stands: hands the conversation to the story.
    virtual void startConversation() = 0;
    /// Tells the server of a pause.
    virtual void reportPaused(double time, ConversationState& state) = 0;
    virtual void reportPlayerLookChanged(ChangeLookType type, int lookId) = 0;

    /// Saves; with `hide` the story stops and its menu leaves. Then the server and the NPC's last interaction hear of
    /// it.
    void pauseDate(ConversationState& state, bool hide);
    /// Ends the story on screen: its instructions go and the scene is told. Returns its menu, which plays the end.
    ConversationMenu* stopDateStory();
    /// Takes the finished date's menu and place away, and leaves the mode.
    void clearConversationMenuAndScene(ConversationMenu& menu);
    /// The NPC of the date has been seen at that time.
    void reportNPCInteracted(double time) const;
    /// Dress the character of the date being read, in what the outfit has of clothes or in the skin. Each returns the
    /// date's conversation, for the feature to tell the server, or null when no date is being read.
    ConversationState* dressDateCharacter(int characterId, const CharacterOutfitProfile& outfit);
    ConversationState* setDateCharacterSkin(int characterId, const PlayerLook& skin);
};
