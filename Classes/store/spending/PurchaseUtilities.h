#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Forward.h"
#include "store/purchase/QuickPurchaseMenuLocation.h"

class CharacterBackgroundProfile;
class CharacterHairstyleProfile;
class CharacterOutfitProfile;
class CollectibleProfile;
class ConversationState;
struct DialogueOption;
enum class ChangeLookType;
enum class RewardType;

/// Posted when the look book's items have been paid for and recorded. Carries nothing.
inline constexpr std::string_view kNotificationLookBookItemsPurchased = "lookBookItemsPurchased";

/// A progress event, posted at every sale of premium content for gems.
inline constexpr std::string_view kNotificationPremiumContentBought = "premiumContentBought";

/// Sells the premium things of stories and chats for gems or gifts, and records and reports each sale.
///
/// `price` is what is paid and `fixedPrice` what it would be without a discount. The actions may be empty, and behave
/// as those of a Payment: a player who is short of gems gets the failure at once, and perhaps the success much later.
class PurchaseUtilities {
public:
    using Action = std::function<void()>;
    using Location = QuickPurchaseMenuLocation;

    static void purchasePremiumChoice(int fixedPrice, int price, const DialogueOption& option, std::string choiceId,
                                      Action onSuccess, Action onFailure, engine::Node* node, Location location);
    static void purchasePremiumLook(ChangeLookType type, int itemId, int fixedPrice, int price, Action onSuccess,
                                    Action onFailure, bool gemsOnly, bool forNPC, Location location);
    /// `onSuccess` runs only while a story or an NPC's profile is on screen.
    static void purchaseCollectible(RewardType gift, int fixedPrice, int price, std::string placement,
                                    const CollectibleProfile& collectible, int npcId, Action onSuccess,
                                    Action onFailure, bool noLovePoints, Location location);
    /// Any of the items may be null.
    static void purchaseLookBookItems(const CharacterHairstyleProfile* hairstyle, const CharacterOutfitProfile* outfit,
                                      const CharacterBackgroundProfile* background, Action onSuccess);
    /// Once paid, `onPaid` is handed the action that adds the points, to run when its animation is ready for them.
    static void purchaseDatePoints(int fixedPrice, int price, ConversationState& conversation,
                                   std::function<void(Action commit)> onPaid);
    static void purchaseActiveNPCComeOnline();
    /// Matches an NPC again without losing the old chat.
    static void keepChat(int npcId, int price);

    /// Takes over a price that the store has sent.
    static void updateProductData(std::string_view productId, std::string priceText, double localPrice,
                                  std::string currencyCode);
};
