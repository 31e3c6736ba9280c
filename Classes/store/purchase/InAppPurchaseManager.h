#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Service.h"

/// Buys products from the platform's store and credits each purchase once.
class InAppPurchaseManager : public engine::Service<InAppPurchaseManager> {
public:
    void initInAppPurchaseManager();
    /// Asks the store for the local prices; they arrive later.
    void requestProductData();
    /// Credits the purchases that were completed while the game was not running.
    void processPendingTransactions();

    void onGeoLocationCodeReceived(std::string_view code);
    /// The store's country, else the one that the server saw, else the device's.
    std::string getCountryCode() const;

    std::optional<std::string> geoLocationCode;

    // The selling screens that are open. They decide which placement a purchase reports.
    bool quickPurchaseMenuShown = false;
    bool customDateOfferPopupShown = false;
    bool seasonalOfferPopupShown = false;
    bool datingShowOfferPopupShown = false;
    bool aiInteractionsOfferPopupShown = false;
};
