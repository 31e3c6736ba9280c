/*
 * Turns events about the player into requests for the game server. Each method packs its arguments
 * into a ValueMap under the key names of that request and hands it to the local send, which passes
 * it to QRSManager. Nothing is kept between calls and no result comes back. The two profile events
 * share describe for the avatar fields. Callers mostly supply the timestamp; a few methods read
 * the server clock themselves through now. The key strings and value types are the contract with
 * the server, so they differ between requests and cannot be unified on this side alone.
 */
#include "Base/server/requests/QRSPlayer.h"

#include "Base/server/QRSManager.h"
#include "Base/server/QRSTime.h"
#include "avatar/looks/PlayerLook.h"
#include "npcs/state/NPCState.h"
#include "store/products/InAppProductProfile.h"

using namespace engine;

namespace {

// The default empty map serves events that carry no fields, such as traitsSeen. The map is taken
// by value and moved on, so a caller that is done with its own map moves it in and saves a copy.
void send(RequestType type, ValueMap data = {}) {
    QRSManager::get().sendRequest(type, std::move(data));
}

// Used by the events whose callers pass no time of their own, so that they too carry server time
// and not the device clock.
double now() {
    return QRSTime::currentTimeServer();
}

/// The server expects the ids and prices of a profile as text.
Value asText(int number) {
    return std::to_string(number);
}

// Builds the avatar fields shared by playerProfileCreated and changePlayerProfile. An id left at
// its default is still sent, as the text "0", and an id of 12 goes out as "12".
ValueMap describe(const QRSPlayer::Appearance& appearance) {
    ValueMap data{{"skinProfileId", asText(appearance.skinProfileId)},
                  {"hairstyleProfileId", asText(appearance.hairstyleProfileId)},
                  {"outfitProfileId", asText(appearance.outfitProfileId)},
                  {"backgroundProfileId", asText(appearance.backgroundProfileId)},
                  {"zodiacId", asText(appearance.zodiacId)}};
    // Without a look both dictionaries are left out, which differs from sending them empty.
    if (const PlayerLook* look = appearance.look) {
        // The entries are copied out of the look, so the request does not depend on it once this
        // returns.
        data["clothesDict"] = ValueMap(look->clothes.begin(), look->clothes.end());
        data["skinsDict"] = ValueMap(look->skins.begin(), look->skins.end());
    }
    return data;
}

}  // namespace

// The predefined flag travels as one of two words, not as a boolean.
void QRSPlayer::playerProfileCreated(double timestamp, const Appearance& appearance, bool predefined,
                                     std::string_view playerName) {
    ValueMap data{{"timestamp", timestamp},
                  {"lookCreationType", predefined ? "Predefined" : "Edited"},
                  {"playerName", playerName}};
    // The keys from describe are distinct from those set above, so the merge only adds. A new key
    // with the same name in both places would make the two values compete.
    data.merge(describe(appearance));
    send(RequestType::PlayerProfileCreated, std::move(data));
}

// Sends the whole appearance along with the change, not just the parts that differ; only the
// traits are limited to those that changed. The prices become text like the ids, while the
// timestamp stays a number.
void QRSPlayer::changePlayerProfile(const ProfileChange& change) {
    ValueMap data{{"name", change.name},
                  {"timestamp", change.timestamp},
                  {"playerQuote", change.playerQuote},
                  {"outfitPrice", asText(change.outfitPrice)},
                  {"hairPrice", asText(change.hairPrice)},
                  {"backgroundPrice", asText(change.backgroundPrice)},
                  {"sourceType", change.sourceType}};
    data.merge(describe(change.appearance));
    // ValueMap keys are strings, so the slot number becomes text and the trait stays a number:
    // slot 3 with trait 17 is sent as "3" mapped to 17. The changedTraits key is first created
    // inside this loop, so a change without traits leaves it out altogether.
    for (const auto& [slot, trait] : change.changedTraits) {
        data["changedTraits"].asValueMap()[std::to_string(slot)] = trait;
    }
    send(RequestType::ChangePlayerProfile, std::move(data));
}

// Carries no timestamp, unlike changePlayerProfile, which also sends a name.
void QRSPlayer::playerNameChanged(std::string_view name) {
    send(RequestType::PlayerNameChanged, {{"name", name}});
}

// The ids and gem costs go out as numbers here, whereas the profile events send theirs as text
// through asText.
void QRSPlayer::lookBookPremiumItemsPurchased(double timestamp, int hairstyleId, int outfitId, int backgroundId,
                                              int costGemsHairstyle, int costGemsOutfit, int costGemsBackground) {
    send(RequestType::LookBookPremiumItemsPurchased, {{"timestamp", timestamp},
                                                      {"hairstyleId", hairstyleId},
                                                      {"outfitId", outfitId},
                                                      {"backgroundId", backgroundId},
                                                      {"costGemsHairstyle", costGemsHairstyle},
                                                      {"costGemsOutfit", costGemsOutfit},
                                                      {"costGemsBackground", costGemsBackground}});
}

void QRSPlayer::traitsSeen() {
    send(RequestType::TraitsSeen);
}

void QRSPlayer::textingMediaDiscovered(double timestamp, int npcId, int mediaId, int mediaType) {
    send(RequestType::TextingMediaDiscovered,
         {{"timestamp", timestamp}, {"NPCId", npcId}, {"mediaId", mediaId}, {"mediaType", mediaType}});
}

// Key spelling is part of the request: FixedPrice and NPCId start with capitals while costGems
// does not. Renaming a field of MediaPurchase must leave these strings alone.
void QRSPlayer::textingMediaPurchased(const MediaPurchase& purchase) {
    send(RequestType::TextingMediaPurchased, {{"timestamp", purchase.timestamp},
                                              {"NPCId", purchase.npcId},
                                              {"FixedPrice", purchase.fixedPrice},
                                              {"costGems", purchase.costGems},
                                              {"mediaId", purchase.mediaId},
                                              {"lovePoints", purchase.lovePoints},
                                              {"conversationIndex", purchase.conversationIndex},
                                              {"shouldAwardDatePoints", purchase.shouldAwardDatePoints},
                                              {"mediaType", purchase.mediaType},
                                              {"conversationId", purchase.conversationId},
                                              {"placement", purchase.placement}});
}

// Adds two values that the caller does not pass: the server time and the conversation the NPC is
// in at the moment of the call. It should therefore be called before that conversation moves on.
// The NPC's key is npcId here, not NPCId as in the other media events.
void QRSPlayer::mediaViewed(int npcId, int mediaId, std::string_view name, std::string_view category,
                            std::string_view placement, std::string_view type, bool flag) {
    // The state may be null, in which case conversationId is sent as 0 further down.
    const NPCState* npc = NPCState::get(npcId);
    send(RequestType::MediaViewed, {{"timestamp", now()},
                                    {"name", name},
                                    {"category", category},
                                    {"npcId", npcId},
                                    {"mediaId", mediaId},
                                    {"placement", placement},
                                    {"type", type},
                                    {"number", flag ? 1 : 0},
                                    {"conversationId", npc ? npc->getConversationId() : 0}});
}

// The ids are sent as one list in a single request, in the order given.
void QRSPlayer::collectiblesSeen(int npcId, const std::vector<int>& collectibleIds) {
    send(RequestType::CollectiblesSeen, {{"NPCId", npcId}, {"seenCollectibles", toValueVector(collectibleIds)}});
}

void QRSPlayer::collectiblesRewardCollected(double timestamp, int npcId, int collectibleType) {
    send(RequestType::CollectiblesRewardCollected,
         {{"timestamp", timestamp}, {"NPCId", npcId}, {"collectibleType", collectibleType}});
}

void QRSPlayer::dailyRewardCollected(double timestamp) {
    send(RequestType::DailyRewardCollected, {{"timestamp", timestamp}});
}

void QRSPlayer::calendarStreakUpdated(double timestamp) {
    send(RequestType::CalendarStreakUpdated, {{"timestamp", timestamp}});
}

void QRSPlayer::calendarRewardCollected(double timestamp, int rewardIndex, bool isMonthly) {
    send(RequestType::CalendarRewardCollected,
         {{"timestamp", timestamp}, {"rewardIndex", rewardIndex}, {"isMonthly", isMonthly}});
}

// Stamped with the server time of the call, so it belongs at the moment of collecting and not
// later.
void QRSPlayer::achievementCollected(int achievementId) {
    send(RequestType::AchievementCollected, {{"achievementId", achievementId}, {"timestamp", now()}});
}

void QRSPlayer::reduceTimeGiftUsed(int amount, int type, double timestamp) {
    send(RequestType::ReduceTimeGiftUsed, {{"amount", amount}, {"type", type}, {"timestamp", timestamp}});
}

// Takes the prices from the product profile, so that must describe the product that was bought.
// Mind the two local amounts: localPrice carries the net revenue in local currency, while
// grossLocalPrice carries the profile's own localPrice field.
void QRSPlayer::inAppProductPurchased(double timestamp, std::string_view transactionId, bool originalTransaction,
                                      const InAppProductProfile& product, std::string_view placement) {
    send(RequestType::InAppProductPurchased, {{"timestamp", timestamp},
                                              {"transactionId", transactionId},
                                              {"originalTransaction", originalTransaction},
                                              {"productId", product.productId},
                                              {"netRevenueInDollars", product.getNetRevenueInDollars()},
                                              {"localCurrencyCode", product.localCurrencyCode},
                                              {"localPrice", product.getNetRevenueInLocalCurrency()},
                                              {"creatorCodePriceWithoutTax", product.getCreatorCodePriceWithoutTax()},
                                              {"grossLocalPrice", product.localPrice},
                                              {"placement", placement}});
}

// Sends both the start of the offer and the present server time, so the two differ when the event
// is reported after the offer began.
void QRSPlayer::seasonalOfferStarted(double startTimestamp, const std::vector<int>& offeredProfileIds) {
    send(RequestType::SeasonalOfferStarted, {{"startTimestamp", startTimestamp},
                                             {"currentTimestamp", now()},
                                             {"offeredProfileIds", toValueVector(offeredProfileIds)}});
}

void QRSPlayer::frenzyOfferDiscountStarted(double timestamp) {
    send(RequestType::FrenzyOfferDiscountStarted, {{"timestamp", timestamp}});
}

// The time goes under activationTimestamp, not the timestamp key that frenzyOfferDiscountStarted
// uses.
void QRSPlayer::firstPurchaseOfferStarted(double timestamp) {
    send(RequestType::FirstPurchaseOfferStarted, {{"activationTimestamp", timestamp}});
}

void QRSPlayer::firstPurchaseOfferDeclined() {
    send(RequestType::FirstPurchaseOfferDeclined);
}

void QRSPlayer::debugGemsAmountChanged(int gems) {
    send(RequestType::DebugGemsAmountChanged, {{"gems", gems}});
}

void QRSPlayer::debugPrepareNextConversation(int npcId, int conversationId, double timestamp) {
    send(RequestType::DebugPrepareNextConversation,
         {{"npcId", npcId}, {"conversationId", conversationId}, {"timestamp", timestamp}});
}
