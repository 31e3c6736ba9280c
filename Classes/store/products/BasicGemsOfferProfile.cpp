/*
 * Looks up gem packages in the game's profile tables and books a purchase on the player's side,
 * with gems going to PlayerState and dollars to UserPurchaseState.
 */
#include "store/products/BasicGemsOfferProfile.h"

#include <algorithm>
#include <limits>

#include "Base/content/GameProfile.h"
#include "settings/purchases/UserPurchaseState.h"
#include "shell/state/PlayerState.h"

const BasicGemsOfferProfile* BasicGemsOfferProfile::find(int id) {
    return GameProfile::get().getProfile(id, tables::kBasicGemsOffers);
}

const BasicGemsOfferProfile* BasicGemsOfferProfile::findSelling(int id, std::string_view productId) {
    const BasicGemsOfferProfile* package = find(id);
    return package && package->getProductId() == productId ? package : nullptr;
}

// A negative quantity counts as zero. The product is taken in long long before the cap, so 3
// packages of 1,000,000,000 gems end at 2,147,483,647 instead of overflowing.
void BasicGemsOfferProfile::onPurchaseCompleted(double, int quantity) const {
    // Of several at once, the counter's end is what the player can hold.
    PlayerState::get().awardPlayerGems(static_cast<int>(
        std::min<long long>(static_cast<long long>(std::max(quantity, 0)) * gain, std::numeric_limits<int>::max())));
}

void BasicGemsOfferProfile::addTotalMoneySpentForResource() const {
    UserPurchaseState::get().totalMoneySpentGems += static_cast<float>(getPriceInDollars());
}
