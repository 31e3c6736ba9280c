#pragma once

#include "store/offers/FeatureOfferController.h"

class BasicGemsOfferProfile;
class DatingShowOfferPopup;

/// Sells the dating show's package: gems, every chapter of the running show at once, and a special outfit and
/// hairstyle. Its window is the show's; it never pops up by itself: the show's play flow shows its popup once per
/// show, and again when a chapter is locked, and the gem shop shows its cell.
class DatingShowOfferController : public FeatureOfferController {
public:
    static BaseOfferController* create();
    /// Null when the offers have none.
    static DatingShowOfferController* get();

    /// What the offer dresses the player in; 0 when the show gives none.
    static int getSpecialOutfitId();
    static int getSpecialHairstyleId();

    /// The introductory popup is due: not yet shown for this show's start, and the offer not bought.
    static bool shouldShowPopup();
    static void setPopupShown();
    /// The package, when the product is its own and the offer could be bought at that time.
    const BasicGemsOfferProfile* getOfferProfileFromProductId(std::string_view productId, double time) const;

    OfferType getOfferType() const override { return OfferType::DatingShow; }
    std::string getOfferName() const override { return "DatingShow"; }
    const BaseOfferProfile* getOfferProfile() const override;

    void importParameters() override;
    void addDLCIds(std::set<int>& ids) const override;
    bool isActive() const override;
    double getStartTimestamp() const override;
    double getTimeUntilStart() const override;
    double getTimeUntilEnd() const override;

    /// Without the locked chapter, and without a continuation.
    QELLayer* showPopup(std::string_view placement) override;
    QELLayer* createFeaturedPackageBannerCell() override;

    bool onOfferBought(std::string_view productId, double time) override;
    std::optional<PurchaseFailedAnalyticsData> getPurchaseFailedAnalyticsData(std::string_view productId,
                                                                              double time) const override;

private:
    bool isActiveAt(double time, double grace) const;

    int offerProfileId_ = 0;
    int specialOutfitId_ = 0;
    int specialHairstyleId_ = 0;
};
