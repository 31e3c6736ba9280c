#pragma once

/// One choice that a closet offers.
struct LookIdWithReward {
    /// Stands for what the character wears already.
    static constexpr int kCurrentLook = 0;

    int lookId = kCurrentLook;
    /// The love points that choosing it earns.
    int reward = 0;

    bool operator==(const LookIdWithReward&) const = default;
};
