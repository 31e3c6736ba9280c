/*
 * Keeps what the constructor read from a record and answers the base class's virtual getters from
 * it, so closets can treat hairstyles like any other look item.
 */
#pragma once

#include "avatar/looks/CharacterLookProfile.h"
#include "engine/core/AutoManagedPtr.h"

/// A hairstyle that a closet offers.
class CharacterHairstyleProfile : public CharacterLookProfile {
public:
    explicit CharacterHairstyleProfile(const engine::ValueMap& record);

    void setLocalizedText(const engine::ValueMap& entry) override;
    bool shouldUseDefaultCost() const override { return usesDefaultCost_; }
    std::string getDescription() const override { return description_; }
    PlayerLook* getLook() const override { return look_; }
    OutfitCategory getOutfitCategory() const override { return category_; }

    CharacterGender gender;

private:
    engine::AutoManagedPtr<PlayerLook> look_;
    OutfitCategory category_;
    std::string description_;
    // Settled once from the record's price text, which holds the word "outfitCost" instead of a
    // number.
    bool usesDefaultCost_;
};
