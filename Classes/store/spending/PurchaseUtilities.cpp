#include "store/spending/PurchaseUtilities.h"

#include "Base/content/GameProfile.h"
#include "store/products/InAppProductProfile.h"

void PurchaseUtilities::updateProductData(std::string_view productId, std::string priceText, double localPrice,
                                          std::string currencyCode) {
    if (productId.empty() || priceText.empty()) return;
    if (InAppProductProfile* product = GameProfile::get().getInAppProductWithProductId(productId)) {
        product->setLocalCurrencyAndPrice(std::move(priceText), localPrice, std::move(currencyCode));
    }
}
