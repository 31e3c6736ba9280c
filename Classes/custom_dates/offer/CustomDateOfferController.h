#pragma once

#include "store/offers/FeatureOfferController.h"

class BasicGemsOfferProfile;

/// Sells the way into a locked custom-date event: a gem package that opens the event at once and dresses the player in
/// the event's special outfit. It runs while the event runs locked and someone can be dated, and never pops up by
/// itself: the event card's start button opens its popup, and the gem shop shows its cell.
class CustomDateOfferController : public FeatureOfferController {
public:
    static BaseOfferController* create();
    /// Null when the offers have none.
    static CustomDateOfferController* get();

    int getSpecialOutfitId() const { return specialOutfitId_; }
    /// The offer could be bought at that time, `grace` seconds after the event's end included. A purchase is judged
    /// with the offers' grace for late confirmations.
    bool isActiveWithinBonusTime(double time, double grace) const;
    /// The package, when the product is its own and the offer could be bought at that time.
    const BasicGemsOfferProfile* getOfferProfileFromProductId(std::string_view productId, double time) const;

    OfferType getOfferType() const override { return OfferType::CustomDate; }
    std::string getOfferName() const override { return "CustomDate"; }
    const BaseOfferProfile* getOfferProfile() const override;

    void importParameters() override;
    void addDLCIds(std::set<int>& ids) const override;
    bool isActive() const override;
    double getStartTimestamp() const override;
    double getTimeUntilStart() const override;
    double getTimeUntilEnd() const override;

    QELLayer* showPopup(std::string_view placement) override;
    QELLayer* createFeaturedPackageBannerCell() override;

    bool onOfferBought(std::string_view productId, double time) override;
    std::optional<PurchaseFailedAnalyticsData> getPurchaseFailedAnalyticsData(std::string_view productId,
                                                                              double time) const override;

private:
    void dressInSpecialOutfit() const;

    int unlockEventProfileId_ = 0;
    int specialOutfitId_ = 0;
};
