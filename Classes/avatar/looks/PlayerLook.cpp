/*
 * Keeps two maps from slot name to item id and answers from them what is worn, whether two looks
 * match and which file draws a slot. Content maps enter through the constructor, single changes
 * through the setters, and whole looks through the "from" methods and addLook. Reads by slot go
 * through idIn, for which a missing slot and a stored 0 are the same, while code that tests
 * contains, empty or size does see a stored 0. File names are worked out on request from the slot
 * and its id, so nothing needs refreshing after a change.
 */
#include "avatar/looks/PlayerLook.h"

#include <algorithm>
#include <span>

#include <fmt/core.h>

#include "Base/saving/FieldList.h"
#include "Base/values/ValueAccessors.h"

using namespace engine;

namespace {

using SlotMap = PlayerLook::SlotMap;

const FactoryRegister<PlayerLook> registration("PlayerLook");

constexpr std::string_view kHair = "hair";
constexpr std::string_view kClothesSlots[] = {"dress", "fullbody", "top", "skirt", "bottom", "coat", "underwear"};
constexpr std::string_view kAccessorySlots[] = {"glasses",  "necklace",   "bracelet", "earing-l",
                                                "earing-r", "mask-front", "mask-head"};
// Slots besides the clothes that are drawn from an atlas. Bracelet and necklace are accessories
// too, so these two get atlas files while the other accessories get single images.
constexpr std::string_view kOtherAtlasSlots[] = {"head", kHair, "bracelet", "necklace"};
/// What stays on when a character changes clothes.
constexpr std::string_view kKeptSlots[] = {"tattoo", "glasses", "bodyhair"};

bool isOneOf(std::string_view slot, std::span<const std::string_view> slots) {
    return std::ranges::find(slots, slot) != slots.end();
}

int idIn(const SlotMap& slots, std::string_view slot) {
    // find leaves the map alone, where operator[] would add the slot with id 0 and change the size
    // that the comparisons look at.
    const auto found = slots.find(slot);
    return found == slots.end() ? 0 : found->second;
}

void setId(SlotMap& slots, int id, std::string_view slot) {
    if (id < 1) {
        slots.erase(std::string(slot));
    } else {
        slots[std::string(slot)] = id;
    }
}

void fillEmptySlots(SlotMap& slots, const ValueMap& ids) {
    for (const auto& [slot, id] : ids) {
        // try_emplace passes over a slot that is already present, even one that holds 0. With
        // {"top": 5} worn, {"top": 9, "coat": 3} gives {"top": 5, "coat": 3}. Values that are not
        // numbers are skipped.
        if (isValueNumber(id)) slots.try_emplace(slot, id.asInt());
    }
}

// An item with id 0 asks for nothing, so it matches whatever the slots hold there. The test runs
// one way: what the slots hold beyond the items goes unnoticed.
bool wearsAllOf(const SlotMap& slots, const SlotMap& items) {
    return std::ranges::all_of(
        items, [&](const auto& item) { return item.second == 0 || idIn(slots, item.first) == item.second; });
}

}  // namespace

PlayerLook* PlayerLook::create() {
    return makeAutoreleased<PlayerLook>();
}

PlayerLook* PlayerLook::create(const ValueMap& look) {
    return makeAutoreleased<PlayerLook>(look);
}

PlayerLook* PlayerLook::getDefaultLook(std::string_view skeletonFileName) {
    PlayerLook* look = create();
    if (skeletonFileName == kMaleSkeleton) {
        look->skins = {{"body", 24000}, {"hair", 28002}, {"head", 26000}};
        look->clothes = {{"top", 10916}, {"bottom", 11901}, {"bracelet", 19900}};
    } else if (skeletonFileName == kCurvyFemaleSkeleton) {
        look->clothes = {{"dress", 16800}, {"shoes", 13003}};
    } else {
        look->skins = {{"body", 23000}, {"hair", 27027}, {"head", 25001}};
        look->clothes = {{"dress", 13056}};
    }
    return look;
}

PlayerLook::PlayerLook(const ValueMap& look) {
    setSkinIdsFromValueMap(valueMapForKey(look, "skinIds"));
    setClothesIdsFromValueMap(valueMapForKey(look, "clothIds"));
}

PlayerLook* PlayerLook::clone() const {
    return makeAutoreleased<PlayerLook>(*this);
}

int PlayerLook::getSkinId(std::string_view slot) const {
    return idIn(skins, slot);
}

int PlayerLook::getClothesId(std::string_view slot) const {
    return idIn(clothes, slot);
}

void PlayerLook::setSkinId(int id, std::string_view slot) {
    setId(skins, id, slot);
}

void PlayerLook::setClothesId(int id, std::string_view slot) {
    setId(clothes, id, slot);
}

void PlayerLook::setSkinIdsFromValueMap(const ValueMap& ids) {
    fillEmptySlots(skins, ids);
}

void PlayerLook::setClothesIdsFromValueMap(const ValueMap& ids) {
    fillEmptySlots(clothes, ids);
}

std::optional<int> PlayerLook::getHairstyleId() const {
    return skins.contains(kHair) ? std::optional(getSkinId(kHair)) : std::nullopt;
}

void PlayerLook::removeHairstlye() {
    setSkinId(0, kHair);
}

void PlayerLook::removeAllClothesKeepSlotForNPC() {
    std::erase_if(clothes, [](const auto& item) { return !isOneOf(item.first, kKeptSlots); });
}

std::set<int> PlayerLook::getAllItems() const {
    std::set<int> ids;
    addDLCIds(ids);
    // Entries from content may hold 0, which is no item. addDLCIds itself leaves it in the
    // caller's set.
    ids.erase(0);
    return ids;
}

void PlayerLook::addDLCIds(std::set<int>& ids) const {
    for (const auto& [slot, id] : clothes) ids.insert(id);
    for (const auto& [slot, id] : skins) ids.insert(id);
}

void PlayerLook::setLookFrom(const PlayerLook& other) {
    setSkinFrom(other);
    setClothesFrom(other);
}

void PlayerLook::setNonEmptyClothesFrom(const PlayerLook& other) {
    if (!other.clothes.empty()) setClothesFrom(other);
}

void PlayerLook::setClothesKeepSlotsFrom(const PlayerLook& other) {
    const SlotMap newClothes = other.clothes;  // The other look may be this one.
    removeAllClothesKeepSlotForNPC();
    // insert does not overwrite, so a kept slot wins over the new one: {"tattoo": 5, "dress": 10}
    // taking {"tattoo": 7, "top": 3} ends as {"tattoo": 5, "top": 3}.
    clothes.insert(newClothes.begin(), newClothes.end());
}

void PlayerLook::setHairFrom(const PlayerLook& other) {
    // If the other look has no hair, this reads 0, and setSkinId then removes the hair here as
    // well.
    setSkinId(other.getSkinId(kHair), kHair);
}

void PlayerLook::setNonEmptyHairFrom(const PlayerLook& other) {
    if (other.getHairstyleId()) setHairFrom(other);
}

void PlayerLook::addLook(const PlayerLook& other) {
    for (const auto& [slot, id] : other.clothes) clothes[slot] = id;
    for (const auto& [slot, id] : other.skins) skins[slot] = id;
}

bool PlayerLook::isSkinEqual(const PlayerLook& other) const {
    return skins.size() == other.skins.size() && wearsAllOf(other.skins, skins);
}

// Both directions are needed because a 0 matches anything. {"top": 0, "dress": 5} and {"coat": 7,
// "dress": 5} have equal sizes and pass the first check; the second one finds that the coat is
// missing.
bool PlayerLook::isClothesEqual(const SlotMap& otherClothes) const {
    return clothes.size() == otherClothes.size() && wearsAllOf(otherClothes, clothes) &&
           wearsAllOf(clothes, otherClothes);
}

void PlayerLook::cleanUpMap(SlotMap& slots) {
    std::erase_if(slots, [](const auto& item) { return item.second < 1; });
}

bool PlayerLook::isClothes(std::string_view slot) {
    return isOneOf(slot, kClothesSlots);
}

bool PlayerLook::isAccesories(std::string_view slot) {
    return isOneOf(slot, kAccessorySlots);
}

bool PlayerLook::shouldUseAtlas(std::string_view slot) {
    return isOneOf(slot, kOtherAtlasSlots) || isClothes(slot);
}

// "dress" becomes "clothes-dress" and "mask-head" becomes "accessories-mask-head". A slot in
// neither list, such as "shoes" or "hair", keeps its bare name.
std::string PlayerLook::getSlotNameByType(std::string_view slot) {
    const char* prefix = isClothes(slot) ? "clothes-" : isAccesories(slot) ? "accessories-" : "";
    return fmt::format("{}{}", prefix, slot);
}

std::string PlayerLook::getImageFileName(int id, std::string_view slot) {
    return fmt::format("{}_{}.webp", id, getSlotNameByType(slot));
}

std::string PlayerLook::getAtlasFileName(std::string_view slot) const {
    // A skin wins over clothes in the same slot. Hair 28002 gives "hair28002.atlas", but a top
    // 10916 gives "clothes10916.atlas", as the slot is left out of the name for clothes.
    if (const int id = getSkinId(slot)) return fmt::format("{}{}.atlas", getSlotNameByType(slot), id);
    if (const int id = getClothesId(slot)) return fmt::format("clothes{}.atlas", id);
    return {};
}

std::string PlayerLook::getFileName(std::string_view slot) const {
    // An atlas slot does not fall back to an image, so an empty one gives an empty name. Shoes
    // 13003 are no atlas slot and give "13003_shoes.webp".
    if (shouldUseAtlas(slot)) return getAtlasFileName(slot);
    if (const int id = getSkinId(slot)) return getImageFileName(id, slot);
    if (const int id = getClothesId(slot)) return getImageFileName(id, slot);
    return {};
}

std::string PlayerLook::getNameForLookType(ChangeLookType type) {
    switch (type) {
        case ChangeLookType::Hairstyle: return "Hairstyle";
        case ChangeLookType::Outfit: return "Outfit";
        case ChangeLookType::Background: return "Background";
    }
    return {};
}

std::string PlayerLook::getAnalyticDateNameForLookType(ChangeLookType type) {
    switch (type) {
        case ChangeLookType::Hairstyle: return "DateHair";
        case ChangeLookType::Outfit: return "DateOutfit";
        case ChangeLookType::Background: return "Background";
    }
    return {};
}

std::string PlayerLook::getAnalyticDatingFeatureNameForLookType(ChangeLookType type, bool forNPC) {
    if (type == ChangeLookType::Hairstyle) return "PcHair";
    if (type == ChangeLookType::Outfit) return forNPC ? "NpcOutfit" : "PcOutfit";
    return {};
}

void PlayerLook::listFields(FieldList& field) {
    // Clothes with ids below 1 are dropped before writing. Reading skips this, as the maps are
    // filled only by the calls below.
    if (!field.isReading()) cleanUp();
    field("skinIds", skins);
    field("clothIds", clothes);
}
