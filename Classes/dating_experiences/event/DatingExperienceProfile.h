/*
 * Wraps one content record as a profile, leaving all parsing to LocalizedProfile.
 */
#pragma once

#include "Base/content/LocalizedProfile.h"

/// One dating experience.
class DatingExperienceProfile : public LocalizedProfile {
public:
    explicit DatingExperienceProfile(const engine::ValueMap& record) : LocalizedProfile(record) {}
};
