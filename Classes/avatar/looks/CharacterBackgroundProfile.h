#pragma once

#include "avatar/looks/CharacterLookProfile.h"

/// A picture behind the avatar in the player's profile photo.
class CharacterBackgroundProfile : public CharacterLookProfile {
public:
    explicit CharacterBackgroundProfile(const engine::ValueMap& record);

    void setLocalizedText(const engine::ValueMap& entry) override;
    std::string getDescription() const override { return description_; }

    std::string imageName;

private:
    std::string description_;
};
