#pragma once

#include <string_view>

#include "avatar/looks/ChangeAvatarType.h"

inline constexpr int kLookBookTabs = 4;

/// What the look book ties to each kind of item.
struct LookBookTab {
    /// Translated.
    std::string_view title;
    /// How much nearer the model stands than on a tab of zoom 1.
    float zoom;
};

inline const LookBookTab& lookBookTab(ChangeAvatarType tab) {
    // By `ChangeAvatarType`.
    static constexpr LookBookTab kTabs[kLookBookTabs] = {
        {"Select Face", 1.0f}, {"Select Hair", 1.6f}, {"Select Outfit", 1.3f}, {"Select Background", 1.0f}};
    return kTabs[static_cast<int>(tab)];
}
