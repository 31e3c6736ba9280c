// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "npcs/premium/PremiumOfferProfile.h"

bool PremiumOfferProfile::isAwardingGems() const {
    return false;
}

void PremiumOfferProfile::onPurchaseCompleted(double, int) const {}

void PremiumOfferProfile::addTotalMoneySpentForResource() const {}
