#pragma once

#include <set>
#include <string>

#include "Base/content/ItemProfile.h"
#include "avatar/looks/CharacterGender.h"
#include "avatar/looks/OutfitCategory.h"

class PlayerLook;

/// Something that a closet offers or a character wears: a skin, a hairstyle, an outfit, a background or a whole look.
class CharacterLookProfile : public ItemProfile {
public:
    explicit CharacterLookProfile(const engine::ValueMap& record);

    /// Whether the closets charge the parameter "outfitCost" in place of the item's own price.
    virtual bool shouldUseDefaultCost() const { return false; }
    virtual std::string getDescription() const { return {}; }
    /// The slots that the item fills; null for a background. It is the record's own, so copy it before changing it.
    virtual PlayerLook* getLook() const { return nullptr; }
    virtual OutfitCategory getOutfitCategory() const { return OutfitCategory::Basic; }

    bool hasPurchaseSpecialEffects() const;
    void addDLCIds(std::set<int>& ids) const;

    /// The feature that the item comes from, whose logo it wears in the look book.
    std::string featureTag;

protected:
    // What hairstyles and outfits read alike.
    static CharacterGender readWearerGender(const engine::ValueMap& record);
    static bool readsDefaultCost(const engine::ValueMap& record);
};
