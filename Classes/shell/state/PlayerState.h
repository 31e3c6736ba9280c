#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Base/saving/Saved.h"
#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Value.h"

class Achievement;
class CharacterBackgroundProfile;
class DailyRewardState;
class LocalizedText;
class PlayerLook;
class TraitProfile;
struct PendingReward;

inline constexpr std::string_view kNotificationPlayerGemsChanged = "playerGemsChanged";
enum class ChangeAvatarType;
enum class CharacterGender;
enum class RewardType;

/// The player's profile and wallet: name, avatar and traits; gems, gifts and what has been bought with them.
class PlayerState : public Saved<engine::Ref> {
public:
    static constexpr int kTraitSlots = 3;
    /// The most characters that the player may type for her name. A name from elsewhere may be longer.
    static constexpr int kMaxNameLength = 32;

    static PlayerState& get();
    /// The "playerParameters" section of the game's parameters.
    static const engine::ValueMap& getParameters();

    PlayerState();
    ~PlayerState() override;

    /// What a new player starts with, by the game's parameters: "startPlayerGems", and the first of the quotes of
    /// "playerParameters", when it has any.
    struct Start {
        int gems = 0;
        std::optional<std::string> quote;
    };
    static Start startFrom(const engine::ValueMap& parameters);
    /// Gives a new player the starting gems and the first quote.
    void importParameters();
    void addDLCIds(std::set<int>& ids) const;

    // Profile
    void setCurrentPlayerLook(const PlayerLook& look);
    CharacterGender getPlayerGender() const;
    /// Null when no background has been chosen.
    const CharacterBackgroundProfile* getBackgroundProfile() const;
    /// Her name as the game shows it: a name longer than she may type, from an old or a damaged save, is cut to that
    /// length. The stored name stays as it is.
    std::string shownName() const;
    /// Cuts her name, where a text that is to be shown holds it whole, as `shownName` does.
    void fitName(std::string& text) const;
    /// Fills "[playerName]" with her name as shown.
    void replacePlayerName(LocalizedText& text, bool replaceAll = true) const;

    // Gems. A change posts "playerGemsChanged"; one that would take the balance below 0 is ignored.
    int getPlayerGems() const { return playerGems_; }
    void setPlayerGems(int gems);
    void awardPlayerGems(int amount);
    void spendPlayerGems(int amount);

    // Gifts. Every five fragments turn into a whole gift, and kinds that are no gifts are ignored.
    static bool isRewardTypeValid(RewardType type);
    int getGiftCountByType(RewardType type) const;
    bool isGiftByTypeAvailable(RewardType type) const;
    bool isAnyFreeFanGiftAvailable() const;
    void setGiftCountByType(RewardType type, int count);
    void addGiftCountByType(RewardType type, int amount);
    void spendGiftByType(RewardType type, int amount);

    // Achievements. The lookups give null for one that the content lacks or has disabled.
    Achievement* getAchievementWithId(int achievementId) const;
    Achievement* getAchievementWithTraitId(int traitId) const;
    void addAchievement(Achievement* achievement);
    void resetCustomDateAchievements();

    // Traits. The player's are the collected ones, in that order, followed by those that everybody starts with.
    void addToCollectedTraits(int traitId);
    void chosenTraitChanged(int slot, int traitId);
    std::vector<const TraitProfile*> getPlayerTraits() const;
    std::vector<int> getPlayerTraitsIds() const;

    // Look book
    void addToOfferBoughtOutfitIdsFemale(int outfitId);
    void addToOfferBoughtHairstyleIdsFemale(int hairstyleId);
    void addToLookBookDateOutfits(int outfitId);
    void addToLookBookDateHairstyles(int hairstyleId);
    void addToLookBookBoughtItems(ChangeAvatarType type, int itemId);
    /// True however the player came by it: in the look book, with an offer or on a date.
    bool isLookBookBoughtItem(ChangeAvatarType type, int itemId) const;

    void listFields(FieldList& field) override;

    /// Never null.
    engine::AutoManagedPtr<PlayerLook> currentPlayerLook;
    std::string playerName;
    std::string playerQuote;
    int zodiacId = 0;
    // The records that the look was built from.
    int skinProfileId = 0;
    int hairstyleProfileId = 0;
    int outfitProfileId = 0;
    int backgroundProfileId = 0;

    std::vector<int> collectedTraits;
    std::set<int> unseenTraits;
    /// The traits shown on the profile; 0 is an empty slot.
    std::array<int, kTraitSlots> chosenTraits{};

    std::map<int, PendingReward> pendingRewards;
    std::map<int, engine::AutoManagedPtr<Achievement>> achievements;
    /// Never null.
    std::unique_ptr<DailyRewardState> dailyRewardState;
    std::map<RewardType, int> giftTypeAmount;
    bool fanGiftsStarted = false;

    // Items that came with offers, newest first, and items won on dates, oldest first.
    std::deque<int> offerBoughtOutfitIdsFemale;
    std::deque<int> offerBoughtHairstyleIdsFemale;
    std::vector<int> lookBookDateOutfits;
    std::vector<int> lookBookDateHairstyles;
    std::map<ChangeAvatarType, std::set<int>> lookBookBoughtItems;

    // Not saved.
    int nextPendingRewardId = 1;
    /// In the first-time flow, the player took a ready-made avatar as it was.
    bool ftueLookPredefined = false;

private:
    void createMissingParts();
    bool hasOutfitFromOfferOrDate(int outfitId) const;
    bool hasHairstyleFromOfferOrDate(int hairstyleId) const;

    /// A saved player without a balance gets this, not "startPlayerGems".
    int playerGems_ = 35;
};
