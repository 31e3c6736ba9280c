#include "store/products/BasicGemsOfferProfile.h"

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

void BasicGemsOfferProfile::onPurchaseCompleted(double, int quantity) const {
    PlayerState::get().awardPlayerGems(quantity * gain);
}

void BasicGemsOfferProfile::addTotalMoneySpentForResource() const {
    UserPurchaseState::get().totalMoneySpentGems += static_cast<float>(getPriceInDollars());
}
