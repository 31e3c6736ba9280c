/*
 * Builds a level from a parameter map, reading each field under the key of its own name.
 */
#include "platform/creatives/MarketingCreativeLevel.h"

#include "Base/values/ValueAccessors.h"

MarketingCreativeLevel MarketingCreativeLevel::fromParameters(const engine::ValueMap& level) {
    // Designated initializers must follow the order in which the struct declares its fields, so a
    // new field goes in at its declared place.
    return {.creativeFileName = stringForKey(level, "creativeFileName"),
            .creativeId = intForKey(level, "creativeId"),
            .gemsReward = intForKey(level, "gemsReward"),
            .minConversationsRead = intForKey(level, "minConversationsRead"),
            .popupDescription = stringForKey(level, "popupDescription"),
            .popupIconFileName = stringForKey(level, "popupIconFileName"),
            .popupTitle = stringForKey(level, "popupTitle")};
}
