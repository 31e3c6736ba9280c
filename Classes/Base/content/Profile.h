#pragma once

#include "engine/core/Value.h"

/// One record of a content table. GameProfile owns it, and it stays where it is until its table is unloaded. No key
/// of a record is required: a missing one gives the field its default.
class Profile {
public:
    explicit Profile(const engine::ValueMap& record);
    virtual ~Profile() = default;

    int profileId;
    int variantId;  ///< Picks one of several versions of the record's assets.
};
