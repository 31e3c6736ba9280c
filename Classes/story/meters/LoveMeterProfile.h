#pragma once

#include "Base/content/LocalizedProfile.h"

/// The intimacy levels that a relationship passes through.
class LoveMeterProfile : public LocalizedProfile {
public:
    explicit LoveMeterProfile(const engine::ValueMap& record) : LocalizedProfile(record) {}
};
