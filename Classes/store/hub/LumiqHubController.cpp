/*
 * Runs the web shop's side of the game: whether it is offered, its daily popup, its page and the
 * crediting of what was bought there. Parameters feed the requirement checks, which gate the
 * buttons, the banner and the popup. Purchases are first stored as pending in LumiqHubState and
 * then consumed from there, so those with packages unknown to the content can wait for a later
 * run. Crediting changes the player's state and the pending list before any popup is shown, and
 * the server side is called last.
 */
#include "store/hub/LumiqHubController.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>
#include <ranges>
#include <string>

#include <fmt/ranges.h>

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/hud/HudLayer.h"
#include "Base/localization/LocalizationController.h"
#include "Base/localization/LocalizedText.h"
#include "Base/server/QRSDataManager.h"
#include "Base/server/QRSTime.h"
#include "Base/util/ComparableValue.h"
#include "Base/util/NumberHelpers.h"
#include "Base/util/TimeHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Log.h"
#include "engine/core/PropertyList.h"
#include "platform/ads/AdSegmentationController.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/bridge/IosFunctions.h"
#include "settings/popups/SmallGenericPopup.h"
#include "settings/purchases/UserPurchaseState.h"
#include "shell/state/PlayerState.h"
#include "store/hub/LumiqHubPopupProfile.h"
#include "store/hub/LumiqHubState.h"
#include "store/hub/QRSLumiqHub.h"
#include "store/hub/ui/LumiqHubBanner.h"
#include "store/hub/ui/LumiqHubFreeGemsConfirmationPopup.h"
#include "store/hub/ui/LumiqHubPopup.h"
#include "store/offers/OffersController.h"
#include "store/products/BasicGemsOfferProfile.h"
#include "store/products/InAppProductProfile.h"
#include "store/products/InAppSegmentProfile.h"
#include "store/products/InAppSegmentationController.h"
#include "store/purchase/InAppPurchaseManager.h"
#include "store/rewards/GiftedGems.h"
#include "store/shop/RedesignedGemsInAppMenu.h"

using namespace engine;

namespace {

constexpr int kHubArtPack = 111;
// The name is resolved through the localization, so a language can have its own file.
constexpr std::string_view kUIParametersFile = "111_lumiq_hub_parameters.plist";
constexpr double kSecondsPerDay = 86400;

// Server time, so that days and dates do not hang on the device's clock.
constexpr auto now = QRSTime::currentTimeServer;

/// A requirement kind on the whole days since a time, compared with its "value" (-1 when absent) by its
/// "comparison" (">=" when absent). Without a time to count from, the kind gives `withoutTime`.
RequirementsChecker::Predicate daysSince(std::function<std::optional<double>()> time, bool withoutTime) {
    return [time = std::move(time), withoutTime](const ValueMap& terms) {
        // Asked at every check, not when the kind is registered, so a purchase made meanwhile
        // counts.
        const std::optional<double> since = time();
        if (!since) return withoutTime;
        // Only whole days count: 36 hours make 1, which satisfies a value of 1 with ">=" but not a
        // value of 2.
        const int days = truncateToInt((now() - *since) / kSecondsPerDay);
        return ComparableValue::matches(days, intForKey(terms, "value", -1), stringForKey(terms, "comparison", ">="));
    };
}

bool isKnownPackage(int profileId) {
    return BasicGemsOfferProfile::find(profileId) != nullptr;
}

/// A purchase of packages alone, none of which the content knows, has nothing to credit.
bool waitsForContent(const LumiqHubPurchaseData& purchase) {
    // One known package or one free gift is enough to be worth processing. A purchase with neither
    // packages nor gifts does not wait either, so it is cleared with the rest.
    return purchase.freeDailyRewards.empty() && !purchase.purchasedPackageProfileIds.empty() &&
           std::ranges::none_of(purchase.purchasedPackageProfileIds, isKnownPackage);
}

/// A gift is refused with an error, as every gift of gems from outside the game is that it cannot take.
bool isCreditableGift(const LumiqHubPurchaseData& purchase, int gems) {
    // The balance is read afresh for each gift, so gifts credited earlier in the same run count
    // towards the refusal.
    const std::optional<std::string> fault = whyGiftedGemsAreRefused(gems, PlayerState::get().getPlayerGems());
    if (!fault) return true;
    logError("The web-shop purchase {} gives {} free gems, {}. They are not credited", purchase.purchaseId, gems,
             *fault);
    return false;
}

/// The player's state takes no balance below zero, so a package's gems that leave it there are lost: the log says so,
/// as it does of a gift that it refuses.
bool reportGemsLeftBelowZero(const LumiqHubPurchaseData& purchase, int package, int gain, int before) {
    // The sum is widened so that it cannot overflow. A balance of -500 and a gain of 200 leave
    // -300, which is reported; a package without gems is not.
    if (gain <= 0 || static_cast<long long>(before) + gain >= 0) return false;
    logError(
        "The web-shop purchase {} bought package {} of {} gems, which leave the player's balance of {} below zero. "
        "They are lost",
        purchase.purchaseId, package, gain, before);
    return true;
}

/// The counter stops at its end, and what a package would take past it is lost: the log says so, as it does of a gift
/// that it refuses.
void reportGemsPastTheCounter(const LumiqHubPurchaseData& purchase, int package, int gain, int before) {
    constexpr long long kMostGems = std::numeric_limits<int>::max();
    // Only reports and changes nothing. With 2,147,483,600 gems and a package of 100, the sum
    // passes the end of 2,147,483,647 by 53, and those are named as lost.
    if (static_cast<long long>(before) + gain <= kMostGems) return;
    logError(
        "The web-shop purchase {} bought package {} of {} gems, more than the gem counter holds on top of the player's "
        "{}. It is credited up to the counter's end, {}: {} gems are lost",
        purchase.purchaseId, package, gain, before, kMostGems, static_cast<long long>(before) + gain - kMostGems);
}

// Adds in a wider type and clamps to int's range, so a run of large packages cannot wrap the total
// to a negative one and suppress the reward popup.
int saturatedSum(int total, int gems) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(total) + gems, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

}  // namespace

LumiqHubController::LumiqHubController() = default;
LumiqHubController::~LumiqHubController() = default;

const ValueMap& LumiqHubController::getParameters() const {
    return valueMapForKey(Parameters::get().getParameters(), "lumiqHub");
}

const ValueMap& LumiqHubController::getQuickPurchaseParameters() const {
    return valueMapForKey(uiParameters_, "quickPurchase");
}

void LumiqHubController::importParameters() {
    const ValueMap& parameters = getParameters();
    dailyRewardEnabled_ = boolForKey(parameters, "dailyRewardEnabled");
    // Tests the "enabled" requirement alone, with the shared checker. isUnlocked tests the whole
    // set with the hub's own checker, so the hub can be enabled and still locked.
    enabled_ = RequirementsChecker::get().checkIfSpecificRequirementSatisfied(
        valueMapForKey(parameters, "requirements"), "enabled");
    addLumiqHubSpecificRequirements();
}

void LumiqHubController::addLumiqHubSpecificRequirements() {
    // Functions rather than values, so the state is read when a requirement is checked.
    const auto lastPurchase = [] { return LumiqHubState::get().lastLumiqHubPurchaseTimestamp; };
    const auto popupSeen = [] { return LumiqHubState::get().lastLumiqHubPopupSeenTimestamp; };
    requirementsChecker_.addNewRequirement(
        "daysAfterLumiqHubPurchase", daysSince(
                                         [=]() -> std::optional<double> {
                                             return lastPurchase() > 0 ? std::optional(lastPurchase()) : std::nullopt;
                                         },
                                         /*withoutTime=*/false));
    // This kind and the next split the players by whether they ever bought. The one that does not
    // apply gives true, so a popup can list both and only the fitting one decides. The purchase
    // kind above gives false to those who never bought.
    requirementsChecker_.addNewRequirement(
        "daysAfterLumiqHubPopupSeenIfPurchase",
        daysSince(
            [=]() -> std::optional<double> { return lastPurchase() > 0 ? std::optional(popupSeen()) : std::nullopt; },
            /*withoutTime=*/true));
    requirementsChecker_.addNewRequirement(
        "daysAfterLumiqHubPopupSeenIfNoPurchase",
        daysSince(
            [=]() -> std::optional<double> { return lastPurchase() > 0 ? std::nullopt : std::optional(popupSeen()); },
            /*withoutTime=*/true));
}

void LumiqHubController::addDLCIds(std::set<int>& ids) const {
    // The art is asked for as soon as the hub is enabled, even while other requirements keep it
    // locked.
    if (enabled_) ids.insert(kHubArtPack);
}

void LumiqHubController::onGameStarted() {
    const std::string path = LocalizationController::get().getLocalizedPlistPath(kUIParametersFile);
    // Without a file the map is empty, and its readers fall back to their defaults.
    uiParameters_ = path.empty() ? ValueMap() : std::move(loadPropertyList(path).asValueMap());
    addObserver(kNotificationInAppAfterEnter, &LumiqHubController::checkLumiqHubPopupRequirements);
}

// Requirements

bool LumiqHubController::passes(std::string_view requirementsKey) const {
    // Uses the hub's own checker, since the kinds that count days are registered there.
    return requirementsChecker_.checkIfSatisfied(valueMapForKey(getParameters(), requirementsKey));
}

bool LumiqHubController::isUnlocked() const {
    return passes("requirements");
}

bool LumiqHubController::isPromoUnlocked() const {
    return passes("requirementsPromo");
}

bool LumiqHubController::shouldShowButtonInShop() const {
    return passes("shopButtonRequirements");
}

bool LumiqHubController::shouldShowQuickPurchaseBanner() const {
    return passes("quickPurchaseRequirements");
}

Node* LumiqHubController::createQuickPurchaseBanner() const {
    return LumiqHubBanner::create();
}

// The popup of the daily free package

void LumiqHubController::checkLumiqHubPopupRequirements() {
    if (!isUnlocked() || !dailyRewardEnabled_) return;
    const auto claimed = static_cast<std::int64_t>(LumiqHubState::get().dailyFreePackageClaimedTimestamp);
    // The free package is daily by the server's date: once claimed, it brings no popup until that
    // date changes.
    if (checkIfSameDateServer(claimed, static_cast<std::int64_t>(now()))) return;

    // The profiles only decide whether to show the popup. The first that passes is enough, and
    // stopping there keeps a second one from opening.
    for (const LumiqHubPopupProfile* popup : GameProfile::get().getProfiles(tables::kLumiqHubPopups)) {
        if (!requirementsChecker_.checkIfSatisfied(popup->requirements)) continue;
        showLumiqHubPopup();
        return;
    }
}

void LumiqHubController::showLumiqHubPopup() {
    LumiqHubPopup* popup = LumiqHubPopup::create([this] {
        AnalyticsController::popupAnswered("LumiqHub", "", "");
        openLumiqHub("PopUp");
    });
    if (!popup) return;
    // The showing is recorded when the popup enters, not when it is handed to the HUD. One time is
    // taken for both the saved state and the server, so that they agree.
    popup->setOnEnterCallback([] {
        const double shownAt = now();
        LumiqHubState::get().lumiqHubPopupShown(shownAt);
        QRSLumiqHub::get().lumiqHubPopupShown(shownAt);
        AnalyticsController::popupShown("LumiqHub");
    });
    HudLayer::get().showPopup(popup, Show::AtOnce, Duplicate::Allow);
}

// The page

void LumiqHubController::openLumiqHub(std::string_view option) {
    // The remote address goes before the one in the parameters file. Either must come without a
    // query, because one is appended that begins with "?".
    std::string base = IosFunctions::RemoteConfigGetString("webshop_url");
    if (base.empty()) base = stringForKey(uiParameters_, "url");
    // Joined as it stands: the shop reads its parameters as the game writes them.
    IosFunctions::openURL(base + "?user-id=" + QRSDataManager::getUsername() +
                          "&platform=" + IosFunctions::getPlatformName() + "&store=" + IosFunctions::getStoreVersion() +
                          "&referrer=Game" + "&option=" + std::string(option));
}

// Only asks for the basket; the page opens when the answer reaches lumiqHubBasketUrlReceived.
// Without a segment, its id is sent as 0.
void LumiqHubController::fetchUrlForSingleProductInBasket(const BaseOfferProfile& offer) {
    const InAppSegmentProfile* segment = InAppSegmentationController::get().getUserInAppSegment();
    QRSLumiqHub::get().lumiqHubRequestBasket(
        {.productId = offer.getProductId(),
         .productDescription = offer.inAppProduct ? offer.inAppProduct->productName : "",
         .amount = 1,
         .offerProfileId = offer.profileId,
         .inAppProductProfileId = offer.inAppProductProfileId,
         .segmentationProfileId = segment ? segment->profileId : 0});
    basketUrlPending_ = true;
}

void LumiqHubController::lumiqHubBasketUrlReceived(const std::string& url) {
    // Clearing the flag while testing it lets one answer through per wait, so a late or repeated
    // answer opens nothing.
    if (!std::exchange(basketUrlPending_, false)) return;
    // Posted before the address is looked at, so listeners hear of an empty answer too. An empty
    // one leads to the shop's general page instead.
    postNotification(kNotificationLumiqHubURLReceived);
    if (url.empty()) return openLumiqHub("invalidUrlReceived");
    IosFunctions::openURL(url);
}

// Purchases

void LumiqHubController::processPurchases(const ValueVector& records) {
    if (records.empty()) return;
    // Stored before they are consumed, so what cannot be credited yet is already among the pending
    // purchases.
    LumiqHubState::get().addPendingPurchases(records, now());
    consumePendingPurchases({});
}

// Returns false when nothing is pending or everything waits for content; then nothing is credited
// and onClosed is not called. Otherwise it credits what it can, keeps the unknown packages and
// returns true.
bool LumiqHubController::consumePendingPurchases(std::function<void()> onClosed) {
    LumiqHubState& state = LumiqHubState::get();
    // Comes before the early return, so that purchases which only wait are logged as well.
    for (const LumiqHubPurchaseData& purchase : std::views::values(state.pendingPurchases)) {
        reportUnknownPackages(purchase);
    }
    if (std::ranges::all_of(std::views::values(state.pendingPurchases), waitsForContent)) return false;

    int packageGems = 0;
    int freeGems = 0;
    // The times of the newest purchases of which something was credited.
    double newestPackage = 0;
    double newestFree = 0;
    LumiqHubState::Purchases stillWaiting;
    for (const auto& [id, purchase] : state.pendingPurchases) {
        // A copy that keeps the purchase's id and time but only its unknown packages. What is
        // handled now is left out, so the next run cannot credit it twice. Gifts are never carried
        // over: each is credited or refused here.
        LumiqHubPurchaseData unknown = purchase;
        unknown.purchasedPackageProfileIds.clear();
        unknown.freeDailyRewards.clear();
        for (const int package : purchase.purchasedPackageProfileIds) {
            if (!isKnownPackage(package)) {
                unknown.purchasedPackageProfileIds.push_back(package);
                continue;
            }
            // Must be read before the rewards are applied, since both reports compare it with the
            // gain.
            const int before = PlayerState::get().getPlayerGems();
            const int gain = applyPurchasedPackageRewards(package, purchase.purchaseTimestamp);
            // Lost gems count neither for the popup's decision nor for the time of the newest
            // purchase.
            if (reportGemsLeftBelowZero(purchase, package, gain, before)) continue;
            reportGemsPastTheCounter(purchase, package, gain, before);
            packageGems = saturatedSum(packageGems, gain);
            newestPackage = std::max(newestPackage, purchase.purchaseTimestamp);
        }
        for (const int gems : purchase.freeDailyRewards) {
            if (!isCreditableGift(purchase, gems)) continue;
            PlayerState::get().awardPlayerGems(gems);
            freeGems += gems;
            newestFree = std::max(newestFree, purchase.purchaseTimestamp);
        }
        if (!unknown.purchasedPackageProfileIds.empty()) stillWaiting.emplace(id, std::move(unknown));
    }
    // Replaces the whole pending list before any popup opens, so a call that comes back here finds
    // the credited purchases gone.
    state.clearPendingPurchases(now(), std::move(stillWaiting));

    if (packageGems > 0) {
        state.onPurchaseProcessed(newestPackage);
        // The first popup shown takes onClosed and leaves it empty. With packages and gifts
        // together the free popup gets an empty one, so the callback is not run twice.
        showPurchaseRewardPopup(std::exchange(onClosed, {}));
        postNotification(kNotificationLumiqHubPurchaseCompleted);
    }
    if (freeGems > 0) {
        // The purchase's own time is stored, not the present, so checkLumiqHubPopupRequirements
        // compares the day on which the gift was taken.
        state.dailyFreePackageClaimedTimestamp = newestFree;
        showFreeRewardPopup(freeGems, std::exchange(onClosed, {}));
    }
    QRSLumiqHub::get().consumePendingPurchases();
    // Still set only when neither popup took it, for instance when all gifts were refused; then
    // there is nothing to wait for.
    if (onClosed) onClosed();
    return true;
}

void LumiqHubController::reportUnknownPackages(const LumiqHubPurchaseData& purchase) {
    std::vector<int> unknown;
    std::ranges::copy_if(purchase.purchasedPackageProfileIds, std::back_inserter(unknown),
                         [](int package) { return !isKnownPackage(package); });
    // A purchase may be looked at many times while it waits. Its id is remembered at the first
    // report, so this controller logs it once.
    if (unknown.empty() || !reportedPurchases_.insert(purchase.purchaseId).second) return;
    logError(
        "The web-shop purchase {} bought {} {}, which this game's content does not know. It waits in the saved game, "
        "uncredited, until a content comes that knows it",
        purchase.purchaseId, unknown.size() == 1 ? "package" : "packages", fmt::format("{}", fmt::join(unknown, ", ")));
}

// Passes the purchase to everything that keeps count of purchases, with the time of buying rather
// than of crediting. The segments are refreshed after the purchase is recorded. The result is the
// package's nominal gain, which can be more than the balance rose by; 0 stands for an unknown
// package.
int LumiqHubController::applyPurchasedPackageRewards(int profileId, double timestamp) {
    const BasicGemsOfferProfile* package = BasicGemsOfferProfile::find(profileId);
    if (!package) return 0;
    package->onPurchaseCompleted(timestamp, /*quantity=*/1);
    UserPurchaseState::get().onPurchaseCompleted(*package, timestamp);
    OffersController::get().onPurchaseCompleted(package->getProductId(), timestamp);
    InAppPurchaseManager::reportFirebaseTransaction(package->getPriceInDollars());
    InAppSegmentationController::get().updateUserSegment();
    AdSegmentationController::get().forceUserSegmentReset();
    return package->gain;
}

void LumiqHubController::showPurchaseRewardPopup(std::function<void()> onClosed) {
    SmallGenericPopup* popup = SmallGenericPopup::create(
        LocalizedText::createAndTranslate("Purchase Completed"),
        LocalizedText::createAndTranslate("Thank you for the purchase. Your gems have been added."),
        LocalizedText::createAndTranslate("OK"), std::move(onClosed));
    // The gems are credited by now, so without a popup only the message is missed.
    if (!popup) return;
    popup->showExitButton = false;
    HudLayer::get().showPopup(popup, Show::AtOnce, Duplicate::Allow);
}

// Shows the sum of the gifts accepted in this run; refused ones are not in it.
void LumiqHubController::showFreeRewardPopup(int gems, std::function<void()> onClosed) {
    HudLayer::get().showPopup(LumiqHubFreeGemsConfirmationPopup::create(gems, std::move(onClosed)), Show::AtOnce,
                              Duplicate::Allow);
}
