#pragma once

#include "Base/content/Profile.h"

/// One announcement: its art, its link and whom it is for.
class GenericLivePopupProfile : public Profile {
public:
    explicit GenericLivePopupProfile(const engine::ValueMap& record) : Profile(record) {}
};
