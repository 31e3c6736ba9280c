#pragma once

#include "avatar/looks/CharacterLookProfile.h"
#include "engine/core/AutoManagedPtr.h"

/// A story character's whole appearance: skins, clothes, gender and body type.
class CharacterFullLookProfile : public CharacterLookProfile {
public:
    explicit CharacterFullLookProfile(const engine::ValueMap& record);

    PlayerLook* getLook() const override { return look_; }

    CharacterGender gender;
    int bodyType;

private:
    engine::AutoManagedPtr<PlayerLook> look_;
};
