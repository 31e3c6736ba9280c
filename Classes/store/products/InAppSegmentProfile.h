#pragma once

#include "Base/content/Profile.h"

/// The gem packages that one segment of players is offered.
class InAppSegmentProfile : public Profile {
public:
    explicit InAppSegmentProfile(const engine::ValueMap& record) : Profile(record) {}
};
