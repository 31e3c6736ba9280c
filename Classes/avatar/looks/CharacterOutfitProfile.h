#pragma once

#include "avatar/looks/CharacterLookProfile.h"
#include "engine/core/AutoManagedPtr.h"

/// A set of clothes that a closet offers. Its look has no skins.
class CharacterOutfitProfile : public CharacterLookProfile {
public:
    /// Empty for a number that is no category.
    static std::string getOutfitCategoryName(OutfitCategory category);

    explicit CharacterOutfitProfile(const engine::ValueMap& record);

    void setLocalizedText(const engine::ValueMap& entry) override;
    /// The price of its cost category, when it has one.
    int getPriceGems() const override;
    bool shouldUseDefaultCost() const override { return usesDefaultCost_; }
    std::string getDescription() const override { return description_; }
    PlayerLook* getLook() const override { return look_; }
    OutfitCategory getOutfitCategory() const override { return category_; }

    CharacterGender gender;
    std::string costCategory;
    int bodyType;

private:
    engine::AutoManagedPtr<PlayerLook> look_;
    OutfitCategory category_;
    std::string description_;
    bool usesDefaultCost_;
};
