/*
 * Keeps one player's profile, gems, gifts, achievements, traits and look book, and applies the
 * rules for changing them. Awarding and spending gems both end in setPlayerGems, which books what
 * was spent and posts the change. Looks and traits are stored as profile ids and looked up in
 * GameProfile when needed, so an id without a record has to be expected. The constructor and the
 * reading of a save both end in createMissingParts, which lets the other methods use the look and
 * the daily reward state without a null check.
 */
#include "shell/state/PlayerState.h"

#include <algorithm>
#include <climits>

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/events/ObserverEventHandler.h"
#include "Base/localization/LocalizedText.h"
#include "Base/saving/FieldList.h"
#include "Base/util/StringHelpers.h"
#include "avatar/looks/ChangeAvatarType.h"
#include "avatar/looks/CharacterBackgroundProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "avatar/traits/TraitProfile.h"
#include "engagement/achievements/Achievement.h"
#include "engagement/achievements/AchievementProfile.h"
#include "engagement/campaigns/EngagementCampaignsController.h"
#include "engagement/daily_reward/DailyRewardState.h"
#include "settings/purchases/UserPurchaseState.h"
#include "store/rewards/PendingReward.h"
#include "store/rewards/RewardHelper.h"

namespace {

const FactoryRegister<PlayerState> registration("PlayerState");

constexpr int kFragmentsPerGift = 5;

/// Amounts come from content, stores and servers, and a count that wrapped around would lose everything.
int saturated(long long count) {
    // The sum must already be made in long long: 2,147,483,647 + 10 then clamps to 2,147,483,647,
    // where an int sum would have overflowed before the call.
    return static_cast<int>(std::clamp<long long>(count, INT_MIN, INT_MAX));
}

template <class Ids>
bool holds(const Ids& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

DailyRewardState& DailyRewardState::get() {
    return *PlayerState::get().dailyRewardState;
}

PlayerState::PlayerState() {
    createMissingParts();
}

// Defined here, where DailyRewardState is a complete type; the header only declares it, and
// unique_ptr cannot delete an incomplete type.
PlayerState::~PlayerState() = default;

// Fills only what is null, so parts read from a save are kept.
void PlayerState::createMissingParts() {
    if (!currentPlayerLook) currentPlayerLook = PlayerLook::getDefaultLook(PlayerLook::kFemaleSkeleton);
    if (!dailyRewardState) dailyRewardState = std::make_unique<DailyRewardState>();
}

const engine::ValueMap& PlayerState::getParameters() {
    return Parameters::get().getSection("playerParameters");
}

PlayerState::Start PlayerState::startFrom(const engine::ValueMap& parameters) {
    Start start{.gems = intForKey(parameters, "startPlayerGems")};
    const auto& quotes = valueVectorForKey(valueMapForKey(parameters, "playerParameters"), "quotes");
    // Left unset for an empty list, which importParameters tells apart from a first quote that is
    // an empty text.
    if (!quotes.empty()) start.quote = quotes.front().asString();
    return start;
}

void PlayerState::importParameters() {
    Start start = startFrom(Parameters::get().getParameters());
    // Set directly: through setPlayerGems, a start with 20 gems would book 15 of the default 35 as
    // spent.
    playerGems_ = start.gems;
    if (start.quote) playerQuote = std::move(*start.quote);
}

void PlayerState::addDLCIds(std::set<int>& ids) const {
    const GameProfile& content = GameProfile::get();
    for (const CharacterLookProfile* item :
         {content.getCharacterSkinWithId(skinProfileId), content.getCharacterHairstylesWithId(hairstyleProfileId),
          content.getCharacterOutfitWithId(outfitProfileId),
          content.getCharacterBackgroundWithId(backgroundProfileId)}) {
        if (item) item->addDLCIds(ids);
    }
}

// Profile

void PlayerState::setCurrentPlayerLook(const PlayerLook& look) {
    currentPlayerLook->setLookFrom(look);
}

CharacterGender PlayerState::getPlayerGender() const {
    return CharacterGender::Female;
}

const CharacterBackgroundProfile* PlayerState::getBackgroundProfile() const {
    return GameProfile::get().getProfile(backgroundProfileId, tables::kCharacterBackgrounds);
}

std::string PlayerState::shownName() const {
    return shortenWithEllipsis(playerName, kMaxNameLength);
}

void PlayerState::fitName(std::string& text) const {
    // The two differ only when shownName has cut the name, so a text with a name that fits is left
    // alone.
    if (const std::string shown = shownName(); shown != playerName) stringReplaceAllOriginal(text, playerName, shown);
}

void PlayerState::replacePlayerName(LocalizedText& text, bool replaceAll) const {
    text.replace("[playerName]", shownName(), replaceAll);
}

// Gems

void PlayerState::setPlayerGems(int gems) {
    // A negative balance is refused whole, not cut to 0: with 20 gems, spending 30 asks for -10
    // and leaves 20. Nothing tells the caller, who has to compare the balance first. An unchanged
    // balance posts nothing.
    if (gems < 0 || gems == playerGems_) return;
    if (gems < playerGems_) {
        const int spent = playerGems_ - gems;
        int& totalSpent = UserPurchaseState::get().totalGemsSpent;
        totalSpent = saturated(static_cast<long long>(static_cast<float>(totalSpent) + static_cast<float>(spent)));
        // Runs before the balance is stored, so getPlayerGems still gives the old amount during
        // this call, while observers of the notification below find the new one.
        EngagementCampaignsController::get().gemsSpent(spent);
    }
    playerGems_ = gems;
    postNotification(kNotificationPlayerGemsChanged);
}

void PlayerState::awardPlayerGems(int amount) {
    setPlayerGems(saturated(static_cast<long long>(playerGems_) + amount));
}

void PlayerState::spendPlayerGems(int amount) {
    setPlayerGems(saturated(static_cast<long long>(playerGems_) - amount));
}

// Gifts

bool PlayerState::isRewardTypeValid(RewardType type) {
    using enum RewardType;
    return type != None && type != Gems && type != Fail && type != JackpotCard;
}

int PlayerState::getGiftCountByType(RewardType type) const {
    const auto found = giftTypeAmount.find(type);
    return found == giftTypeAmount.end() ? 0 : found->second;
}

bool PlayerState::isGiftByTypeAvailable(RewardType type) const {
    return isRewardTypeValid(type) && getGiftCountByType(type) > 0;
}

bool PlayerState::isAnyFreeFanGiftAvailable() const {
    // Entries stay in the map when their count falls to 0, so the count decides and not the
    // presence of an entry.
    return std::ranges::any_of(giftTypeAmount, [](const auto& gift) { return gift.second > 0; });
}

// A count of fragments is split into whole gifts and a rest. With 3 fragments held, adding 9 sets
// 12: 12 / 5 adds two gifts, by way of addGiftCountByType and this method again with the full
// type, and 12 % 5 leaves 2 fragments. Setting 12 a second time would therefore add two more
// gifts.
void PlayerState::setGiftCountByType(RewardType type, int count) {
    if (!isRewardTypeValid(type)) return;
    if (RewardHelper::isTypeAFragment(type)) {
        addGiftCountByType(RewardHelper::getFullTypeFromFragments(type), count / kFragmentsPerGift);
        count %= kFragmentsPerGift;
    }
    giftTypeAmount[type] = count;
}

void PlayerState::addGiftCountByType(RewardType type, int amount) {
    setGiftCountByType(type, saturated(static_cast<long long>(getGiftCountByType(type)) + amount));
}

void PlayerState::spendGiftByType(RewardType type, int amount) {
    if (!isRewardTypeValid(type)) return;
    // Stops at 0 where gems would refuse: spending 3 of 2 leaves 0. The count is written directly,
    // so no fragments are converted here.
    giftTypeAmount[type] = std::max(0, saturated(static_cast<long long>(getGiftCountByType(type)) - amount));
}

// Achievements

Achievement* PlayerState::getAchievementWithId(int achievementId) const {
    const auto found = achievements.find(achievementId);
    if (found == achievements.end()) return nullptr;
    // A disabled achievement is hidden from the caller but stays in the map with its state.
    const AchievementProfile* profile = found->second->getProfile();
    return profile && profile->enabled ? found->second.get() : nullptr;
}

Achievement* PlayerState::getAchievementWithTraitId(int traitId) const {
    for (const AchievementProfile* profile : GameProfile::get().getProfiles(tables::kAchievements)) {
        // The first profile with this reward decides. When the player lacks that achievement or it
        // is disabled, the result is null and no later profile is tried.
        if (profile->rewardTraitId == traitId) return getAchievementWithId(profile->profileId);
    }
    return nullptr;
}

void PlayerState::addAchievement(Achievement* achievement) {
    // try_emplace keeps an achievement already stored under the id, so adding it again does not
    // replace the player's progress.
    if (achievement) achievements.try_emplace(achievement->achievementId, achievement);
}

void PlayerState::resetCustomDateAchievements() {
    for (const auto& [id, achievement] : achievements) {
        const AchievementProfile* profile = achievement->getProfile();
        // Looks at the profile itself and not through getAchievementWithId, so disabled
        // achievements are reset too.
        if (profile && profile->achievementType == AchievementType::CustomDate) achievement->resetAchievement();
    }
}

// Traits

void PlayerState::addToCollectedTraits(int traitId) {
    // A trait collected again keeps its place and does not become unseen once more.
    if (holds(collectedTraits, traitId)) return;
    collectedTraits.push_back(traitId);
    unseenTraits.insert(traitId);
}

void PlayerState::chosenTraitChanged(int slot, int traitId) {
    // Slots run from 0 to 2, and any other is ignored. The trait id is stored without a check that
    // the player has it.
    if (slot >= 0 && slot < kTraitSlots) chosenTraits[slot] = traitId;
}

std::vector<const TraitProfile*> PlayerState::getPlayerTraits() const {
    std::vector<const TraitProfile*> traits;
    for (const int id : collectedTraits) {
        // An id that the content lacks is left out of the result but stays in collectedTraits.
        if (const TraitProfile* trait = GameProfile::get().getProfile(id, tables::kTraits)) traits.push_back(trait);
    }
    for (const TraitProfile* trait : GameProfile::get().getProfiles(tables::kTraits)) {
        if (trait->startingTrait) traits.push_back(trait);
    }
    return traits;
}

std::vector<int> PlayerState::getPlayerTraitsIds() const {
    std::vector<int> ids;
    for (const TraitProfile* trait : getPlayerTraits()) ids.push_back(trait->profileId);
    return ids;
}

// Look book

void PlayerState::addToOfferBoughtOutfitIdsFemale(int outfitId) {
    if (!holds(offerBoughtOutfitIdsFemale, outfitId)) offerBoughtOutfitIdsFemale.push_front(outfitId);
}

void PlayerState::addToOfferBoughtHairstyleIdsFemale(int hairstyleId) {
    if (!holds(offerBoughtHairstyleIdsFemale, hairstyleId)) offerBoughtHairstyleIdsFemale.push_front(hairstyleId);
}

void PlayerState::addToLookBookDateOutfits(int outfitId) {
    // Looks in the offer list as well, so an outfit that came with an offer is not listed again as
    // a date's. Adding to the offer list checks that list alone.
    if (!hasOutfitFromOfferOrDate(outfitId)) lookBookDateOutfits.push_back(outfitId);
}

void PlayerState::addToLookBookDateHairstyles(int hairstyleId) {
    if (!hasHairstyleFromOfferOrDate(hairstyleId)) lookBookDateHairstyles.push_back(hairstyleId);
}

void PlayerState::addToLookBookBoughtItems(ChangeAvatarType type, int itemId) {
    lookBookBoughtItems[type].insert(itemId);
}

bool PlayerState::isLookBookBoughtItem(ChangeAvatarType type, int itemId) const {
    const auto bought = lookBookBoughtItems.find(type);
    // Only hairstyles and outfits have offer and date lists; other types rest on the bought set.
    // Using find keeps a mere question from adding an empty set, which a const map would not
    // allow.
    return (bought != lookBookBoughtItems.end() && bought->second.contains(itemId)) ||
           (type == ChangeAvatarType::Hairstyle && hasHairstyleFromOfferOrDate(itemId)) ||
           (type == ChangeAvatarType::Outfit && hasOutfitFromOfferOrDate(itemId));
}

bool PlayerState::hasOutfitFromOfferOrDate(int outfitId) const {
    return holds(offerBoughtOutfitIdsFemale, outfitId) || holds(lookBookDateOutfits, outfitId);
}

bool PlayerState::hasHairstyleFromOfferOrDate(int hairstyleId) const {
    return holds(offerBoughtHairstyleIdsFemale, hairstyleId) || holds(lookBookDateHairstyles, hairstyleId);
}

// Saving

void PlayerState::listFields(FieldList& field) {
    // The fixed array is listed through a vector, filled beforehand so that writing has the
    // values.
    std::vector<int> traitSlots(chosenTraits.begin(), chosenTraits.end());

    field("currentPlayerLook", currentPlayerLook);
    field("playerName", playerName);
    field("playerQuote", playerQuote);
    field("playerGems", playerGems_);
    field("pendingRewards", pendingRewards);
    field("achievements", achievements);
    field("collectedTraits", collectedTraits);
    field("unseenTraits", unseenTraits);
    field("chosenTraits", traitSlots);
    field("dailyRewardState", dailyRewardState);
    field("giftTypeAmount", giftTypeAmount);
    field("offerBoughtOutfitIdsFemale", offerBoughtOutfitIdsFemale);
    field("offerBoughtHairstyleIdsFemale", offerBoughtHairstyleIdsFemale);
    field("lookBookDateOutfits", lookBookDateOutfits);
    field("lookBookDateHairstyles", lookBookDateHairstyles);
    field("skinProfileId", skinProfileId);
    field("hairstyleProfileId", hairstyleProfileId);
    field("outfitProfileId", outfitProfileId);
    field("backgroundProfileId", backgroundProfileId);
    field("zodiacId", zodiacId);
    field("lookBookBoughtItems", lookBookBoughtItems);
    field("fanGiftsStarted", fanGiftsStarted);
    if (!field.isReading()) return;

    // A saved list may have another length. 4, 7 becomes 4, 7, 0, with 0 for an empty slot, and a
    // fourth entry is dropped; without this, a longer list would be copied past the end of the
    // array.
    traitSlots.resize(kTraitSlots);
    std::ranges::copy(traitSlots, chosenTraits.begin());
    // Keeps the look and the daily reward state from being null when the save gave none.
    createMissingParts();
}
