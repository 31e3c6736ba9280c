#pragma once

#include <array>
#include <set>
#include <vector>

#include "engine/core/Value.h"

class CharacterProfile;

/// The outfits that a timed date's closet offers its NPC: one list for women, and one for men of each body type.
///
/// A dating feature reads them from its record's "NPCOutfits" ({"female": [...], "male": {"0": [...], ...}}) and asks
/// `forNPC` for the list to offer. It fetches `addDLCIds` before the date opens.
struct DateOutfitLists {
    static constexpr int kBodyTypes = 3;

    static DateOutfitLists parse(const engine::ValueMap& npcOutfits);

    /// A body type outside 0 to 2 has none of its own, and gets that of body type 0.
    const std::vector<int>& forMaleBodyType(int bodyType) const;
    /// Chosen by the NPC's gender and, for a man, body type.
    const std::vector<int>& forNPC(const CharacterProfile& npc) const;

    std::vector<int> female;
    std::array<std::vector<int>, kBodyTypes> male;
};

/// What a date's closets can put on the NPC and the player, and the NPC's own look: the content packs to fetch.
struct DateWardrobe {
    const CharacterProfile& npc;
    const DateOutfitLists& npcOutfits;
    const std::vector<int>& playerOutfits;
    const std::vector<int>& playerHairstyles;

    void addDLCIds(std::set<int>& ids) const;
};
