#pragma once

#include <optional>
#include <string>

#include "Base/layout/WeakScreen.h"
#include "story/dating_common/TimedDatingController.h"

class DatingShowConversationState;
class DatingShowProfile;
class DatingShowStoryState;

/// Raised once for every intimacy level that a contestant reaches; carries {"index": the level}.
inline constexpr std::string_view kNotificationDatingShowReachedIntimacyLevel = "datingShowReachedIntimacyLevel";

/// The story's dating mode while a chapter of the dating show is loaded or read.
///
/// It turns the show's "#" notes into outcomes (a contestant eliminated, the final choice, the bonus date opened, a
/// task performed), counts love points per contestant from choices only, keeps the chapter's looks and purchases in
/// the show's saved state and reports every step to the server. It also leads into a chapter (the loading screen and
/// the download) and out of it (the chapter end menu or the show end menu).
///
/// The show's controller owns it, and is the only one that starts chapters and clears them.
class DatingShowDatingController : public TimedDatingController {
public:
    /// Written by the story for the contestant of the final choice.
    static constexpr int kFinalChoiceId = kDatePartnerId;

    // What is being read
    int getReadingStoryId() const override;
    int getReadingConversationIndex() const override;
    /// A chapter of the show has no single dated NPC.
    std::optional<int> getReadingNPCId() const override { return std::nullopt; }
    int getCharacterId(int writtenId) const override;

    // Entering and leaving
    void continueDating() override;
    void resumeStory() override;
    void reportConversationEntered(double time, ConversationState& state, int storyId,
                                   int loadingMilliseconds) override;
    void sendConversationResetRequest(int conversationId) override;
    void resetActiveConversationState() override;
    void exitToMainMenu() override;
    void endConversation() override;

    // Notes and love points
    void makeNote(const std::string& key, const std::string& value, bool addNumbers, bool sendToServer) override;
    std::string expandNotesForKey(const std::string& key) const override;
    void choiceMade(const MadeChoice& choice) override;
    void showLoveMeterForCharacter(int characterId) const override;

    // Choices, looks and purchases
    bool isChoiceAlreadyBought(int uid) const override;
    void premiumChoiceBought(int fixedPrice, int price, std::string_view choiceId, int uid, bool free) const override;
    void sendPremiumChoiceInsufficientCurrency(int fixedPrice, int price, std::string_view choiceId) const override;
    std::string getPremiumPurchaseAnalyticsType() const override { return "DatingShow"; }
    PlayerLook* getCharacterLook(const CharacterProfile& character) const override;
    void setCharacterClothes(int characterId, const CharacterOutfitProfile& outfit) override;
    void setCharacterSkin(int characterId, const PlayerLook& skin) override;
    std::vector<LookIdWithReward> getLooksForCloset(ChangeLookType type,
                                                    std::vector<LookIdWithReward> offered) const override;
    void playerLookChosen(ChangeLookType type, int lookId, int fixedPrice, int price, int lovePoints) override;
    bool isLookBought(ChangeLookType type, int lookId) const override;
    void premiumLookPurchased(int fixedPrice, int price, ChangeLookType type, int lookId, bool forNPC,
                              bool free) override;
    void sendPremiumLookInsufficientCurrency(int fixedPrice, int price, ChangeLookType type, int lookId,
                                             bool forNPC) override;

    // The show's own
    bool doesAllowNotifications() const { return !active && !inDateCreationScreen; }
    DatingShowStoryState* getActiveDatingShowStoryState() const;
    DatingShowConversationState* getActiveDatingShowConversationState() const;
    const DatingShowProfile* getDatingShowProfile() const;
    /// Only in the show's last chapter.
    std::optional<int> getFinalChoiceNPCId() const;
    /// The contestant still in the show with the most points; the first listed of a tie; -1 when none is left.
    int getHighestLovePointsNPCId() const;
    void addLovePointsForNPCId(int characterId, int points);
    /// The next chapter is the show's last: the bonus date.
    bool isNextConversationBonus() const;
    void showDatingShowLoadingMenu(int chapterIndex);
    void onConversationLoadingFinished();
    /// Takes the finished chapter's menu, place and conversation state away.
    void clearActiveConversationMenuAndSceneIfNeeded();
    ConversationMenu* getActiveConversationMenu() const;
    void showDatingShowChapterEndMenu();
    void showDatingShowEndMenu(bool bonusUnlocked, std::optional<int> finalChoice);
    std::optional<int> getLoveInterestIdFromInstruction() const;
    std::string getLoveInterestNameFromInstruction() const;
    /// Sends nothing.
    void setWearingAndChosenPlayerLook(ChangeLookType type, int lookId, bool alsoChosen);
    void sentChapterUnlockInsufficientCurrency(int fixedPrice, int price) const;

    int datingShowId = -1;

protected:
    ConversationState* dateConversationState() const override;
    std::optional<int> dateNPCId() const override { return std::nullopt; }
    int datePlayerOutfitId() const override;
    int datePlayerHairstyleId() const override;
    void storeDatePlayerLook(ChangeLookType type, int lookId) override;
    const Notes* dateNotes() const override;
    void startConversation() override;
    void reportPaused(double time, ConversationState& state) override;
    void reportPlayerLookChanged(ChangeLookType type, int lookId) override;

private:
    void clearConversationMenuAndScene(ConversationMenu& menu);
    /// Moves the show past the chapter that has just ended, and lets its state go.
    void recordChapterEnd();
    void afterChapterEnd(ConversationMenu& menu);
    /// The id of the player's own item, for the look id 0.
    static int resolveOwnLook(ChangeLookType type, int lookId);

    /// The chapter that has ended stays on screen behind its end until the player leaves it.
    WeakScreen finishedChapterMenu_;
};
