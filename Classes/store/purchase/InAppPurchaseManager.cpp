/*
 * Settles the outcomes of store purchases and knows the country whose fees and taxes apply.
 * purchaseCompleted is the centre: it credits a paid offer, reports and shows a failure, or saves
 * the outcome in Settings when it cannot be settled yet. Once the product data has arrived,
 * processPendingTransactions sends the saved outcomes through purchaseCompleted again. Screens
 * learn of the result by notification, after the player's state has changed.
 */
#include "store/purchase/InAppPurchaseManager.h"

#include <algorithm>
#include <limits>

#include "Base/alerts/NativeAlertHandler.h"
#include "Base/content/GameProfile.h"
#include "Base/server/QRSManager.h"
#include "Base/server/QRSNotifications.h"
#include "Base/server/QRSTime.h"
#include "Base/server/connection/QRSConnectionManager.h"
#include "Base/server/requests/QRSPlayer.h"
#include "Base/util/JsonHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "platform/ads/AdSegmentationController.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/bridge/DeviceLocale.h"
#include "platform/bridge/IosFunctions.h"
#include "platform/sound/WwiseWrapper.h"
#include "settings/purchases/UserPurchaseState.h"
#include "shell/app/GameApp.h"
#include "shell/state/PlayerState.h"
#include "shell/state/SaveGameController.h"
#include "store/offers/OffersController.h"
#include "store/products/BaseOfferProfile.h"
#include "store/products/BasicGemsOfferProfile.h"
#include "store/products/InAppProductProfile.h"
#include "store/products/InAppSegmentationController.h"

using namespace engine;

namespace {

constexpr std::string_view kPendingPurchases = "pendingPurchases";

constexpr std::string_view kStoreProblem = "There is a problem with the Google Play store. Please try again later.";

/// A status without a title shows no alert.
struct StatusText {
    // Goes to analytics through getStatusString; the player does not see it.
    std::string_view name;
    // The title and message are English texts that showAlert translates when it shows them.
    std::string_view alertTitle;
    std::string_view alertMessage;
};

// Indexed by the value of Status, so the rows have to keep the enum's order, and a new status
// needs its row at the matching place.
constexpr StatusText kStatusTexts[] = {
    {"Success"},
    {"Fail", "Error", kStoreProblem},
    {"UnknownProduct", "Error", kStoreProblem},
    {"VerificationConnectFailed", "Server problem",
     "There was a server problem during this In-App purchase. It will be completed next time you launch game."},
    {"VerificationFailed", "IAP Error",
     "There was a problem during this In-App purchase. Receipt verification failed."},
    {"FailedOnce", "Server problem",
     "There was a problem during this In-App purchase. It will be completed next time you launch game."},
    {"Cancelled"},
    {"CannotMakePayment", "Error",
     "You can't make payments due to your parental control restrictions. Please disable parental control under "
     "settings to proceed with the purchase."},
    {"BillingClientUnready"},
    {"FailedGettingSKUDetails"},
    {"BillingServiceTimeout"},
    {"BillingFeatureNotSupported"},
    {"BillingServiceDisconnected"},
    {"BillingServiceUnavailable"},
    {"BillingUnavailable"},
    {"BillingItemNotOwned"},
    {"BillingNetworkError"},
};

StatusText textOf(InAppPurchaseManager::Status status) {
    // Statuses also come back from saved purchases as plain integers. A negative one turns into a
    // huge index here, so the one comparison catches both ends, and the empty text shows no alert.
    const auto index = static_cast<std::size_t>(status);
    return index < std::size(kStatusTexts) ? kStatusTexts[index] : StatusText();
}

}  // namespace

InAppPurchaseManager::InAppPurchaseManager() {
    addObserver(kNotificationQRSCountryCodeReceived, &InAppPurchaseManager::onGeoLocationCodeReceived);
}

// Prices

void InAppPurchaseManager::requestProductData() {
    std::vector<std::string> ids;
    for (const auto* product : GameProfile::get().getProfiles(tables::kInAppProducts))
        ids.push_back(product->productId);
    requestProductsData(ids, {});
}

void InAppPurchaseManager::onProductsDataReceived(bool received) {
    // Set before the notification, because processPendingTransactions reads it when the
    // notification wakes it. After a failed request it finds false and goes on waiting.
    productsDataReceived_ = received;
    postNotification(kNotificationProductsReceived, received);
}

// Outcomes

bool InAppPurchaseManager::purchaseCompleted(const Outcome& outcome) {
    // An offer is looked up only for a paid outcome in a started game, so a non-null offer below
    // means that the purchase can be credited now.
    const bool ready = GameApp::get().gameStarted;
    const bool paid = outcome.status == Status::Success;
    const BaseOfferProfile* offer =
        ready && paid ? InAppSegmentationController::get().getOfferedProfileWithProductId(outcome.productId) : nullptr;

    if (offer) {
        const std::string& id = outcome.transactionId;
        // A transaction reported again counts as settled and returns true, with no second credit
        // and no notification. An empty id cannot tell two purchases apart, so it skips this test
        // and is credited.
        if (!id.empty() && !creditedTransactionIds_.insert(id).second) return true;
        credit(*offer, outcome);
    } else if (ready && !paid) {
        // Cancelling is the player's choice and does not count as a failure in analytics. Its row
        // in the table has no title, so showAlert stays silent too.
        if (outcome.status != Status::Cancelled) reportFailure(outcome);
        showAlert(outcome.status);
    } else {
        // Reached by any outcome before the game has started, and by a paid product for which no
        // offer is found. Both are tried again by processLocalPendingTransactions.
        addPendingPurchase(outcome);
    }

    // Comes after the credit, so callbacks of the selling screen already see the new gems. It is
    // posted for a saved outcome as well, which lets a waiting screen lift its block.
    postNotification(kNotificationPurchaseComplete,
                     ValueMap{{"productId", outcome.productId},
                              {"status", outcome.status},
                              {"verificationsInProgressCount", outcome.verificationsInProgress}});
    // False only for a paid purchase that was saved and not credited. A failure gives true even
    // when it was saved because the game had not started.
    return offer || !paid;
}

namespace {

/// The counter stops at its end, and what a package would take past it is lost: the log says so, as it does of a
/// web-shop package.
void reportGemsPastTheCounter(const BaseOfferProfile& offer, const InAppPurchaseManager::Outcome& outcome) {
    // Offers of other kinds have no gem gain to check.
    const auto* package = dynamic_cast<const BasicGemsOfferProfile*>(&offer);
    if (!package) return;
    constexpr long long kMostGems = std::numeric_limits<int>::max();
    const long long before = PlayerState::get().getPlayerGems();
    const long long gain = static_cast<long long>(std::max(outcome.quantity, 0)) * package->gain;
    // Worked in long long so that the sum cannot overflow. A player with 2,147,483,000 gems who
    // buys 1,000 would reach 2,147,484,000, so 353 are logged as lost.
    if (before + gain <= kMostGems) return;
    logError(
        "The store purchase {} bought {} of {} gems, more than the gem counter holds on top of the player's {}. It is "
        "credited up to the counter's end, {}: {} gems are lost",
        outcome.transactionId, package->getProductId(), gain, before, kMostGems, before + gain - kMostGems);
}

}  // namespace

void InAppPurchaseManager::credit(const BaseOfferProfile& offer, const Outcome& outcome) {
    // Taken first, since the offer's end closes the screen that sold it.
    const std::string_view placement = getPlacement();
    // One server time serves all the records below, so they agree on when the purchase happened.
    const double now = QRSTime::currentTimeServer();

    // Has to run before the award, since it reads the gems the player holds without this purchase.
    reportGemsPastTheCounter(offer, outcome);
    offer.onPurchaseCompleted(now, outcome.quantity);
    UserPurchaseState::get().onPurchaseCompleted(offer, now);
    OffersController::get().onPurchaseCompleted(offer.getProductId(), now);

    reportFirebaseTransaction(offer.getPriceInDollars());
    QRSPlayer::get().inAppProductPurchased(now, outcome.transactionId, /*originalTransaction=*/true,
                                           *offer.inAppProduct, placement);
    // When several purchases are being verified, the sound waits for an outcome that leaves none
    // in progress.
    if (outcome.verificationsInProgress == 0) WwiseWrapper::get().playUISoundEffect("uisfx_inapp");

    // Segments are chosen again only after the purchase is recorded, so requirements that look at
    // purchases can count this one. The save comes last to take in all the changes above.
    InAppSegmentationController::get().updateUserSegment();
    AdSegmentationController::get().forceUserSegmentReset();
    SaveGameController::get().save();
}

void InAppPurchaseManager::reportFailure(const Outcome& outcome) {
    const InAppProductProfile* product = GameProfile::get().getInAppProductWithProductId(outcome.productId);
    const double now = QRSTime::currentTimeServer();
    // The offers are asked what this failure cost, and the answer goes into the same analytics
    // event.
    const PurchaseFailedAnalyticsData missed = OffersController::get().getPurchaseFailedAnalyticsData(product, now);
    AnalyticsController::purchaseFailed(getStatusString(outcome.status), outcome.productId, outcome.transactionId,
                                        product, getPlacement(), IosFunctions::getStoreVersion(), now, missed.amount,
                                        missed.offerName, missed.npcId);
    // The store did not know the product, so the product data is requested again for later
    // attempts.
    if (outcome.status == Status::UnknownProduct) requestProductData();
}

std::string_view InAppPurchaseManager::getStatusString(Status status) {
    return textOf(status).name;
}

void InAppPurchaseManager::showAlert(Status status) {
    const StatusText text = textOf(status);
    if (text.alertTitle.empty()) return;
    constexpr auto translated = LocalizedText::createAndTranslate;
    NativeAlertHandler::get().show({translated(text.alertTitle), translated(text.alertMessage), translated("OK")});
}

// Several flags can be set at once, and the first in this order wins: with both a dating show
// popup and the quick purchase menu open, the result is "Show". With none set it is "Shop".
std::string_view InAppPurchaseManager::getPlacement() const {
    if (aiInteractionsOfferPopupShown) return "AI QP";
    if (datingShowOfferPopupShown) return "Show";
    if (customDateOfferPopupShown) return "CustomDate";
    if (seasonalOfferPopupShown) return "Popup";
    return quickPurchaseMenuShown ? "QuickPurchase" : "Shop";
}

// Outcomes that had to wait

ValueVector InAppPurchaseManager::getPendingPurchases() {
    // Saved text that does not parse counts as an empty list.
    return orvautils::json::toValueVector(Settings::get().getString(kPendingPurchases)).value_or(ValueVector());
}

void InAppPurchaseManager::setPendingPurchases(const ValueVector& purchases) {
    Settings::get().setString(kPendingPurchases, orvautils::json::fromValueVector(purchases));
    // The player has paid, and the store will not say so again.
    Settings::get().flush();
}

void InAppPurchaseManager::clearPendingPurchases() {
    Settings::get().remove(kPendingPurchases);
}

void InAppPurchaseManager::addPendingPurchase(const Outcome& outcome) {
    ValueVector purchases = getPendingPurchases();
    // Added to the outcomes already waiting, so none of them is overwritten. The number of
    // verifications in progress is left out, as it describes only the moment of the report.
    purchases.push_back(ValueMap{{"status", outcome.status},
                                 {"productId", outcome.productId},
                                 {"transactionId", outcome.transactionId},
                                 {"quantity", outcome.quantity}});
    setPendingPurchases(purchases);
}

void InAppPurchaseManager::processPendingTransactions() {
    // This method is also the observer it registers below. Removing it first keeps repeated calls
    // from registering it twice, and keeps later product notifications from running it again once
    // the purchases are processed.
    removeObserver(kNotificationProductsReceived);
    if (productsDataReceived_) return processLocalPendingTransactions();
    addObserver(kNotificationProductsReceived, &InAppPurchaseManager::processPendingTransactions);
}

void InAppPurchaseManager::processLocalPendingTransactions() {
    const ValueVector purchases = getPendingPurchases();
    // Cleared before the loop, because purchaseCompleted may save an outcome again and clearing
    // afterwards would erase it. Of two saved purchases of which one still has no offer, that one
    // alone is left in the list for next time.
    clearPendingPurchases();
    for (const Value& entry : purchases) {
        const ValueMap& kept = entry.asValueMap();
        purchaseCompleted({.status = static_cast<Status>(intForKey(kept, "status")),
                           .productId = stringForKey(kept, "productId"),
                           .transactionId = stringForKey(kept, "transactionId"),
                           .quantity = intForKey(kept, "quantity")});
    }
}

// The player's country

std::string InAppPurchaseManager::getCountryCode() const {
    // The store's country goes before the one from geolocation, and the device's setting is the
    // last resort. With "KR" from the store and "US" from geolocation, fees and taxes are those of
    // "KR".
    if (countryCodeStore_) return *countryCodeStore_;
    return geoLocationCode ? *geoLocationCode : getDeviceCountryCode();
}

void InAppPurchaseManager::setCountryCodeStore(std::string_view code) {
    countryCodeStore_ = code;
    QRSManager::get().getConnectionManager().updateCountryCodeStoreIfChanged(code);
}

void InAppPurchaseManager::onGeoLocationCodeReceived(const std::string& code) {
    // Only the first code received is taken; later notifications no longer change the country.
    removeObserver(kNotificationQRSCountryCodeReceived);
    geoLocationCode = code;
}
