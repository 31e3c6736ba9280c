#pragma once

#include <string>

#include "engine/core/Value.h"

/// One playable ad of the parameters "inGameMarketingCreatives", in the order in which they are offered.
struct MarketingCreativeLevel {
    /// Missing keys give empty texts and 0.
    static MarketingCreativeLevel fromParameters(const engine::ValueMap& level);

    /// Found through the search paths, among the downloads.
    std::string creativeFileName;
    /// Its download, and its id in analytics.
    int creativeId = 0;
    /// Granted on accepting; nothing when 0 or less.
    int gemsReward = 0;
    /// Chapters read before it is offered.
    int minConversationsRead = 0;
    /// English keys.
    std::string popupDescription;
    std::string popupIconFileName;
    std::string popupTitle;
};
