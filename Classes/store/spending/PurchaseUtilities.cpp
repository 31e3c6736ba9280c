/*
 * Sells premium content by wrapping each sale in two actions, one that records it and one that
 * reports a shortage of gems, and handing both to tryGift or buyIfPossible. The record may run
 * much later, after the player has bought gems, so the actions carry copies of most of what they
 * need. Whether a gift is held is asked while the actions are built, because tryGift spends the
 * gift before the success action runs. The caller's own actions follow the recording and reporting
 * steps.
 */
#include "store/spending/PurchaseUtilities.h"

#include "Base/content/GameProfile.h"
#include "Base/events/ObserverEventHandler.h"
#include "Base/events/ProgressEvents.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSTime.h"
#include "Base/server/requests/QRSPlayer.h"
#include "Base/touch/Haptics.h"
#include "avatar/looks/ChangeAvatarType.h"
#include "avatar/looks/ChangeLookType.h"
#include "avatar/looks/CharacterBackgroundProfile.h"
#include "avatar/looks/CharacterHairstyleProfile.h"
#include "avatar/looks/CharacterOutfitProfile.h"
#include "matching/deck/MatchController.h"
#include "matching/deck/QRSMatch.h"
#include "npcs/records/CollectibleProfile.h"
#include "npcs/state/ActiveConversationsState.h"
#include "npcs/state/ActiveNPCsState.h"
#include "npcs/state/NPCState.h"
#include "platform/analytics/AnalyticsController.h"
#include "shell/state/PlayerState.h"
#include "store/products/InAppProductProfile.h"
#include "store/rewards/RewardType.h"
#include "store/spending/Payment.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/RegularDatingController.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/profiles/DialogueOption.h"
#include "texting/chats/ChatController.h"

using namespace engine;

namespace {

using Action = PurchaseUtilities::Action;

/// Our own step, and then the caller's, if there is one.
Action andThen(Action step, Action callers) {
    // Our step goes first, so the sale is on record before the caller moves on. The step itself is
    // not checked and must not be empty.
    return [step = std::move(step), callers = std::move(callers)] {
        step();
        if (callers) callers();
    };
}

/// A payment also fails when the Frenzy steps in first, which is no shortfall.
Action whenShort(int price, Action report) {
    return [price, report = std::move(report)] {
        // Looks at the gems at the moment of failure. At a price of 30, a player with 20 gems is
        // reported, and one with 50, stopped only by the Frenzy, is not.
        if (PlayerState::get().getPlayerGems() < price) report();
    };
}

// Has to be asked before tryGift, which takes the gift away before it reports success.
bool holdsGift(RewardType gift) {
    return PlayerState::get().isGiftByTypeAvailable(gift);
}

void recordCollectible(const CollectibleProfile& collectible, QRSPlayer::MediaPurchase purchase, bool free,
                       bool noLovePoints) {
    NPCState* npc = NPCState::get(purchase.npcId);
    // With no state for the NPC there is nothing to attach the sale to, and all of the recording
    // is skipped.
    if (!npc) return;
    // A gift adds nothing to the gems spent on this NPC.
    if (!free) npc->addGemsSpent(purchase.costGems);
    const auto* conversation = ActiveConversationsState::get().getConversationState(npc->getConversationId());
    if (!noLovePoints) RegularDatingController::get().addLoveInterestPoints(collectible.lovePoints, true);

    purchase.timestamp = QRSTime::currentTimeServer();
    purchase.mediaId = collectible.profileId;
    purchase.lovePoints = collectible.lovePoints;
    purchase.conversationIndex = npc->getConversationIndex();
    // Needs a story being read and a conversation that is a date. The conversation may be null,
    // which counts as no date.
    purchase.shouldAwardDatePoints =
        GameScene::get().getStoryState() == StoryState::Reading && conversation && conversation->onADate;
    purchase.mediaType = static_cast<int>(collectible.getType());
    purchase.conversationId = npc->getConversationId();
    QRSPlayer::get().textingMediaPurchased(purchase);

    sendEventNotification("collectiblePurchased", 1, collectible.getTypeName());
    if (purchase.costGems > 0) sendEventNotification(kNotificationPremiumContentBought);
    npc->addToBoughtCollectibles(collectible.profileId);
}

bool isStoryOrProfileOnScreen() {
    const StoryState story = GameScene::get().getStoryState();
    // An open NPC profile is enough by itself; otherwise a story must be in reading or at the end
    // of its conversation.
    return ChatController::get().getCurrentNPCMenuProfile() || story == StoryState::Reading ||
           story == StoryState::ConversationEnd;
}

/// A look-book item, or the lack of one.
struct LookBookItem {
    // A null item becomes all zeros, so the sums and the records below need no null checks, and an
    // id of 0 marks the gap.
    LookBookItem(ChangeAvatarType type, const ItemProfile* item)
        : type(type),
          id(item ? item->profileId : 0),
          fixedPrice(item ? item->getPriceGems() : 0),
          price(item ? item->getDiscountedPriceGems() : 0) {}

    ChangeAvatarType type;
    int id;
    int fixedPrice;
    int price;
};

}  // namespace

void PurchaseUtilities::purchasePremiumChoice(int fixedPrice, int price, const DialogueOption& option,
                                              std::string choiceId, Action onSuccess, Action onFailure, Node* node,
                                              Location location) {
    // Only the option's uid is copied, since the option is a reference and may be gone once the
    // player comes back with gems.
    const auto record = [=, uid = option.uid, free = holdsGift(RewardType::SpecialChoice)] {
        StoryReadingController::get().premiumChoiceBought(fixedPrice, price, choiceId, uid, free);
    };
    const auto report = [=] {
        StoryReadingController::get().sendPremiumChoiceInsufficientCurrency(fixedPrice, price, choiceId);
    };
    tryGift(RewardType::SpecialChoice, price,
            {.onSuccess = andThen(record, std::move(onSuccess)),
             .onFailure = andThen(whenShort(price, report), std::move(onFailure)),
             .node = node,
             .location = location,
             .frenzyCheck = true});
}

void PurchaseUtilities::purchasePremiumLook(ChangeLookType type, int itemId, int fixedPrice, int price,
                                            Action onSuccess, Action onFailure, bool gemsOnly, bool forNPC,
                                            Location location) {
    // Only outfits can be paid for with a gift. Other looks get None.
    const RewardType gift = type == ChangeLookType::Outfit ? RewardType::DateOutfit : RewardType::None;
    const auto record = [=, free = holdsGift(gift)] {
        StoryReadingController::get().premiumLookPurchased(fixedPrice, price, type, itemId, forNPC, free);
    };
    const auto report = [=] {
        StoryReadingController::get().sendPremiumLookInsufficientCurrency(fixedPrice, price, type, itemId, forNPC);
    };
    // With gemsOnly set, an outfit gift the player holds is left unspent and the price goes to
    // gems.
    tryGift(gemsOnly ? RewardType::None : gift, price,
            {.onSuccess = andThen(record, std::move(onSuccess)),
             .onFailure = andThen(whenShort(price, report), std::move(onFailure)),
             .location = location,
             .frenzyCheck = true});
}

void PurchaseUtilities::purchaseCollectible(RewardType gift, int fixedPrice, int price, std::string placement,
                                            const CollectibleProfile& collectible, int npcId, Action onSuccess,
                                            Action onFailure, bool noLovePoints, Location location) {
    // The collectible is held by reference and not copied, so it has to outlive a purchase that is
    // completed later.
    const auto record = [=, &collectible, free = holdsGift(gift)] {
        recordCollectible(collectible,
                          {.npcId = npcId, .fixedPrice = fixedPrice, .costGems = price, .placement = placement}, free,
                          noLovePoints);
        // The sale is recorded in any case. The caller's step is dropped if the player has gone
        // elsewhere while buying gems, as it may rely on a screen that is no longer there.
        if (onSuccess && isStoryOrProfileOnScreen()) onSuccess();
    };
    const auto report = [=, &collectible] {
        AnalyticsController::insufficientCurrency("NPC", fixedPrice, price, collectible.getTypeName(), npcId,
                                                  std::to_string(collectible.profileId), placement);
    };
    tryGift(gift, price,
            {.onSuccess = record,
             .onFailure = andThen(whenShort(price, report), std::move(onFailure)),
             .location = location,
             .frenzyCheck = collectible.getType() != CollectibleKind::Aspiration});
}

void PurchaseUtilities::purchaseLookBookItems(const CharacterHairstyleProfile* hairstyle,
                                              const CharacterOutfitProfile* outfit,
                                              const CharacterBackgroundProfile* background, Action onSuccess) {
    const LookBookItem hair(ChangeAvatarType::Hairstyle, hairstyle);
    const LookBookItem clothes(ChangeAvatarType::Outfit, outfit);
    const LookBookItem scenery(ChangeAvatarType::Background, background);
    // The items are paid for as one sum, all or none. A hairstyle cut from 30 to 20 and a
    // background at 15, without an outfit, cost 35, and a shortage is reported with 45 as the
    // fixed price.
    const int price = hair.price + clothes.price + scenery.price;

    const auto record = [=] {
        for (const LookBookItem& item : {hair, clothes, scenery}) {
            // Missing items are not added to the look book, but the server call below still gets
            // their zeros, in the fixed order of hair, clothes and scenery.
            if (item.id != 0) PlayerState::get().addToLookBookBoughtItems(item.type, item.id);
        }
        QRSPlayer::get().lookBookPremiumItemsPurchased(QRSTime::currentTimeServer(), hair.id, clothes.id, scenery.id,
                                                       hair.price, clothes.price, scenery.price);
        // Posted after the items are stored, so observers can already find them, and before the
        // caller's onSuccess.
        postNotification(kNotificationLookBookItemsPurchased);
    };
    const auto report = [=] {
        AnalyticsController::lookBookInsufficientCurrency(hair.fixedPrice + clothes.fixedPrice + scenery.fixedPrice,
                                                          price, hairstyle, outfit, background);
    };
    // Goes straight to gems, as no gift covers look-book items.
    buyIfPossible(price, {.onSuccess = andThen(record, std::move(onSuccess)),
                          .onFailure = whenShort(price, report),
                          .frenzyCheck = true});
}

void PurchaseUtilities::purchaseDatePoints(int fixedPrice, int price, ConversationState& conversation,
                                           std::function<void(Action commit)> onPaid) {
    // The conversation is held through an AutoManagedPtr because onPaid may keep this action and
    // run it well after the function has returned.
    const auto commit = [=, date = AutoManagedPtr<ConversationState>(&conversation),
                         free = holdsGift(RewardType::DateGift)] {
        RegularDatingController::get().datePointsBought(fixedPrice, price, *date, free);
    };
    const auto report = [=] { RegularDatingController::get().sendDatePointsInsufficientCurrency(fixedPrice, price); };
    // The price or the gift is already gone when onPaid is called, and the points are added only
    // when it runs the action it is given. It is called unchecked, so it must not be empty.
    tryGift(RewardType::DateGift, price,
            {.onSuccess = [=] { onPaid(commit); }, .onFailure = whenShort(price, report), .frenzyCheck = true});
}

void PurchaseUtilities::purchaseActiveNPCComeOnline() {
    const int price = RegularDatingController::get().getGemPriceForBackOnline();
    const bool free = holdsGift(RewardType::InviteOnline);
    // Without the Frenzy check a failure means that gems are missing, so the report needs no
    // whenShort.
    tryGift(RewardType::InviteOnline, price,
            {.onSuccess = [=] { RegularDatingController::get().npcBackOnlineBought(price, free); },
             .onFailure = [=] { RegularDatingController::get().sendNPCBackOnlineInsufficientCurrency(price); }});
    // Fires as soon as the attempt has been made, whether it was paid or gems are still being
    // offered.
    triggerHapticFeedbackForEvent("onInvitedBackOnline");
}

void PurchaseUtilities::keepChat(int npcId, int price) {
    const auto rematch = [=] {
        // Read once, so that the NPC's local state and the server's record carry the same time.
        const double now = QRSTime::currentTimeServer();
        ActiveNPCsState::get().rematchNPC(npcId, now);
        // There is no discount here, so the one price stands for both the paid and the fixed one.
        QRSMatch::get().NPCRematched(now, npcId, /*keepChatHistory=*/true, price, price);
        MatchController::get().activateNPC(npcId, /*report=*/true, /*chatNow=*/false);
        sendEventNotification("rematchRestoreProgress");
        // The state is looked up only after the rematch, and the update is skipped if there is
        // none.
        if (NPCState* npc = NPCState::get(npcId)) npc->scheduleOnlineStatusUpdate();
    };
    const auto report = [=] { AnalyticsController::insufficientCurrency("NPC", price, price, "Keep Chat", npcId); };
    buyIfPossible(price, {.onSuccess = rematch, .onFailure = report});
}

void PurchaseUtilities::updateProductData(std::string_view productId, std::string priceText, double localPrice,
                                          std::string currencyCode) {
    // An answer without an id or a price text is ignored, so the product keeps the price it had.
    // An id that the game profile does not know is passed over too.
    if (productId.empty() || priceText.empty()) return;
    if (InAppProductProfile* product = GameProfile::get().getInAppProductWithProductId(productId)) {
        product->setLocalCurrencyAndPrice(std::move(priceText), localPrice, std::move(currencyCode));
    }
}
