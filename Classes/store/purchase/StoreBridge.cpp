// The purchase manager's side of the Java billing class: what it calls, and what calls it.

#include <fmt/format.h>
#include <jni.h>

#include "Base/server/QRSDataManager.h"
#include "Base/util/JsonHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/jni/JniHelper.h"
#include "platform/bridge/JavaClasses.h"
#include "shell/state/GameState.h"
#include "shell/state/PlayerState.h"
#include "store/products/RevenueFees.h"
#include "store/purchase/InAppPurchaseManager.h"
#include "store/spending/PurchaseUtilities.h"

using namespace engine;

namespace {

// The Java class whose static methods are called here and whose native methods are defined below.
// The JVM links those by name, so package, class and method must match the Java side letter for
// letter, "Querry" included; a name that differs fails when Java first calls it.
constexpr JavaClass kBilling{"org/orvalo/tessarine/purchase/InappPurchaseManager"};
// Serves as an int for the gem balance and, widened to -1.0, as a double for the prices and
// revenues. Zero would not do, since it is also a possible balance.
constexpr int kUnknown = -1;

// Successes and failures both go through here, so purchaseCompleted is the one place that tells
// them apart, by the status. The store may report while the service does not exist; such an
// outcome goes no further on this side.
void deliver(const InAppPurchaseManager::Outcome& outcome) {
    if (InAppPurchaseManager::exists()) InAppPurchaseManager::get().purchaseCompleted(outcome);
}

}  // namespace

// The ids cross to Java as one string per list, parted by spaces: {"a", "b"} becomes "a b". An id
// must therefore contain no space. The answer comes later, through skuDataReceived or
// skuQuerryFailed.
void InAppPurchaseManager::requestProductsData(const std::vector<std::string>& productIds,
                                               const std::vector<std::string>& subscriptionIds) {
    const std::string products = fmt::format("{}", fmt::join(productIds, " "));
    const std::string subscriptions = fmt::format("{}", fmt::join(subscriptionIds, " "));
    // With nothing to ask for, Java is not called, so no answer follows and onProductsDataReceived
    // is not reached by way of this request. One empty list beside a filled one is still sent.
    if (products.empty() && subscriptions.empty()) return;
    kBilling.call("sQuerryInventoryAndSKUs", products, subscriptions, QRSDataManager::getUsername());
}

// Returns no result. The outcome arrives through the native purchaseCompleted or purchaseFailed
// below, and from there reaches the manager's own purchaseCompleted.
void InAppPurchaseManager::purchase(std::string_view productId) {
    kBilling.call("sInitiatePurchase", productId, QRSDataManager::getUsername(), false);
}

void InAppPurchaseManager::reportFirebaseTransaction(double dollars) {
    kAndroidFunctions.call("reportFirebaseTransaction", dollars);
}

// Needs no manager, as the prices are kept by PurchaseUtilities. It is called once for each
// product in the store's answer.
void InAppPurchaseManager::updateOneProductData(const ValueMap& product) {
    PurchaseUtilities::updateProductData(stringForKey(product, "productId"), stringForKey(product, "price"),
                                         doubleForKey(product, "priceInLocalCurrency"),
                                         stringForKey(product, "priceCurrencyCode"));
}

extern "C" {

// The status number is cast unchecked, so the order of the enumerators in Status is part of the
// contract with Java: 0 is Success and 6 is Cancelled. A new one inserted in the middle would
// shift the meaning of those after it. The transaction id is what lets the manager recognise a
// repeated report.
JNIEXPORT void JNICALL Java_org_orvalo_tessarine_purchase_InappPurchaseManager_purchaseCompleted(
    JNIEnv* env, jclass, jint status, jstring productId, jstring, jstring transactionId, jint quantity) {
    deliver({.status = static_cast<InAppPurchaseManager::Status>(status),
             .productId = JniHelper::toString(env, productId),
             .transactionId = JniHelper::toString(env, transactionId),
             .quantity = quantity});
}

// A failure has no transaction, so transactionId stays empty and quantity keeps its default of 1.
JNIEXPORT void JNICALL Java_org_orvalo_tessarine_purchase_InappPurchaseManager_purchaseFailed(JNIEnv* env, jclass,
                                                                                              jint status,
                                                                                              jstring productId,
                                                                                              jstring) {
    deliver({.status = static_cast<InAppPurchaseManager::Status>(status),
             .productId = JniHelper::toString(env, productId)});
}

// Takes the store's prices as a JSON object with a "products" array. If the text does not parse or
// has no such array, the manager is told nothing. An empty array still counts as an answer.
JNIEXPORT void JNICALL Java_org_orvalo_tessarine_purchase_InappPurchaseManager_skuDataReceived(JNIEnv* env, jclass,
                                                                                               jstring json) {
    // Must stay a named local: `products` points into it.
    const std::optional<ValueMap> answer = orvautils::json::toValueMap(JniHelper::toString(env, json));
    const ValueVector* products = answer ? tryGetValueVector(*answer, "products") : nullptr;
    if (!products || !InAppPurchaseManager::exists()) return;
    for (const Value& product : *products) InAppPurchaseManager::updateOneProductData(product.asValueMap());
    // Comes after the loop because the manager handles the kept outcomes once the prices are
    // known, so each price has to be stored by then.
    InAppPurchaseManager::get().onProductsDataReceived(true);
}

JNIEXPORT jint JNICALL Java_org_orvalo_tessarine_purchase_InappPurchaseManager_getPlayerGems(JNIEnv*, jclass) {
    // Java may ask before a game is loaded. PlayerState is touched only when GameState exists;
    // until then the answer is -1.
    return GameState::exists() ? PlayerState::get().getPlayerGems() : kUnknown;
}

JNIEXPORT jdouble JNICALL Java_org_orvalo_tessarine_purchase_InappPurchaseManager_revenueFeesNetFactor(
    JNIEnv* env, jclass, jstring countryCode, jstring feesJson, jboolean subscription) {
    // The fees are parsed anew at each call, so a change in the JSON takes effect at once and
    // nothing needs to be reset here.
    const RevenueFees fees(JniHelper::toString(env, feesJson));
    return fees.getNetFactor(JniHelper::toString(env, countryCode),
                             subscription ? StoreFeeType::Subscription : StoreFeeType::Purchase);
}

// Without the store's prices, the content's own stay on the buttons.

JNIEXPORT void JNICALL Java_org_orvalo_tessarine_purchase_InappPurchaseManager_skuQuerryFailed(JNIEnv*, jclass, jint,
                                                                                               jstring) {}

JNIEXPORT void JNICALL Java_org_orvalo_tessarine_purchase_InappPurchaseManager_purchaseSetupFailed(JNIEnv*, jclass,
                                                                                                   jint, jstring) {}

// The billing class serves other games too. This one sells no subscriptions, and reports its revenue itself.

JNIEXPORT void JNICALL Java_org_orvalo_tessarine_purchase_InappPurchaseManager_subscriptionReceived(JNIEnv*, jclass,
                                                                                                    jint, jstring,
                                                                                                    jstring, jstring) {}

JNIEXPORT jboolean JNICALL Java_org_orvalo_tessarine_purchase_InappPurchaseManager_isSubscription(JNIEnv*, jclass,
                                                                                                  jstring) {
    return false;
}

JNIEXPORT jdouble JNICALL Java_org_orvalo_tessarine_purchase_InappPurchaseManager_productRevenue(JNIEnv*, jclass,
                                                                                                 jstring) {
    return kUnknown;
}

JNIEXPORT jdouble JNICALL Java_org_orvalo_tessarine_purchase_InappPurchaseManager_productRevenueLocal(JNIEnv*, jclass,
                                                                                                      jstring) {
    return kUnknown;
}

JNIEXPORT jdouble JNICALL Java_org_orvalo_tessarine_purchase_InappPurchaseManager_productPriceLocal(JNIEnv*, jclass,
                                                                                                    jstring) {
    return kUnknown;
}

JNIEXPORT jstring JNICALL Java_org_orvalo_tessarine_purchase_InappPurchaseManager_productCurrencyCode(JNIEnv* env,
                                                                                                      jclass, jstring) {
    return JniHelper::newString(env, "");
}

}  // extern "C"
