#pragma once

#include <map>

#include "Base/events/ObserverEventHandler.h"
#include "store/offers/BaseOfferController.h"

class InAppProductProfile;

/// The set of active offers has changed.
inline constexpr std::string_view kNotificationAnyOfferUpdated = "anyOfferUpdated";

/// Owns the timed offers. It decides which of them shows its popup or the shop's badge, which one a purchase belongs
/// to, and what a player who is short of gems is offered.
class OffersController : public engine::Ref, public ObserverEventHandler {
public:
    using Offers = std::map<OfferType, BaseOfferController*>;

    // By QuickPurchaseMenuLocation: a share of the free height, and design points on top of it.
    static constexpr float quickPurchaseRelativePositionsY[] = {0.5f, 1.f};
    static constexpr float quickPurchaseOffsetsY[] = {55, -130};

    static OffersController& get();

    /// Creates the offers, too.
    void importParameters();
    void addDLCIds(std::set<int>& ids) const;
    void onGameStarted();
    void refreshUI();
    BaseOfferController* getOfferByType(OfferType type) const;

    /// Checks the offers without a popup, but not before the welcome bundle has been collected.
    void recheckOffers();
    /// Does nothing when an offer calls it from inside a check.
    void checkOffers(bool showPopup);
    /// Shows at most one popup, and says whether it did.
    bool checkAndShowActiveOfferPopup();
    bool isInMatchMenu() const;
    Offers getActiveOffersForInappBanner() const;

    /// True when the product was an offer's.
    bool onPurchaseCompleted(std::string_view productId, double time);
    PurchaseFailedAnalyticsData getPurchaseFailedAnalyticsData(const InAppProductProfile* product, double time) const;

    void showQuickPurchasePopup(QuickPurchaseRequest request, bool frenzy);
    bool isPopcornQuickPurchaseEnabled() const;

    bool shouldShowNotificator() const;
    void setShowNotificator(bool show);

private:
    std::map<OfferType, engine::AutoManagedPtr<BaseOfferController>> offers_;
    Offers activeOffers_;
    bool checking_ = false;
};
