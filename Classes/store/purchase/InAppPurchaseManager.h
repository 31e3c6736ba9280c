#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Base/events/ObserverEventHandler.h"
#include "engine/core/Service.h"
#include "engine/core/Value.h"

class BaseOfferProfile;

/// Carries a bool.
inline constexpr std::string_view kNotificationProductsReceived = "inAppPurchaseManagerProductsReceived";
/// Carries a ValueMap with "productId", "status" and "verificationsInProgressCount".
inline constexpr std::string_view kNotificationPurchaseComplete = "inAppPurchaseManagerPurchaseComplete";

/// Buys products from the platform's store, and credits each purchase exactly once.
///
/// The store may report an outcome at any time, also twice. One that cannot be handled yet, as during loading, is kept
/// on the device and tried again at each start of the game. Screens buy through InAppMenuHandler.
class InAppPurchaseManager : public engine::Service<InAppPurchaseManager>, public ObserverEventHandler {
public:
    /// The numbers are the Java side's.
    enum class Status {
        Success,
        Fail,
        UnknownProduct,
        VerificationConnectFailed,
        VerificationFailed,
        FailedOnce,
        Cancelled,
        CannotMakePayment,
        BillingClientUnready,
        FailedGettingSKUDetails,
        BillingServiceTimeout,
        BillingFeatureNotSupported,
        BillingServiceDisconnected,
        BillingServiceUnavailable,
        BillingUnavailable,
        BillingItemNotOwned,
        BillingNetworkError,
    };

    struct Outcome {
        Status status = Status::Success;
        std::string productId;
        std::string transactionId;
        int quantity = 1;
        int verificationsInProgress = 0;
    };

    InAppPurchaseManager();

    /// Asks the store for the local prices; they arrive later.
    void requestProductData();
    void onProductsDataReceived(bool received);

    /// Ends in kNotificationPurchaseComplete, unless it repeats a transaction. False for a purchase that has been paid
    /// for but could not be credited yet.
    bool purchaseCompleted(const Outcome& outcome);
    /// Handles the outcomes that were kept, as soon as the prices are known.
    void processPendingTransactions();

    static std::string_view getStatusString(Status status);
    /// Where the player is buying, for reports.
    std::string_view getPlacement() const;
    /// The store's country, else the one that the server saw, else the device's.
    std::string getCountryCode() const;
    void setCountryCodeStore(std::string_view code);
    void onGeoLocationCodeReceived(const std::string& code);

    // The Java side (StoreBridge.cpp). Its store needs no set-up, and itself reports what it has kept.
    void initInAppPurchaseManager() {}
    void restorePurchases() {}
    void purchase(std::string_view productId);
    static void updateOneProductData(const engine::ValueMap& product);

    std::optional<std::string> geoLocationCode;

    // The selling screens that are open. They decide which placement a purchase reports.
    bool quickPurchaseMenuShown = false;
    bool customDateOfferPopupShown = false;
    bool seasonalOfferPopupShown = false;
    bool datingShowOfferPopupShown = false;
    bool aiInteractionsOfferPopupShown = false;

    /// Reports money spent, in the store or on the web shop, to the Java side's analytics.
    static void reportFirebaseTransaction(double dollars);

private:
    void credit(const BaseOfferProfile& offer, const Outcome& outcome);
    void reportFailure(const Outcome& outcome);
    static void showAlert(Status status);

    static engine::ValueVector getPendingPurchases();
    static void setPendingPurchases(const engine::ValueVector& purchases);
    static void clearPendingPurchases();
    static void addPendingPurchase(const Outcome& outcome);
    void processLocalPendingTransactions();

    static void requestProductsData(const std::vector<std::string>& productIds,
                                    const std::vector<std::string>& subscriptionIds);

    bool productsDataReceived_ = false;
    std::set<std::string> creditedTransactionIds_;
    std::optional<std::string> countryCodeStore_;
};
