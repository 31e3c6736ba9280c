#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/Forward.h"
#include "engine/core/AutoManagedPtr.h"
#include "store/offers/OfferType.h"
#include "store/purchase/QuickPurchaseMenuLocation.h"

class BaseOfferProfile;
class QELLayer;

/// What a failed purchase would have brought.
struct PurchaseFailedAnalyticsData {
    int amount = 0;
    std::string offerName;
    std::optional<int> npcId;
};

/// A player is short of gems, and is to be offered some on the spot.
struct QuickPurchaseRequest {
    int offerId = 0;
    float missingGems = 0;
    /// Goes on with the spending.
    std::function<void()> onSuccess;
    engine::AutoManagedPtr<engine::Node> node;
    QuickPurchaseMenuLocation location = QuickPurchaseMenuLocation::Middle;
};

/// An offer that sells a product of the store for a limited time. The OffersController drives them all alike.
class BaseOfferController : public engine::Ref {
public:
    virtual OfferType getOfferType() const = 0;
    /// Its name in analytics, and the one under which its popup counts as seen.
    virtual std::string getOfferName() const = 0;
    virtual const BaseOfferProfile* getOfferProfile() const = 0;

    virtual void importParameters() = 0;
    virtual void addDLCIds(std::set<int>& /*ids*/) const {}
    virtual void onGameStarted() = 0;

    /// Starts or ends the offer, to match its conditions.
    virtual void checkOffer() = 0;
    virtual void startOffer() = 0;
    virtual void endOffer(double time) = 0;
    virtual bool isActive() const = 0;
    virtual double getStartTimestamp() const = 0;
    virtual double getTimeUntilStart() const { return 0; }
    /// Infinite by default.
    virtual double getTimeUntilEnd() const;
    virtual void refreshTimers() {}

    /// Null when nothing was shown.
    virtual QELLayer* showPopup(std::string_view placement) = 0;
    /// By default, until the popup has been marked as seen.
    virtual bool shouldShowOfferPopupOnActivation() const;
    /// True when the offer has shown a popup of its own in place of the usual one.
    virtual bool showQuickPurchasePopup(const QuickPurchaseRequest& /*request*/) { return false; }

    /// Its banner in the gem shop; null for none.
    virtual QELLayer* createFeaturedPackageBannerCell() = 0;
    virtual bool isFeaturedPackage() const { return true; }
    virtual bool shouldHideRegularFeaturedPackage() const { return true; }

    // Both answer only for the offer's own products.
    virtual bool onOfferBought(std::string_view productId, double time) = 0;
    virtual std::optional<PurchaseFailedAnalyticsData> getPurchaseFailedAnalyticsData(std::string_view productId,
                                                                                      double time) const = 0;
};
