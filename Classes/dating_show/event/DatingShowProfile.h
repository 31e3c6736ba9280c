#pragma once

#include "Base/content/LocalizedProfile.h"

/// One season of the dating show.
class DatingShowProfile : public LocalizedProfile {
public:
    explicit DatingShowProfile(const engine::ValueMap& record) : LocalizedProfile(record) {}
};
