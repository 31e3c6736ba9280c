#pragma once

#include <optional>

#include "engine/Forward.h"

class BaseOfferController;
enum class QuickPurchaseMenuLocation;

/// Runs the Frenzy: an event during which gem prices are cut.
class FrenzyOfferController {
public:
    static FrenzyOfferController& get();

    /// What a gem price is multiplied by: 1 unless a discount applies, to that NPC if one is given.
    static float getDiscountPercentModifier(std::optional<int> npcId = std::nullopt);
    static bool shouldShowDiscountedUI(std::optional<int> npcId = std::nullopt);

    bool isEventActive() const;
    bool doesDiscountActivateWithFrenzyPackage() const;

    static BaseOfferController* create();
    bool shouldShowFirstTimeQuickPurchase() const;
    void showFrenzyQuickPurchase(QuickPurchaseMenuLocation location);
    bool shouldShowFrenzyOfferBanner() const;
    engine::Node* createFrenzyOfferBanner() const;
};
