#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Base/threads/ThreadJobScheduler.h"
#include "engine/Forward.h"
#include "engine/core/Value.h"
#include "store/offers/BaseOfferController.h"
#include "store/offers/OfferWindow.h"

class BaseTabbedMenu;
class BasicGemsOfferProfile;
class UserPurchaseState;

/// Posted when the offer or its discount starts or ends, and when it is declined for premium content: prices are
/// drawn again.
inline constexpr std::string_view kNotificationFrenzyUIRefresh = "frenzyUIRefresh";

/// Posted when the discount ends.
inline constexpr std::string_view kNotificationFrenzyDiscountEnded = "frenzyDiscountEnded";

/// Posted when a screen is laid over the match tab.
inline constexpr std::string_view kNotificationOverlayOpenedOnMatchMenu = "overlayOpenedOnMatchMenu";

/// Runs the Frenzy: an event during which the gem prices of premium content are cut, for every NPC or for a list of
/// them. The discount lasts a fixed number of hours and is granted once an event: in the free variant from the event's
/// start, in the package variant ("activatingProfileId") from the purchase of the Frenzy package.
///
/// It is the offer of `OfferType::Frenzy`. Its code is split by concern: the timing and purchases here
/// (FrenzyOfferController.cpp), the discounted prices (FrenzyPrices.cpp), and the tab and popups
/// (FrenzyOfferControllerTab.cpp). One job, "frenzyOfferRefreshTimers", wakes it at each moment that may change it.
class FrenzyOfferController : public BaseOfferController, public ThreadJobScheduler {
public:
    static FrenzyOfferController& get();
    static BaseOfferController* create();

    // The offer
    OfferType getOfferType() const override { return OfferType::Frenzy; }
    std::string getOfferName() const override { return "Frenzy"; }
    /// The Frenzy package in the package variant, else null.
    const BaseOfferProfile* getOfferProfile() const override;

    void importParameters() override;
    void onGameStarted() override;
    void checkOffer() override;
    void startOffer() override;
    void endOffer(double time) override;
    /// The discount runs, or the event does.
    bool isActive() const override;
    double getStartTimestamp() const override { return window_.start; }
    double getTimeUntilStart() const override;
    double getTimeUntilEnd() const override;
    void refreshTimers() override;

    QELLayer* showPopup(std::string_view placement) override;
    bool shouldShowOfferPopupOnActivation() const override;
    QELLayer* createFeaturedPackageBannerCell() override { return nullptr; }
    bool isFeaturedPackage() const override { return false; }

    bool onOfferBought(std::string_view productId, double time) override;
    std::optional<PurchaseFailedAnalyticsData> getPurchaseFailedAnalyticsData(std::string_view productId,
                                                                              double time) const override;

    // Timing
    /// Enabled, the requirements met, within the event and no discount granted in it yet.
    bool isEventActive() const;
    bool isActiveWithinBonusTime(double time, double graceSeconds) const;
    /// Enough days played, and past the first batch of cards.
    bool areRequirementsMet(double time) const;
    bool discountActivatedThisEvent() const;
    bool isDiscountActive() const;
    double getTimeUntilDiscountEnd() const;
    double getDiscountEndTimestamp() const;
    int getDiscountDurationHours() const { return discountDurationSeconds_ / 3600; }
    int getDiscountPercent() const { return discountPercent; }

    // The variant
    bool doesDiscountActivateWithFrenzyPackage() const { return activatingProfileId_.has_value(); }
    bool doesDiscountActivateUnconditionally() const { return !doesDiscountActivateWithFrenzyPackage(); }
    bool doesDiscountActivateWithProduct(std::string_view productId) const;
    bool isProductFrenzyOffer(std::string_view productId, double time) const;

    /// Closing the Frenzy's quick purchase without buying.
    void declinedForPremiumContent();
    void resetFrenzyUIState();

    // Prices
    /// Whether prices of content of that NPC, or of no NPC, show the discount.
    static bool shouldShowDiscountedUI(std::optional<int> npcId = std::nullopt);
    /// What a gem price is multiplied by: 1 unless a discount applies, to that NPC if one is given.
    static float getDiscountPercentModifier(std::optional<int> npcId = std::nullopt);
    /// The gem price that is charged: the regular one times the modifier, in single precision and cut toward zero, so
    /// that 100 gems at 33 % off cost 66.
    static int getDiscountedPrice(int regularPrice, std::optional<int> npcId = std::nullopt);
    bool isDiscountAvailableForAllNPCs() const { return discountAvailableOnlyForNpcIds_.empty(); }
    /// Whether the discount is limited to some NPCs.
    bool isDiscountAvailableForSpecificNPCs() const { return !discountAvailableOnlyForNpcIds_.empty(); }
    bool isDiscountAvailableForSpecificNPC(int npcId) const;
    /// Whether such a discount is running for this NPC.
    bool isDiscountActiveForSpecificNPC(int npcId) const;

    // These dress a price. Pictures are named without their extension.
    static void setBuyButton(engine::MenuItemImage& button, std::string_view discountedImage,
                             std::string_view regularImage, bool discounted);
    static void setFrenzySprite(engine::Sprite& sprite, std::string_view discountedImage, std::string_view regularImage,
                                bool discounted);
    static void setPriceLabel(engine::Label& currentLabel, engine::Label& regularLabel, int regularPrice,
                              int discountedPrice, bool discounted);

    // The Frenzy tab
    /// The listed NPCs that are matched, and those that are not unless a counterpart of theirs is; in list order.
    std::vector<int> getFrenzyTabDiscountedNPCIds() const;
    engine::ValueVector getDiscountProfilesForAnalytics() const;
    void sendDiscountProfilesShownAnalytics() const;
    void onFrenzyTabOpened();
    bool shouldShowFrenzyTabNotificator() const;
    /// Shows nothing over a menu that is not the match tab.
    void showFrenzyNPCsTabStepByStepTutorial(BaseTabbedMenu& menu);
    bool isFrenzyNPCsTabStepByStepTutorialSeen() const;
    void setFrenzyNPCsTabStepByStepTutorialSeen();
    bool leadsToFrenzyTabAfterTutorial() const { return npcTutorialLeadsToFrenzyTab_; }

    // The banner and the quick purchase
    bool shouldShowFrenzyOfferBanner() const;
    engine::Node* createFrenzyOfferBanner() const;
    /// Always false: the first-time quick purchase is never offered.
    bool shouldShowFirstTimeQuickPurchase() const { return false; }
    void showFrenzyQuickPurchase(QuickPurchaseMenuLocation location);
    void firstTimeQuickPurchaseShown();

    bool enabled = false;
    int discountPercent = 0;

private:
    /// The discount's start; 0 when none was ever granted.
    double activationTimestamp() const;
    const BasicGemsOfferProfile* getFrenzyPackage() const;
    void checkIfNewFrenzyStarted();
    void offerExpired();
    void startDiscount(double activationTime);

    UserPurchaseState* purchaseState_ = nullptr;
    bool offerStarted_ = false;
    int daysPlayedRequirement_ = 0;
    OfferWindow window_;
    std::optional<int> activatingProfileId_;
    std::vector<int> discountAvailableOnlyForNpcIds_;
    int discountDurationSeconds_ = 0;
    bool npcTutorialLeadsToFrenzyTab_ = false;
    int notificatorShowDelaySeconds_ = 0;
};
