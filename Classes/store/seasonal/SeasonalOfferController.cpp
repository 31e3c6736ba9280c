/*
 * Runs the sale from a window of server times. `importParameters` reads the window, the general
 * share and the segments, `onGameStarted` binds the saved state, and `checkOffer` then starts the
 * sale or books a job for its start; `startOffer` books the end. The saved state holds the start
 * last activated and the time of the last purchase, and comparing these with the window's start
 * tells a new season from one already used. Successful and failed purchases look up the extra gems
 * in the same way.
 */
#include "store/seasonal/SeasonalOfferController.h"

#include <algorithm>
#include <limits>

#include "Base/content/GameProfile.h"
#include "Base/content/RequirementsChecker.h"
#include "Base/hud/HudLayer.h"
#include "Base/server/QRSTime.h"
#include "Base/server/requests/QRSPlayer.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Log.h"
#include "shell/state/PlayerState.h"
#include "shell/state/UIGameState.h"
#include "store/offers/OffersController.h"
#include "store/products/BasicGemsOfferProfile.h"
#include "store/products/InAppSegmentProfile.h"
#include "store/products/InAppSegmentationController.h"
#include "store/seasonal/SeasonalOfferPopcornQuickPurchaseMenu.h"
#include "store/seasonal/SeasonalOfferPopup.h"
#include "store/seasonal/SeasonalOfferProfile.h"
#include "store/seasonal/SeasonalOfferState.h"
#include "store/seasonal/SeasonalPackageCell.h"

using namespace engine;

namespace {

constexpr int kSeasonalArtPack = 56000;
constexpr std::string_view kStartJob = "seasonalOfferStart";
constexpr std::string_view kEndJob = "seasonalOfferEnd";

constexpr auto now = QRSTime::currentTimeServer;

const ValueMap& parameters() {
    return valueMapForKey(getStoreParameters(), "seasonalOffer");
}

// Multiplies before dividing, to keep the fraction until the end: 25 percent of 130 is 3250 / 100,
// so 32. The product has to fit an int.
int shareOf(int gems, int percent) {
    return percent * gems / 100;
}

/// The counter stops at its end, and what the sale's extra would take past it is lost: the log says so, as it does of
/// a web-shop package's gems.
void reportExtraPastTheCounter(std::string_view productId, int extra, int before) {
    // Added up as `long long`, since the very case looked for would overflow an int. With
    // 2,147,483,600 gems and an extra of 100, 53 are lost.
    constexpr long long kMostGems = std::numeric_limits<int>::max();
    if (static_cast<long long>(before) + extra <= kMostGems) return;
    logError(
        "The sale's extra of {} gems with {} is more than the gem counter holds on top of the player's {}. It is "
        "credited up to the counter's end, {}: {} gems are lost",
        extra, productId, before, kMostGems, static_cast<long long>(before) + extra - kMostGems);
}

}  // namespace

// The cast is not checked at run time: the offer registered as `Seasonal` must exist and be of
// this class.
SeasonalOfferController& SeasonalOfferController::get() {
    return static_cast<SeasonalOfferController&>(*OffersController::get().getOfferByType(OfferType::Seasonal));
}

BaseOfferController* SeasonalOfferController::create() {
    return makeAutoreleased<SeasonalOfferController>();
}

void SeasonalOfferController::importParameters() {
    const ValueMap& map = parameters();
    enabled_ = boolForKey(map, "enabled");
    window_ = {doubleForKey(map, "startTimestamp"), doubleForKey(map, "endTimestamp")};
    extraPercentage_ = intForKey(map, "extraPercentage");
    segments_ = valueVectorForKey(map, "segments");

    const auto image = [&](std::string_view key) { return stringForKey(map, key); };
    const auto color = [&](std::string_view key) { return color3BForKey(map, key, colors::kWhite); };
    uiParameters_ = {
        .bannerImage = image("shopRedesignBannerImage"),
        .bannerTextImage = image("shopRedesignBannerTextImage"),
        .offerCellBackground = image("shopRedesignOfferCellBackground"),
        .shopBackground = image("shopRedesignShopBackground"),
        .timerBackground = image("shopRedesignTimerBackground"),
        .bannerBackgroundLeft = image("shopRedesignBannerBackgroundLeft"),
        .bannerBackgroundRight = image("shopRedesignBannerBackgroundRight"),
        .timerLabelColor = color("shopRedesignTimerLabelColor"),
        .moreLabelColor = color("shopRedesignMoreLabelColor"),
        .onlyOnceLabelColor = color("shopRedesignOnlyOnceLabelColor"),
    };
}

// There is no test for the start, so a sale still ahead already asks for its art pack.
void SeasonalOfferController::addDLCIds(std::set<int>& ids) const {
    // The loader gathers its packs before the game starts, and so before `onGameStarted` binds the state: read the
    // saved sale from the game state itself.
    if (isOpen(SeasonalOfferState::get()) && now() < window_.end) ids.insert(kSeasonalArtPack);
}

// Has to come before `checkOffer`: without a state the sale counts as closed, and that call would
// use up the only check of the load.
void SeasonalOfferController::onGameStarted() {
    state_ = &SeasonalOfferState::get();
}

const ValueMap& SeasonalOfferController::getUIParameters() const {
    return valueMapForKey(parameters(), "UI");
}

const BaseOfferProfile* SeasonalOfferController::getOfferProfile() const {
    const InAppSegmentProfile* segment = InAppSegmentationController::get().getUserInAppSegment();
    return segment ? BasicGemsOfferProfile::find(segment->featuredShopOffer.gemsOfferId) : nullptr;
}

// The season

bool SeasonalOfferController::isOpen() const {
    return state_ && isOpen(*state_);
}

// Looks only at purchases, not at the clock. With a start of 1000 and a purchase at 1500 the
// season is closed; a new start of 3000 opens it again.
bool SeasonalOfferController::isOpen(const SeasonalOfferState& state) const {
    return enabled_ && window_.start > state.purchasedTimestamp;
}

bool SeasonalOfferController::canOfferBeActivatedThisSession() const {
    return isOpen() && now() < window_.end;
}

// While the sale runs, `time` does not matter. After its end the window decides, and a purchase
// made in the season closes that way too, so the extra is not given twice.
bool SeasonalOfferController::isActiveWithinBonusTime(double time, double bonusSeconds) const {
    return active_ || (isOpen() && window_.contains(time, bonusSeconds));
}

bool SeasonalOfferController::isActiveWithinGracePeriod(double time) const {
    return isActiveWithinBonusTime(time, kOfferPurchaseGraceSeconds);
}

double SeasonalOfferController::getTimeUntilStart() const {
    return std::max(window_.start - now(), 0.);
}

double SeasonalOfferController::getTimeUntilEnd() const {
    return std::max(window_.end - now(), 0.);
}

void SeasonalOfferController::checkOffer() {
    // Once a load; the jobs take it from there.
    if (std::exchange(evaluated_, true) || !isOpen()) return;
    // For a window from 1000 to 2000, a check at 900 books the start, one at 1500 starts at once,
    // and one at 2000 does nothing.
    if (window_.start > now()) {
        scheduleThreadJob(
            kStartJob, [this] { startOffer(); }, window_.start);
    } else if (now() < window_.end) {
        startOffer();
    }
}

void SeasonalOfferController::startOffer() {
    unscheduleThreadJob(kStartJob);
    // On a later load in the same season the two times are equal and the block is skipped, so the
    // player keeps the packages chosen at the start even if another segment would fit by now.
    if (window_.start > state_->activationTimestamp) {
        // A new season: once for each start, however many loads it spans.
        state_->activationTimestamp = window_.start;
        state_->purchasedTimestamp = 0;
        // Must come before the request below, which sends the chosen ids to the server.
        calculateAndSaveOfferedProfileIds();
        QRSPlayer::get().seasonalOfferStarted(window_.start, state_->offeredProfileIds);
        UIGameState::get().seasonalOfferShown = false;
    }
    // `shouldShowOfferPopupOnActivation` reads this flag and the one cleared above, so both are
    // set before the offers are checked.
    active_ = true;
    OffersController::get().checkOffers(/*showPopup=*/true);
    postNotification(kNotificationSeasonalOfferStarted);
    scheduleThreadJob(
        kEndJob, [this] { endOffer(window_.end); }, window_.end);
}

// Reached from the end job or from a purchase. Dropping the job keeps it from ending the sale
// again after an early purchase. A purchase in the grace period does come here a second time, so
// listeners must bear a repeated notice.
void SeasonalOfferController::endOffer(double /*time*/) {
    unscheduleThreadJob(kEndJob);
    active_ = false;
    OffersController::get().checkOffers(/*showPopup=*/true);
    postNotification(kNotificationSeasonalOfferEnded);
}

// The first segment whose requirements are met wins, so their order in the parameters is their
// priority: a broad segment placed early hides the narrower ones after it.
void SeasonalOfferController::calculateAndSaveOfferedProfileIds() {
    const RequirementsChecker& checker = RequirementsChecker::get();
    for (const Value& entry : segments_) {
        const ValueMap& segment = entry.asValueMap();
        if (!checker.checkIfSatisfied(valueMapForKey(segment, "requirements"))) continue;
        state_->offeredProfileIds.clear();
        for (const Value& id : valueVectorForKey(segment, "profileIds"))
            state_->offeredProfileIds.push_back(id.asInt());
        return;
    }
}

// The packages

std::vector<const SeasonalOfferProfile*> SeasonalOfferController::getSegmentSpecificOffers() const {
    std::vector<const SeasonalOfferProfile*> offers;
    if (!state_) return offers;
    for (const int id : state_->offeredProfileIds) {
        const SeasonalOfferProfile* offer = GameProfile::get().getProfile(id, tables::kSeasonalOffers);
        // `findExtraForProduct` dereferences the package of each offer without a test and relies
        // on this filter.
        if (offer && offer->getSellablePackage()) offers.push_back(offer);
    }
    return offers;
}

const SeasonalOfferProfile* SeasonalOfferController::getSeasonalOfferProfileForOfferId(int gemsOfferId) const {
    const auto offers = getSegmentSpecificOffers();
    const auto found = std::ranges::find(offers, gemsOfferId, &SeasonalOfferProfile::gemsOfferId);
    return found == offers.end() ? nullptr : *found;
}

int SeasonalOfferController::getExtraGems(const BaseOfferProfile& offer) const {
    return shareOf(offer.gain, extraPercentage_);
}

std::optional<SeasonalOfferController::Extra> SeasonalOfferController::findExtraForProduct(
    std::string_view productId) const {
    // A deal of its own comes first and replaces the general share, not adds to it. For a package
    // of 500 gems at 25 percent, a deal with an `extraAmount` of 300 brings 300, while without a
    // deal it brings 125.
    for (const SeasonalOfferProfile* offer : getSegmentSpecificOffers()) {
        const BasicGemsOfferProfile& package = *offer->getSellablePackage();
        if (package.getProductId() == productId) return Extra{package.gain, offer->extraAmount};
    }
    const auto* shopPackage = InAppSegmentationController::get().getGemsShopOfferProfileWithProductId(productId);
    if (!shopPackage) return std::nullopt;
    return Extra{shopPackage->gain, getExtraGems(*shopPackage)};
}

// Purchases

bool SeasonalOfferController::onOfferBought(std::string_view productId, double time) {
    // Both tests come before any change, so a refused purchase leaves gems and state as they were.
    if (!isActiveWithinGracePeriod(time)) return false;
    const std::optional<Extra> extra = findExtraForProduct(productId);
    if (!extra) return false;

    // Read before the award, as the report needs the count without the extra.
    const int before = PlayerState::get().getPlayerGems();
    PlayerState::get().awardPlayerGems(extra->extraGems);
    reportExtraPastTheCounter(productId, extra->extraGems, before);
    // Saved before `endOffer`, so whoever reacts to the end already finds the season closed.
    state_->purchasedTimestamp = time;
    endOffer(time);
    return true;
}

// Applies the same two tests as `onOfferBought`, so the total is what the purchase would have
// brought: 500 gems with an extra of 125 are reported as 625.
std::optional<PurchaseFailedAnalyticsData> SeasonalOfferController::getPurchaseFailedAnalyticsData(
    std::string_view productId, double time) const {
    if (!isActiveWithinGracePeriod(time)) return std::nullopt;
    const std::optional<Extra> extra = findExtraForProduct(productId);
    if (!extra) return std::nullopt;
    return PurchaseFailedAnalyticsData{extra->packageGems + extra->extraGems, getOfferName()};
}

// What the player sees

QELLayer* SeasonalOfferController::showPopup(std::string_view placement) {
    // Set wherever the popup is opened from, so opening it by hand also stops the automatic
    // showing until a new season clears the flag.
    UIGameState::get().seasonalOfferShown = true;
    SeasonalOfferPopup* popup = SeasonalOfferPopup::create(placement);
    HudLayer::get().showPopup(popup, Show::AtOnce, Duplicate::Allow);
    return popup;
}

bool SeasonalOfferController::shouldShowOfferPopupOnActivation() const {
    return active_ && !UIGameState::get().seasonalOfferShown;
}

// Leaves `seasonalOfferShown` alone, so a quick purchase does not use up the season's popup.
bool SeasonalOfferController::showQuickPurchasePopup(const QuickPurchaseRequest& request) {
    HudLayer::get().showPopup(SeasonalOfferPopcornQuickPurchaseMenu::create(request), Show::AtOnce, Duplicate::Allow);
    return true;
}

QELLayer* SeasonalOfferController::createFeaturedPackageBannerCell() {
    return SeasonalPackageCell::create();
}
