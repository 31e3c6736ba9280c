#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "Base/content/RequirementsChecker.h"
#include "Base/events/ObserverEventHandler.h"
#include "engine/Forward.h"
#include "engine/core/Value.h"

class BaseOfferProfile;
class LumiqHubBanner;
class LumiqHubPurchaseData;

/// Posted when purchases on the web shop have been credited.
inline constexpr std::string_view kNotificationLumiqHubPurchaseCompleted = "lumiqHubPurchaseCompleted";
/// Posted just before the address of a basket is opened.
inline constexpr std::string_view kNotificationLumiqHubURLReceived = "lumiqHubURLReceived";

/// The web shop: a page outside the game where the player buys gems and claims a daily free package. The game opens
/// the page in the system browser, and credits what the server reports bought there, once for each purchase id.
///
/// A package that the content does not know waits in the saved game, with an error in the log, until a content comes
/// that knows it; the rest of its purchase is credited at once. A free gift that gives no gems, more than the gem
/// counter holds on top of the player's, or too few to bring a balance below zero up to zero, is refused with an error;
/// so are the gems of a package that would leave the balance below zero.
///
/// Its texts come from the localized "111_lumiq_hub_parameters.plist", its rules from the parameters "lumiqHub",
/// whose requirement maps may use three kinds of their own: whole days since the last purchase on the web shop
/// ("daysAfterLumiqHubPurchase"), or since its popup was last seen, counted only with ("…SeenIfPurchase") or only
/// without ("…SeenIfNoPurchase") such a purchase.
class LumiqHubController : public ObserverEventHandler {
public:
    static LumiqHubController& get();

    LumiqHubController();
    ~LumiqHubController() override;

    void importParameters();
    void addDLCIds(std::set<int>& ids) const;
    void onGameStarted();

    /// Credits the waiting purchases and shows their popups, the first of which calls back once it closes; false
    /// when nothing waits but packages that the content does not know, and then nothing calls back.
    bool consumePendingPurchases(std::function<void()> onClosed);
    /// The server's purchase records.
    void processPurchases(const engine::ValueVector& records);

    /// Opens the web shop's page; `option` says from where.
    void openLumiqHub(std::string_view option);
    /// Asks the server for a basket with just that package, and opens it once the address comes.
    void fetchUrlForSingleProductInBasket(const BaseOfferProfile& offer);
    void lumiqHubBasketUrlReceived(const std::string& url);
    /// Forgets the basket that was asked for; its address is ignored if it still comes.
    void cancelBasketUrl() { basketUrlPending_ = false; }

    bool isUnlocked() const;
    bool isPromoUnlocked() const;
    bool shouldShowButtonInShop() const;
    bool shouldShowQuickPurchaseBanner() const;
    engine::Node* createQuickPurchaseBanner() const;

    /// The parameters "lumiqHub".
    const engine::ValueMap& getParameters() const;
    const engine::ValueMap& getUIParameters() const { return uiParameters_; }
    const engine::ValueMap& getQuickPurchaseParameters() const;

    /// Shows the popup of the daily free package when one is due; on entering the gem shop.
    void checkLumiqHubPopupRequirements();

private:
    void addLumiqHubSpecificRequirements();
    bool passes(std::string_view requirementsKey) const;
    void showLumiqHubPopup();
    int applyPurchasedPackageRewards(int profileId, double timestamp);
    /// Once in each load for each purchase.
    void reportUnknownPackages(const LumiqHubPurchaseData& purchase);
    void showPurchaseRewardPopup(std::function<void()> onClosed);
    void showFreeRewardPopup(int gems, std::function<void()> onClosed);

    bool enabled_ = false;
    bool dailyRewardEnabled_ = false;
    bool basketUrlPending_ = false;
    RequirementsChecker requirementsChecker_;
    engine::ValueMap uiParameters_;
    /// The purchases whose unknown packages this load has reported.
    std::set<std::string, std::less<>> reportedPurchases_;
};
