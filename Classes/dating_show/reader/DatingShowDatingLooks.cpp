// What the player and the contestants wear in a chapter, which looks count as owned, and what is bought.

#include <algorithm>

#include "Base/content/GameProfile.h"
#include "Base/server/QRSTime.h"
#include "avatar/closet/LookIdWithReward.h"
#include "avatar/looks/ChangeAvatarType.h"
#include "avatar/looks/ChangeLookType.h"
#include "avatar/looks/CharacterOutfitProfile.h"
#include "avatar/looks/CharacterProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "dating_show/DatingShowController.h"
#include "dating_show/QRSDatingShow.h"
#include "dating_show/model/DatingShowState.h"
#include "dating_show/offer/DatingShowOfferController.h"
#include "dating_show/reader/DatingShowDatingController.h"
#include "platform/analytics/AnalyticsController.h"
#include "shell/state/PlayerState.h"
#include "story/conversation/ConversationState.h"
#include "story/dating_common/DatePayloads.h"
#include "story/engine/StoryEngine.h"
#include "story/engine/profiles/StoryInstructionProfileChoice.h"

namespace {

double now() {
    return QRSTime::currentTimeServer();
}

bool contains(const std::deque<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

int DatingShowDatingController::resolveOwnLook(ChangeLookType type, int lookId) {
    if (lookId != LookIdWithReward::kCurrentLook) return lookId;
    const PlayerState& player = PlayerState::get();
    return type == ChangeLookType::Hairstyle ? player.hairstyleProfileId : player.outfitProfileId;
}

// The player's look

int DatingShowDatingController::datePlayerOutfitId() const {
    // The result is 0 both without a story and when no outfit has been stored for the show. That
    // is the id resolveOwnLook reads as the player's own item. The hairstyle below works the same
    // way.
    const DatingShowStoryState* story = getActiveDatingShowStoryState();
    return story ? story->getWearingPlayerOutfitId().value_or(0) : 0;
}

int DatingShowDatingController::datePlayerHairstyleId() const {
    const DatingShowStoryState* story = getActiveDatingShowStoryState();
    return story ? story->getWearingPlayerHairstyleId().value_or(0) : 0;
}

// Changes only what is worn. The look last chosen in the closet stays recorded, so
// getLooksForCloset can still offer it.
void DatingShowDatingController::storeDatePlayerLook(ChangeLookType type, int lookId) {
    setWearingAndChosenPlayerLook(type, lookId, false);
}

// Keeps two records per type: what is worn now, and what the player chose. Types other than Outfit
// and Hairstyle change nothing, and without an active chapter nothing is stored.
void DatingShowDatingController::setWearingAndChosenPlayerLook(ChangeLookType type, int lookId, bool alsoChosen) {
    DatingShowConversationState* chapter = getActiveDatingShowConversationState();
    if (!chapter) return;
    // The real id is stored instead of 0, so a later change of the player's own outfit or
    // hairstyle does not alter what the chapter has recorded.
    const int id = resolveOwnLook(type, lookId);
    if (type == ChangeLookType::Outfit) {
        chapter->wearingPlayerOutfitId = id;
        if (alsoChosen) chapter->chosenPlayerOutfitId = id;
    } else if (type == ChangeLookType::Hairstyle) {
        chapter->wearingPlayerHairstyleId = id;
        if (alsoChosen) chapter->chosenPlayerHairstyleId = id;
    }
}

// The id goes out as it was given, without resolveOwnLook, so it can be 0 here while the saved
// chapter holds the real item.
void DatingShowDatingController::reportPlayerLookChanged(ChangeLookType type, int lookId) {
    QRSDatingShow::get().playerLookChanged({.showId = datingShowId, .index = getReadingConversationIndex()}, type,
                                           lookId);
}

// Saves the look as both worn and chosen, then reports it with its prices. The love points
// argument is not used here.
void DatingShowDatingController::playerLookChosen(ChangeLookType type, int lookId, int fixedPrice, int price, int) {
    if (!getActiveDatingShowStoryState()) return;
    setWearingAndChosenPlayerLook(type, lookId, true);
    QRSDatingShow::get().playerLookChosen(
        now(), {.showId = datingShowId, .index = getReadingConversationIndex()},
        {.type = type, .lookId = lookId, .fixedPrice = fixedPrice, .currentPrice = price});
}

// Puts the show's own looks ahead of those the story offers. With current 10, special 20, chosen
// 30 and an offered 40, the order is 20, 30, the default entry, 40. If the chosen look is also 20,
// it is listed once; if it is 10, it is left out.
std::vector<LookIdWithReward> DatingShowDatingController::getLooksForCloset(
    ChangeLookType type, std::vector<LookIdWithReward> offered) const {
    const bool hair = type == ChangeLookType::Hairstyle;
    // Passing 0 asks for the player's own item. It is needed as a real id, so that the special and
    // chosen looks can be compared with it.
    const int current = resolveOwnLook(hair ? ChangeLookType::Hairstyle : ChangeLookType::Outfit, 0);
    std::vector<LookIdWithReward> looks;
    // Stays empty unless the offer was bought for the current event. An empty optional differs
    // from every id, so the comparison with the chosen look below then lets it through.
    std::optional<int> special;
    if (DatingShowController::get().isOfferBoughtForCurrentEvent()) {
        special =
            hair ? DatingShowOfferController::getSpecialHairstyleId() : DatingShowOfferController::getSpecialOutfitId();
        if (*special != current) looks.push_back({.lookId = *special});
    }
    if (const DatingShowStoryState* story = getActiveDatingShowStoryState()) {
        const std::optional<int> chosen = hair ? story->getChosenPlayerHairstyleId() : story->getChosenPlayerOutfitId();
        if (chosen && *chosen != current && chosen != special) looks.push_back({.lookId = *chosen});
    }
    // Added whatever was found above, so the list is never empty. The offered looks follow in the
    // order they came.
    looks.push_back({});
    looks.insert(looks.end(), offered.begin(), offered.end());
    return looks;
}

// Looks bought in the show are checked first, by id alone and whatever the type. After that the
// player's own purchases count, from offers or the look book, each in the list for its type. Other
// types are owned only through the show.
bool DatingShowDatingController::isLookBought(ChangeLookType type, int lookId) const {
    if (DatingShowState::get().boughtItems.contains(lookId)) return true;
    const PlayerState& player = PlayerState::get();
    if (type == ChangeLookType::Outfit)
        return contains(player.offerBoughtOutfitIdsFemale, lookId) ||
               player.isLookBookBoughtItem(ChangeAvatarType::Outfit, lookId);
    if (type == ChangeLookType::Hairstyle)
        return contains(player.offerBoughtHairstyleIdsFemale, lookId) ||
               player.isLookBookBoughtItem(ChangeAvatarType::Hairstyle, lookId);
    return false;
}

// The contestants' looks

PlayerLook* DatingShowDatingController::getCharacterLook(const CharacterProfile& character) const {
    ConversationState* state = dateConversationState();
    if (!state) return nullptr;
    // A look set during this chapter wins over the one in the character's profile, which is used
    // as long as nothing has been set.
    PlayerLook* worn = state->getCharacterLook(character.profileId);
    return worn ? worn : character.getLook();
}

void DatingShowDatingController::setCharacterClothes(int characterId, const CharacterOutfitProfile& outfit) {
    // The base class changes the outfit and hands back the conversation state. When it returns
    // null, the server is not told. Skins below follow the same pattern.
    if (const ConversationState* state = dressDateCharacter(characterId, outfit)) {
        QRSDatingShow::get().characterOutfitChanged(datingShowId, state->conversationId, characterId, outfit.profileId);
    }
}

void DatingShowDatingController::setCharacterSkin(int characterId, const PlayerLook& skin) {
    if (const ConversationState* state = setDateCharacterSkin(characterId, skin)) {
        QRSDatingShow::get().characterLookChanged(datingShowId, state->conversationId, characterId, &skin);
    }
}

// Purchases

bool DatingShowDatingController::isChoiceAlreadyBought(int uid) const {
    const DatingShowStoryState* story = getActiveDatingShowStoryState();
    // Bought choices are kept with the story of the show, not with a single chapter, so the record
    // outlives the conversation state that is removed at a chapter's end.
    return story && story->boughtChoices.contains(uid);
}

// The method can be const because the purchase is written to the saved story, not to a field of
// this controller. Whether the choice was free is ignored: it is recorded and reported the same
// way.
void DatingShowDatingController::premiumChoiceBought(int fixedPrice, int price, std::string_view choiceId, int uid,
                                                     bool) const {
    DatingShowStoryState* story = getActiveDatingShowStoryState();
    if (!story) return;
    story->boughtChoices.insert(uid);
    // Only the prices, the choice id and the contestant are filled in. Love points are not granted
    // here; choiceMade adds those.
    MadeChoice purchase{.fixedPrice = fixedPrice, .currencyPrice = price, .choiceId = std::string(choiceId)};
    purchase.targetCharacter = getLoveInterestIdFromInstruction();
    QRSDatingShow::get().premiumChoicePurchased(now(), {.showId = datingShowId, .index = getReadingConversationIndex()},
                                                purchase, uid);
}

void DatingShowDatingController::premiumLookPurchased(int, int price, ChangeLookType type, int lookId, bool forNPC,
                                                      bool) {
    // Outfits and hairstyles share this one collection, which isLookBought searches first. Unlike
    // a bought choice, it is stored even when the show has no story state.
    DatingShowState::get().boughtItems.insert(lookId);
    QRSDatingShow::get().premiumLookPurchased(now(), {.showId = datingShowId, .index = getReadingConversationIndex()},
                                              forNPC, type, lookId, price);
}

// Works only while the engine stands on a choice instruction. Without a conversation or an engine,
// or on another kind of instruction, the cast gives null and the result is empty.
std::optional<int> DatingShowDatingController::getLoveInterestIdFromInstruction() const {
    const ConversationState* state = dateConversationState();
    const StoryEngine* story = state ? state->getEngine() : nullptr;
    const auto* choice =
        story ? dynamic_cast<const StoryInstructionProfileChoice*>(story->getInstructionProfile()) : nullptr;
    return choice ? choice->loveInterestId : std::nullopt;
}

std::string DatingShowDatingController::getLoveInterestNameFromInstruction() const {
    const std::optional<int> id = getLoveInterestIdFromInstruction();
    // An id that matches no character gives an empty name, just as a missing id does.
    const CharacterProfile* character = id ? GameProfile::get().getCharacterWithId(*id) : nullptr;
    return character ? character->name : std::string();
}

void DatingShowDatingController::sendPremiumLookInsufficientCurrency(int fixedPrice, int price, ChangeLookType type,
                                                                     int lookId, bool) {
    // The look's type names the kind of purchase and its id goes along as text. The love interest
    // is left empty, as a look is not tied to a choice.
    AnalyticsController::datingShowInsufficientCurrency(
        "DatingShow", fixedPrice, price, PlayerLook::getNameForLookType(type), {}, getReadingConversationId(),
        getReadingConversationIndex(), std::to_string(lookId));
}

void DatingShowDatingController::sendPremiumChoiceInsufficientCurrency(int fixedPrice, int price,
                                                                       std::string_view choiceId) const {
    AnalyticsController::datingShowInsufficientCurrency(
        "DatingShow", fixedPrice, price, "SpecialChoice", getLoveInterestNameFromInstruction(),
        getReadingConversationId(), getReadingConversationIndex(), choiceId);
}

void DatingShowDatingController::sentChapterUnlockInsufficientCurrency(int fixedPrice, int price) const {
    // Waiting time has no item, so neither a love interest nor an item id is given.
    AnalyticsController::datingShowInsufficientCurrency("DatingShow", fixedPrice, price, "WaitingTime", {},
                                                        getReadingConversationId(), getReadingConversationIndex());
}
