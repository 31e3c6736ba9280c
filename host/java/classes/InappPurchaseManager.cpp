/*
 * Plays the store for the game: it answers price queries and purchase requests and reports how
 * each purchase ends. A request opens the sheet, goes straight to `finish` when `status` is set,
 * or waits for a call from outside when `silent` is. Every outcome is reported by `finish`.
 * Products are looked up in the content on each request, and nothing is cached.
 */
#include "host/java/classes/InappPurchaseManager.h"

#include <sstream>

#include <fmt/core.h>

#include "Base/util/JsonHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/FileUtils.h"
#include "host/java/Dialogs.h"
#include "host/java/StorePrice.h"
#include "host/java/Uuid.h"

using namespace engine;

namespace host::java {

namespace {

const StandInClass::Registration<InappPurchaseManager> registration;

/// A real store is told its products by the developer. This one reads them from the content, at a euro to the dollar.
ValueMap lookUp(const std::string& productId) {
    // A table that cannot be read counts as empty, and an id that is not found gives an empty
    // product rather than an error.
    const std::string table = FileUtils::get().getContents("inAppProducts.json").value_or("");
    for (const Value& product : orvautils::json::toValueVector(table).value_or(ValueVector())) {
        if (stringForKey(product.asValueMap(), "productId") == productId) return product.asValueMap();
    }
    return {};
}

double priceOf(const ValueMap& product) {
    return doubleForKey(product, "priceInDollars");
}

/// In the phone's language, as a real store writes it.
std::string priceTextOf(const ValueMap& product, std::string_view language) {
    return storePrice(priceOf(product), language);
}

}  // namespace

std::string InappPurchaseManager::listedName(const std::string& name) const {
    // "35 gems" is listed as its number and its words: "{} gems".
    const std::size_t space = name.find(' ');
    // True when only digits stand before the first space. In "35 gems" both the space and the
    // first character that is no digit are at 2; in "Starter pack" they are at 7 and 0.
    const bool counts = space > 0 && space != std::string::npos && name.find_first_not_of("0123456789") == space;
    // Braces in the name would be taken for placeholders of the pattern, so such a name is
    // translated whole.
    if (counts && name.find_first_of("{}") == std::string::npos) {
        return java_.words("{} " + name.substr(space + 1), name.substr(0, space));
    }
    return java_.words(name);
}

InappPurchaseManager::InappPurchaseManager(JavaSide& java)
    : StandInClass(java, "org/orvalo/tessarine/purchase/InappPurchaseManager") {
    method("sQuerryInventoryAndSKUs", [this](Text productIds, Text, Text) { sendPrices(productIds); });
    method("sInitiatePurchase", [this](Text productId, Text, bool) {
        // Tested before `status`, so `silent` wins when both are set.
        if (silent) return;
        // The cast drops the returned id, since both branches must be void here.
        status ? void(finish(productId, *status)) : showSheet(productId);
    });
}

void InappPurchaseManager::sendPrices(const std::string& productIds) {
    ValueVector products;
    std::istringstream ids(productIds);
    // Any run of white space separates two ids. An id that is not in the table still gets its
    // entry, priced from an empty product.
    for (std::string id; ids >> id;) {
        const ValueMap product = lookUp(id);
        products.push_back(ValueMap{{"productId", id},
                                    {"price", priceTextOf(product, java_.language)},
                                    {"priceInLocalCurrency", priceOf(product)},
                                    {"priceCurrencyCode", "EUR"}});
    }
    report("skuDataReceived", orvautils::json::fromValueMap({{"products", std::move(products)}}));
}

void InappPurchaseManager::showSheet(const std::string& productId) {
    const ValueMap product = lookUp(productId);
    // The buttons copy the product id, because they are clicked after this call and its reference
    // are gone.
    java_.dialogs().show({.kind = "purchase",
                          .title = java_.words("{} for {}", listedName(stringForKey(product, "productName")),
                                               priceTextOf(product, java_.language)),
                          .message = java_.words("This is a pretend store: no money is taken."),
                          .buttons = {{java_.words("Cancel"), [=, this] { finish(productId, kCancelled); }},
                                      {java_.words("Pay"), [=, this] { finish(productId); }}}});
}

std::string InappPurchaseManager::finish(const std::string& productId, int outcome, std::string transactionId) {
    // Any outcome but 0 is a failure: `kCancelled` reports `purchaseFailed` with 6 and returns an
    // empty id.
    if (outcome != kPaid) {
        report("purchaseFailed", outcome, productId, std::string("The purchase did not go through"));
        return {};
    }
    // An id that the caller passes is kept, so the same transaction can be reported more than
    // once.
    if (transactionId.empty()) transactionId = "order-" + randomUuid();
    report("purchaseCompleted", outcome, productId, std::string("receipt"), transactionId, /*quantity=*/1);
    return transactionId;
}

}  // namespace host::java
