#pragma once

#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/AutoManagedPtr.h"
#include "store/purchase/QuickPurchaseMenuLocation.h"

enum class RewardType;

// Every gem price in the game is paid here:
//
//     buyIfPossible(price, {.onSuccess = [] { MatchController::get().refillDeck(); }});

/// What goes with a price. Any of it may be left out.
struct Payment {
    /// Runs at once, or after the player has bought the missing gems, when the screen that asked may be long gone.
    std::function<void()> onSuccess;
    /// Runs at once whenever the price cannot be paid now, even if it is paid later.
    std::function<void()> onFailure;
    /// Played after paying.
    std::string sound;
    /// Stays in sight above the quick purchase. Its position is in world space.
    engine::AutoManagedPtr<engine::Node> node;
    QuickPurchaseMenuLocation location = QuickPurchaseMenuLocation::Middle;
    /// Whether the Frenzy may offer its discount first, even to a player who could pay.
    bool frenzyCheck = false;
};

/// Pays the whole gems of the price. A player who lacks some is offered gems, and buying them pays after all.
void buyIfPossible(float price, const Payment& payment);

/// The same, unless the player holds a gift of that kind, which then pays instead. What is free uses no gift.
void tryGift(RewardType gift, int price, const Payment& payment);
