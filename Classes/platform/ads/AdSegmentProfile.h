#pragma once

#include "Base/content/Profile.h"

/// The ad settings of one segment of players.
class AdSegmentProfile : public Profile {
public:
    explicit AdSegmentProfile(const engine::ValueMap& record) : Profile(record) {}
};
