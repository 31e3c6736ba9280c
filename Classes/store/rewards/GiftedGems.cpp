/*
 * Checks a gift against the gem counter's range and a possible negative balance, and words the
 * reason for a refusal.
 */
#include "store/rewards/GiftedGems.h"

#include <limits>

#include <fmt/core.h>

std::optional<std::string> whyGiftedGemsAreRefused(long long gems, long long balance) {
    if (gems <= 0) return "which is no gift";
    // Subtracting in long long leaves a balance of -10 room for 2147483657 gems.
    if (gems > std::numeric_limits<int>::max() - balance)
        return "more than the gem counter holds on top of the player's";
    // Reached with a positive gift: 50 gems on -80 leave -30 and are refused, while on -50 they
    // reach 0 and pass.
    if (balance + gems < 0) return fmt::format("which leave the player's balance of {} below zero", balance);
    return std::nullopt;
}
