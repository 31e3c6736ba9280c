#include "store/products/BasicGemsOfferProfile.h"

#include "Base/content/GameProfile.h"
#include "settings/purchases/UserPurchaseState.h"
#include "shell/state/PlayerState.h"

const BasicGemsOfferProfile* BasicGemsOfferProfile::find(int id) {
    return GameProfile::get().getProfile(id, tables::kBasicGemsOffers);
}

void BasicGemsOfferProfile::onPurchaseCompleted(double, int quantity) const {
    PlayerState::get().awardPlayerGems(quantity * gain);
}

void BasicGemsOfferProfile::addTotalMoneySpentForResource() const {
    UserPurchaseState::get().totalMoneySpentGems += static_cast<float>(getPriceInDollars());
}
