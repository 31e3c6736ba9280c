#pragma once

#include "avatar/looks/CharacterLookProfile.h"
#include "engine/core/AutoManagedPtr.h"

/// A body and head that the player can choose for the avatar.
class CharacterSkinProfile : public CharacterLookProfile {
public:
    explicit CharacterSkinProfile(const engine::ValueMap& record);

    PlayerLook* getLook() const override { return look_; }

private:
    engine::AutoManagedPtr<PlayerLook> look_;
};
