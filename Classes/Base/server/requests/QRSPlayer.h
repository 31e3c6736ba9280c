/*
 * Declares the calls that report the player's actions, along with the two structs that bundle the
 * longer argument lists. A caller fills a struct or passes plain values, and the method sends them
 * at once without keeping them. Appearance is used alone when a profile is created and as a part
 * of ProfileChange when it is edited.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

// Forward declarations are enough, since the header uses both types only by reference or pointer.
class InAppProductProfile;
class PlayerLook;

/// Tells the game server of the player's own progress, purchases and profile. All of these are events, and no reply is
/// read. Timestamps are server seconds.
class QRSPlayer : public engine::Ref {
public:
    /// The content records that the player's avatar is made of.
    struct Appearance {
        // Not owned, and read only during the call. Null leaves the clothes and skins out of the
        // request.
        const PlayerLook* look = nullptr;
        int skinProfileId = 0;
        int hairstyleProfileId = 0;
        int outfitProfileId = 0;
        int backgroundProfileId = 0;
        int zodiacId = 0;
    };

    // Every field is sent as it stands, so fill in the unchanged ones too; a default of 0 or an
    // empty text is not skipped.
    struct ProfileChange {
        std::string name;
        double timestamp = 0;
        std::string playerQuote;
        /// The new trait of each slot that changed.
        std::map<int, int> changedTraits;
        // The complete appearance after the change, not a difference.
        Appearance appearance;
        int outfitPrice = 0;
        int hairPrice = 0;
        int backgroundPrice = 0;
        std::string sourceType;
    };

    // Groups the many numbers of one purchase by name, since a long list of int arguments would be
    // easy to mix up.
    struct MediaPurchase {
        double timestamp = 0;
        int npcId = 0;
        int fixedPrice = 0;
        int costGems = 0;
        int mediaId = 0;
        int lovePoints = 0;
        int conversationIndex = 0;
        bool shouldAwardDatePoints = false;
        int mediaType = 0;
        int conversationId = 0;
        std::string placement;
    };

    static QRSPlayer& get();

    // The profile
    void playerProfileCreated(double timestamp, const Appearance& appearance, bool predefined,
                              std::string_view playerName);
    void changePlayerProfile(const ProfileChange& change);
    void playerNameChanged(std::string_view name);
    void lookBookPremiumItemsPurchased(double timestamp, int hairstyleId, int outfitId, int backgroundId,
                                       int costGemsHairstyle, int costGemsOutfit, int costGemsBackground);
    void traitsSeen();

    // Photos, voice messages and clips
    void textingMediaDiscovered(double timestamp, int npcId, int mediaId, int mediaType);
    void textingMediaPurchased(const MediaPurchase& purchase);
    // Needs no timestamp or conversation id, as it looks up both itself. The flag is sent as 1 or
    // 0.
    void mediaViewed(int npcId, int mediaId, std::string_view name, std::string_view category,
                     std::string_view placement, std::string_view type, bool flag);
    void collectiblesSeen(int npcId, const std::vector<int>& collectibleIds);
    void collectiblesRewardCollected(double timestamp, int npcId, int collectibleType);

    // Rewards
    void dailyRewardCollected(double timestamp);
    void calendarStreakUpdated(double timestamp);
    void calendarRewardCollected(double timestamp, int rewardIndex, bool isMonthly);
    // Takes no time because it reads the server clock when called.
    void achievementCollected(int achievementId);
    void reduceTimeGiftUsed(int amount, int type, double timestamp);

    // The store and its offers
    void inAppProductPurchased(double timestamp, std::string_view transactionId, bool originalTransaction,
                               const InAppProductProfile& product, std::string_view placement);
    // The offer's start is passed in; the current time is added by the method.
    void seasonalOfferStarted(double startTimestamp, const std::vector<int>& offeredProfileIds);
    void frenzyOfferDiscountStarted(double timestamp);
    void firstPurchaseOfferStarted(double timestamp);
    void firstPurchaseOfferDeclined();

    // Debug menus
    void debugGemsAmountChanged(int gems);
    void debugPrepareNextConversation(int npcId, int conversationId, double timestamp);
};
