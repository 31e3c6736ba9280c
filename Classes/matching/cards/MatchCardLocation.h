#pragma once

#include <string_view>

/// Where a card is shown. The number is sent with a like.
enum class MatchCardLocation { Swiping = 0, Trending = 1, Discount = 2, AICharacters = 3 };

constexpr std::string_view getMatchCardAnalyticsPlacement(MatchCardLocation location) {
    switch (location) {
        case MatchCardLocation::Swiping: return "Swiping";
        case MatchCardLocation::Trending: return "Trending";
        case MatchCardLocation::Discount: return "Discount";
        default: return "AI";
    }
}
