#pragma once

#include <vector>

#include "Base/threads/ThreadJobScheduler.h"
#include "store/offers/BaseOfferController.h"

class FirstPurchaseOfferProfile;

inline constexpr std::string_view kNotificationFirstPurchaseOfferStarted = "firstPurchaseOfferStarted";
inline constexpr std::string_view kNotificationFirstPurchaseOfferEnded = "firstPurchaseOfferEnded";

/// Offers a cheap package to a player who has never paid.
///
/// It runs in occurrences, a configured series of windows. The next one opens when the player is short of gems, and
/// closes when its time is up, when they pay for anything, or when the first days after the install are over.
class FirstPurchaseOfferController : public BaseOfferController, public ThreadJobScheduler {
public:
    using Callback = std::function<void()>;

    static FirstPurchaseOfferController& get();

    /// Whether the current occurrence, or else the coming one, has a button and a banner.
    bool shouldShowPersistentOfferSurfaces() const;
    /// The offer's button for the HUD header, or null when it has none.
    engine::Node* createHUDActionButton();

    OfferType getOfferType() const override { return OfferType::FirstPurchase; }
    std::string getOfferName() const override { return "FirstPurchase"; }
    const BaseOfferProfile* getOfferProfile() const override;

    void importParameters() override;
    void onGameStarted() override { active_ = false; }

    void checkOffer() override;
    void startOffer() override;
    void endOffer(double time) override;
    bool isActive() const override { return active_; }
    double getStartTimestamp() const override;
    double getTimeUntilEnd() const override;

    QELLayer* showPopup(std::string_view placement) override { return showPopup(placement, {}); }
    QELLayer* showPopup(std::string_view placement, const Callback& onPurchased);
    bool shouldShowOfferPopupOnActivation() const override;
    bool showQuickPurchasePopup(const QuickPurchaseRequest& request) override;

    QELLayer* createFeaturedPackageBannerCell() override;
    bool isFeaturedPackage() const override;
    bool shouldHideRegularFeaturedPackage() const override { return false; }

    bool onOfferBought(std::string_view productId, double time) override;
    std::optional<PurchaseFailedAnalyticsData> getPurchaseFailedAnalyticsData(std::string_view, double) const override {
        return std::nullopt;
    }

private:
    struct Occurrence {
        int profileId;
        int delayFromPreviousSeconds;
    };

    /// Null past the end of the series, and for a missing record.
    const FirstPurchaseOfferProfile* getProfile(std::size_t occurrence) const;
    const FirstPurchaseOfferProfile* getCurrentProfile() const;
    /// When the days since the install run out; infinite without a limit.
    double getDayLimit() const;
    double getOccurrenceEnd() const;
    double getEndTime() const;
    bool isWindowActive() const;
    bool canBeBought() const;
    bool startNextOccurrence();

    QELLayer* showOneTimeOfferPopup(const FirstPurchaseOfferProfile& profile, const Callback& onPurchased);
    void showOneTimeOfferConfirmation(const FirstPurchaseOfferProfile& profile, const Callback& onPurchased);
    void decline();

    std::vector<Occurrence> occurrences_;
    int maxDsiExclusive_ = 0;
    bool enabled_ = false;
    bool active_ = false;
    /// The popup that finishes the player's spending is about to show, so the start must not show one too.
    bool startingForQuickPurchase_ = false;
};
