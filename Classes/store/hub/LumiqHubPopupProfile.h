#pragma once

#include "Base/content/Profile.h"

/// A popup that promotes the web shop.
class LumiqHubPopupProfile : public Profile {
public:
    explicit LumiqHubPopupProfile(const engine::ValueMap& record) : Profile(record) {}
};
