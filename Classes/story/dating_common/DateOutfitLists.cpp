/*
 * Reads the outfit ids offered to a date's NPC, picks the list that fits the NPC, and gathers the
 * content packs that the closets need. The gathering goes through forNPC as well, so it covers the
 * same list that the closet would offer and not those of other body types.
 */
#include "story/dating_common/DateOutfitLists.h"

#include <string>

#include "Base/content/GameProfile.h"
#include "Base/values/ValueAccessors.h"
#include "avatar/looks/CharacterGender.h"
#include "avatar/looks/CharacterHairstyleProfile.h"
#include "avatar/looks/CharacterOutfitProfile.h"
#include "avatar/looks/CharacterProfile.h"
#include "avatar/looks/PlayerLook.h"

DateOutfitLists DateOutfitLists::parse(const engine::ValueMap& npcOutfits) {
    DateOutfitLists lists;
    lists.female = getIntVectorFromValueVector(valueVectorForKey(npcOutfits, "female"));
    const engine::ValueMap& male = valueMapForKey(npcOutfits, "male");
    for (int bodyType = 0; bodyType < kBodyTypes; ++bodyType) {
        // The keys are the strings "0", "1" and "2", matching the array's indexes.
        lists.male[bodyType] = getIntVectorFromValueVector(valueVectorForKey(male, std::to_string(bodyType)));
    }
    return lists;
}

const std::vector<int>& DateOutfitLists::forMaleBodyType(int bodyType) const {
    // For example, 2 gives male[2], while 3 or -1 gives male[0].
    return male[bodyType >= 0 && bodyType < kBodyTypes ? bodyType : 0];
}

const std::vector<int>& DateOutfitLists::forNPC(const CharacterProfile& npc) const {
    return npc.getGender() == CharacterGender::Male ? forMaleBodyType(npc.getBodyType()) : female;
}

void DateWardrobe::addDLCIds(std::set<int>& ids) const {
    const GameProfile& content = GameProfile::get();
    // Ids are added to what the caller's set already holds, and packs shared by several items are
    // kept once. Ids without a record are skipped below.
    if (const PlayerLook* own = npc.getLook()) own->addDLCIds(ids);
    for (const int id : npcOutfits.forNPC(npc)) {
        if (const auto* outfit = content.getProfile(id, tables::kCharacterOutfits)) outfit->addDLCIds(ids);
    }
    for (const int id : playerOutfits) {
        if (const auto* outfit = content.getProfile(id, tables::kCharacterOutfits)) outfit->addDLCIds(ids);
    }
    for (const int id : playerHairstyles) {
        if (const auto* hairstyle = content.getProfile(id, tables::kCharacterHairstyles)) hairstyle->addDLCIds(ids);
    }
}
