/*
 * Runs the offer as a series of timed windows. The saved activation times in
 * FirstPurchaseOfferState tell which occurrence is current, and importParameters must have filled
 * the series before a profile can be found. Whether the offer can be bought is worked out afresh
 * from the clock, the profile and the player's payments, while active_ remembers what was last
 * announced; checkOffer brings the two into line. A request for gems opens the next window, and
 * the scheduled job, a purchase, a refusal or checkOffer ends it.
 */
#include "store/first_purchase/FirstPurchaseOfferController.h"

#include <algorithm>
#include <limits>

#include "Base/content/GameProfile.h"
#include "Base/hud/HudLayer.h"
#include "Base/server/QRSTime.h"
#include "Base/server/requests/QRSPlayer.h"
#include "Base/values/ValueAccessors.h"
#include "platform/analytics/AnalyticsController.h"
#include "settings/purchases/UserPurchaseState.h"
#include "shell/state/SessionState.h"
#include "store/first_purchase/FirstPurchaseActionButton.h"
#include "store/first_purchase/FirstPurchaseBannerCell.h"
#include "store/first_purchase/FirstPurchaseOfferProfile.h"
#include "store/first_purchase/FirstPurchaseOfferState.h"
#include "store/first_purchase/OneTimeOfferConfirmationPopup.h"
#include "store/first_purchase/OneTimeOfferPopup.h"
#include "store/first_purchase/StarterPackPopup.h"
#include "store/offers/OffersController.h"
#include "store/products/BasicGemsOfferProfile.h"
#include "store/products/InAppSegmentationController.h"

using namespace engine;

namespace {

constexpr double kSecondsPerDay = 86400;
constexpr std::string_view kEndJob = "firstPurchaseOfferEnd";

constexpr auto now = QRSTime::currentTimeServer;
constexpr auto state = FirstPurchaseOfferState::get;

// Also the index of the next occurrence: with two activations saved, 0 and 1 have begun and 2
// comes next.
std::size_t startedOccurrences() {
    return state().occurrenceActivations.size();
}

bool hasPaid() {
    return UserPurchaseState::get().firstPurchaseTime > 0;
}

// A popup that could not be created is not recorded, so it uses up neither the limit nor the
// cooldown.
QELLayer* showAndCount(QELLayer* popup) {
    if (!popup) return nullptr;
    state().appendPopupShown(now());
    HudLayer::get().showPopup(popup, Show::AtOnce, Duplicate::Allow);
    return popup;
}

}  // namespace

// The cast is unchecked, so the controller registered for this type must be of this class.
FirstPurchaseOfferController& FirstPurchaseOfferController::get() {
    return static_cast<FirstPurchaseOfferController&>(
        *OffersController::get().getOfferByType(OfferType::FirstPurchase));
}

void FirstPurchaseOfferController::importParameters() {
    const ValueMap& parameters = valueMapForKey(getStoreParameters(), "firstPurchaseOffer");
    enabled_ = boolForKey(parameters, "enabled");
    maxDsiExclusive_ = intForKey(parameters, "maxDsiExclusive");

    // Cleared so that a second import replaces the series instead of lengthening it. Saved
    // activations match entries by position, so reordering the configured list changes the profile
    // of an occurrence that has already begun.
    occurrences_.clear();
    for (const Value& entry : valueVectorForKey(parameters, "occurrences")) {
        const ValueMap& occurrence = entry.asValueMap();
        occurrences_.push_back({intForKey(occurrence, "profileId", intForKey(parameters, "defaultProfileId")),
                                intForKey(occurrence, "delayFromPreviousSeconds")});
    }
}

// The window

const FirstPurchaseOfferProfile* FirstPurchaseOfferController::getProfile(std::size_t occurrence) const {
    if (occurrence >= occurrences_.size()) return nullptr;
    return GameProfile::get().getProfile(occurrences_[occurrence].profileId, tables::kFirstPurchaseOffers);
}

// Null before the first occurrence, and also when the configured series has become shorter than
// the saved activations.
const FirstPurchaseOfferProfile* FirstPurchaseOfferController::getCurrentProfile() const {
    return startedOccurrences() > 0 ? getProfile(startedOccurrences() - 1) : nullptr;
}

const BaseOfferProfile* FirstPurchaseOfferController::getOfferProfile() const {
    const FirstPurchaseOfferProfile* profile = getCurrentProfile();
    return profile ? profile->getBasicGemsOfferProfile() : nullptr;
}

double FirstPurchaseOfferController::getStartTimestamp() const {
    return startedOccurrences() > 0 ? state().occurrenceActivations.back() : 0;
}

// With an install at 1,000,000 and a limit of 3 days, this gives 1,000,000 + 259,200 = 1,259,200.
// From that second on the window is closed, as isWindowActive compares with less-than. Infinity
// lets getEndTime fall back to the occurrence's own end.
double FirstPurchaseOfferController::getDayLimit() const {
    const double installTime = SessionState::get().firstInstallTime;
    if (installTime <= 0 || maxDsiExclusive_ <= 0) return std::numeric_limits<double>::infinity();
    return installTime + maxDsiExclusive_ * kSecondsPerDay;
}

// Zero stands for a window that is already over, so the comparisons with now() need no special
// case. A start at 5000 with a duration of 3600 ends at 8600, or at 8000 in getEndTime if the day
// limit falls there.
double FirstPurchaseOfferController::getOccurrenceEnd() const {
    const FirstPurchaseOfferProfile* profile = getCurrentProfile();
    if (!profile || profile->durationSeconds <= 0 || getStartTimestamp() <= 0) return 0;
    return getStartTimestamp() + profile->durationSeconds;
}

double FirstPurchaseOfferController::getEndTime() const {
    return std::min(getOccurrenceEnd(), getDayLimit());
}

double FirstPurchaseOfferController::getTimeUntilEnd() const {
    return std::max(getEndTime() - now(), 0.0);
}

bool FirstPurchaseOfferController::isWindowActive() const {
    const FirstPurchaseOfferProfile* profile = getCurrentProfile();
    if (!enabled_ || !profile || !profile->enabled) return false;
    // A refusal shuts one-time profiles only; a starter pack later in the series can still run.
    return !(profile->isOneTime() && state().declined) && now() < getEndTime();
}

bool FirstPurchaseOfferController::canBeBought() const {
    return isWindowActive() && !hasPaid();
}

// Starting and ending

void FirstPurchaseOfferController::checkOffer() {
    // Restarting an occurrence that is still open, as after onGameStarted has reset active_, goes
    // straight to startOffer and adds no activation, so its end does not move.
    if (canBeBought() == active_) return;
    active_ ? endOffer(0) : startOffer();
}

bool FirstPurchaseOfferController::startNextOccurrence() {
    const std::size_t next = startedOccurrences();
    const FirstPurchaseOfferProfile* profile = getProfile(next);
    if (!profile || !profile->enabled) return false;
    // The delay counts from the previous start, not from its end: after a start at 10,000, a delay
    // of 86,400 allows the next at 96,400. The first occurrence ignores its delay.
    if (next > 0 && now() < getStartTimestamp() + occurrences_[next].delayFromPreviousSeconds) return false;

    // Must come before startOffer, which takes the current profile and the end time from the saved
    // activations.
    state().appendOccurrenceActivation(now());
    QRSPlayer::get().firstPurchaseOfferStarted(getStartTimestamp());
    startingForQuickPurchase_ = true;
    startOffer();
    startingForQuickPurchase_ = false;
    return true;
}

void FirstPurchaseOfferController::startOffer() {
    // Set before the calls below, because listeners ask isActive: the button's updateVisibility
    // would stay hidden otherwise.
    active_ = true;
    OffersController::get().checkOffers(/*showPopup=*/true);
    if (getCurrentProfile())
        scheduleThreadJob(
            kEndJob, [this] { endOffer(0); }, getEndTime());
    postNotification(kNotificationFirstPurchaseOfferStarted);
}

void FirstPurchaseOfferController::endOffer(double) {
    // When a purchase or a refusal ends the offer early, the job is still waiting and could
    // otherwise cut a later occurrence short.
    unscheduleThreadJob(kEndJob);
    active_ = false;
    OffersController::get().checkOffers(/*showPopup=*/true);
    postNotification(kNotificationFirstPurchaseOfferEnded);
}

bool FirstPurchaseOfferController::onOfferBought(std::string_view productId, double time) {
    const BaseOfferProfile* offer = getOfferProfile();
    // canBeBought would not do here, as it turns false once this very payment is recorded as the
    // player's first. False tells the caller that the purchase was not this offer's.
    if (!offer || !isWindowActive() || productId.empty() || offer->getProductId() != productId) return false;

    AnalyticsController::offerPurchased(getOfferName(),
                                        getCurrentProfile()->isOneTime() ? "OneTimeOffer" : "StarterPack", productId,
                                        offer->getPriceInDollars());
    state().purchaseTimestamp = time;
    endOffer(0);
    return true;
}

void FirstPurchaseOfferController::decline() {
    // Set before endOffer, so that a check made while the offer is ending finds the one-time
    // window closed and does not start it again.
    state().declined = true;
    QRSPlayer::get().firstPurchaseOfferDeclined();
    endOffer(0);
}

// Popups

bool FirstPurchaseOfferController::showQuickPurchasePopup(const QuickPurchaseRequest& request) {
    // Tested before a new occurrence is opened, so that a player who cannot buy does not use up a
    // place in the series.
    if (!enabled_ || hasPaid() || now() >= getDayLimit()) return false;
    // A window that is still running is used again. Before the first occurrence the end is 0, so
    // the first request goes on to open one.
    if (now() >= getOccurrenceEnd() && !startNextOccurrence()) return false;
    return showPopup({}, request.onSuccess) != nullptr;
}

bool FirstPurchaseOfferController::shouldShowOfferPopupOnActivation() const {
    if (startingForQuickPurchase_ || !canBeBought()) return false;
    const FirstPurchaseOfferProfile& profile = *getCurrentProfile();
    const std::vector<double>& shown = state().popupsShownInCurrentOccurrence;
    // One-time offers do not pop up on activation. With a maximum of 3 and a cooldown of 3600,
    // popups shown at 1000 and 5000 allow the third from 8600. A maximum of 0 allows none.
    if (profile.isOneTime() || std::ssize(shown) >= profile.maxPopupsPerOccurrence) return false;
    return shown.empty() || now() >= shown.back() + profile.popupCooldownSeconds;
}

QELLayer* FirstPurchaseOfferController::showPopup(std::string_view, const Callback& onPurchased) {
    if (!canBeBought() || !getOfferProfile()) return nullptr;
    const FirstPurchaseOfferProfile& profile = *getCurrentProfile();
    if (profile.isOneTime()) return showOneTimeOfferPopup(profile, onPurchased);
    return showAndCount(StarterPackPopup::create(profile, onPurchased));
}

QELLayer* FirstPurchaseOfferController::showOneTimeOfferPopup(const FirstPurchaseOfferProfile& profile,
                                                              const Callback& onPurchased) {
    if (!canBeBought()) return nullptr;
    // The two one-time popups lead to each other through these callbacks, and each step tests
    // canBeBought again because the window may have run out in between. The profile is held by
    // reference and must outlive the popup; onPurchased is copied. Each return to the offer is
    // counted as another popup, the confirmation is not.
    const auto askAgain = [this, &profile, onPurchased] { showOneTimeOfferConfirmation(profile, onPurchased); };
    return showAndCount(OneTimeOfferPopup::create(profile, onPurchased, askAgain));
}

void FirstPurchaseOfferController::showOneTimeOfferConfirmation(const FirstPurchaseOfferProfile& profile,
                                                                const Callback& onPurchased) {
    if (!canBeBought()) return;
    const auto takeOffer = [this, &profile, onPurchased] { showOneTimeOfferPopup(profile, onPurchased); };
    HudLayer::get().showPopup(OneTimeOfferConfirmationPopup::create(profile, takeOffer, [this] { decline(); }),
                              Show::AtOnce, Duplicate::Allow);
}

// The button and the banner

bool FirstPurchaseOfferController::shouldShowPersistentOfferSurfaces() const {
    const FirstPurchaseOfferProfile* profile = getCurrentProfile();
    // Before the first window there is no current profile, so the coming one decides, and the
    // header can create its button ahead of time.
    if (!profile) profile = getProfile(startedOccurrences());
    return profile && !profile->isOneTime();
}

Node* FirstPurchaseOfferController::createHUDActionButton() {
    return shouldShowPersistentOfferSurfaces() ? FirstPurchaseActionButton::create() : nullptr;
}

bool FirstPurchaseOfferController::isFeaturedPackage() const {
    const FirstPurchaseOfferProfile* profile = getCurrentProfile();
    return !profile || !profile->isOneTime();
}

QELLayer* FirstPurchaseOfferController::createFeaturedPackageBannerCell() {
    // An offer profile exists only when there is a current profile, which is why that one is used
    // below without a test.
    if (!getOfferProfile() || !isFeaturedPackage()) return nullptr;
    return FirstPurchaseBannerCell::create(*getOfferProfile(), getCurrentProfile()->getOriginalPriceGemsOfferProfile());
}
