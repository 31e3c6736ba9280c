#pragma once

#include "engine/Forward.h"

/// Offers a starter pack to a player who has never paid.
class FirstPurchaseOfferController {
public:
    static FirstPurchaseOfferController& get();

    /// The offer's button for the HUD header, or null when it has none now.
    engine::Node* createHUDActionButton();
};
