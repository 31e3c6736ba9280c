#pragma once

#include "Base/content/LocalizedProfile.h"
#include "Base/values/ValueAccessors.h"

/// One date that the custom-date event offers.
class CustomDateProfile : public LocalizedProfile {
public:
    explicit CustomDateProfile(const engine::ValueMap& record)
        : LocalizedProfile(record), conversationId(intForKey(record, "conversationId")) {}

    int conversationId;
};
