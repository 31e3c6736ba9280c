#pragma once

#include "Base/content/Profile.h"
#include "engine/core/Value.h"

/// A popup that promotes the web shop's daily free package, to the players whom its requirements name.
class LumiqHubPopupProfile : public Profile {
public:
    explicit LumiqHubPopupProfile(const engine::ValueMap& record);

    engine::ValueMap requirements;
};
