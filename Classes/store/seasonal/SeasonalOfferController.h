#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Base/threads/ThreadJobScheduler.h"
#include "engine/core/Color.h"
#include "engine/core/Value.h"
#include "store/offers/BaseOfferController.h"
#include "store/offers/OfferWindow.h"

class BaseOfferProfile;
class BasicGemsOfferProfile;
class SeasonalOfferProfile;
class SeasonalOfferState;

inline constexpr std::string_view kNotificationSeasonalOfferStarted = "seasonalOfferStarted";
/// Posted when the sale ends.
inline constexpr std::string_view kNotificationSeasonalOfferEnded = "seasonalOfferEnded";

/// The art and colours of the gem shop's look during the sale.
struct SeasonalOfferUIParameters {
    std::string bannerImage;
    std::string bannerTextImage;
    std::string offerCellBackground;
    std::string shopBackground;
    std::string timerBackground;
    std::string bannerBackgroundLeft;
    std::string bannerBackgroundRight;
    engine::Color3B timerLabelColor = engine::colors::kBlack;
    engine::Color3B moreLabelColor = engine::colors::kBlack;
    engine::Color3B onlyOnceLabelColor = engine::colors::kBlack;
};

/// Runs the gem sale of a season. Between its start and its end every gem package of the shop comes with extra gems:
/// a fixed amount for the few packages chosen for the player's segment, a share of the gems for the rest. The first
/// such purchase ends the sale for that season. A new season is a new start time in the parameters.
///
/// It is the offer of `OfferType::Seasonal`. Its start and end are jobs at server times, once the first check has
/// run in a load.
class SeasonalOfferController : public BaseOfferController, public ThreadJobScheduler {
public:
    static SeasonalOfferController& get();
    static BaseOfferController* create();

    OfferType getOfferType() const override { return OfferType::Seasonal; }
    std::string getOfferName() const override { return "NewSeasonalOffer"; }
    /// The featured package of the player's segment.
    const BaseOfferProfile* getOfferProfile() const override;

    void importParameters() override;
    void addDLCIds(std::set<int>& ids) const override;
    void onGameStarted() override;

    void checkOffer() override;
    void startOffer() override;
    void endOffer(double time) override;
    bool isActive() const override { return active_; }
    double getStartTimestamp() const override { return window_.start; }
    double getTimeUntilStart() const override;
    double getTimeUntilEnd() const override;

    QELLayer* showPopup(std::string_view placement) override;
    bool shouldShowOfferPopupOnActivation() const override;
    bool showQuickPurchasePopup(const QuickPurchaseRequest& request) override;
    QELLayer* createFeaturedPackageBannerCell() override;

    bool onOfferBought(std::string_view productId, double time) override;
    std::optional<PurchaseFailedAnalyticsData> getPurchaseFailedAnalyticsData(std::string_view productId,
                                                                              double time) const override;

    /// Whether the sale is yet to run, or running, in this load: the footer's sale button shows then.
    bool canOfferBeActivatedThisSession() const;
    /// Active, or open and within 30 s after its end.
    bool isActiveWithinGracePeriod(double time) const;
    bool isActiveWithinBonusTime(double time, double bonusSeconds) const;

    int getExtraPercent() const { return extraPercentage_; }
    /// The extra gems of a package that has no deal of its own: the share of its gems, cut toward zero.
    int getExtraGems(const BaseOfferProfile& offer) const;
    /// Null for a package that has no deal of its own, and gets the general extra.
    const SeasonalOfferProfile* getSeasonalOfferProfileForOfferId(int gemsOfferId) const;
    /// The packages offered to the player, in order, leaving out those whose record, package or product is gone.
    std::vector<const SeasonalOfferProfile*> getSegmentSpecificOffers() const;
    /// The colours of the sale's popups.
    const engine::ValueMap& getUIParameters() const;
    const SeasonalOfferUIParameters& getShopUIParameters() const { return uiParameters_; }
    std::string getShopBackgroundImage() const { return uiParameters_.shopBackground; }

private:
    struct Extra {
        int packageGems = 0;
        int extraGems = 0;
    };

    /// No purchase has closed this season, or a later one.
    bool isOpen() const;
    bool isOpen(const SeasonalOfferState& state) const;
    /// What a purchase of the product brings during the sale: none for a product that is not a gem package.
    std::optional<Extra> findExtraForProduct(std::string_view productId) const;
    void calculateAndSaveOfferedProfileIds();

    bool enabled_ = false;
    OfferWindow window_;
    int extraPercentage_ = 0;
    engine::ValueVector segments_;
    SeasonalOfferUIParameters uiParameters_;
    SeasonalOfferState* state_ = nullptr;
    bool evaluated_ = false;
    bool active_ = false;
};
