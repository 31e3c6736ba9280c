// The Frenzy's timing and purchases: when the event and its discount start and end, and the Frenzy package.

#include "store/frenzy/FrenzyOfferController.h"

#include <algorithm>

#include "Base/content/GameProfile.h"
#include "Base/server/QRSTime.h"
#include "Base/server/requests/QRSPlayer.h"
#include "Base/values/ValueAccessors.h"
#include "settings/purchases/UserPurchaseState.h"
#include "shell/content/ContentController.h"
#include "shell/state/SessionState.h"
#include "shell/state/UIGameState.h"
#include "store/offers/OffersController.h"
#include "store/products/BasicGemsOfferProfile.h"
#include "store/products/InAppSegmentationController.h"

using namespace engine;

namespace {

constexpr std::string_view kRefreshJob = "frenzyOfferRefreshTimers";
constexpr int kSecondsPerHour = 3600;
constexpr double kSecondsPerDay = 86400;

constexpr auto now = QRSTime::currentTimeServer;

}  // namespace

FrenzyOfferController& FrenzyOfferController::get() {
    // The cast is unchecked and the pointer is dereferenced, so the OffersController must already
    // hold the offer of this type.
    return static_cast<FrenzyOfferController&>(*OffersController::get().getOfferByType(OfferType::Frenzy));
}

BaseOfferController* FrenzyOfferController::create() {
    return makeAutoreleased<FrenzyOfferController>();
}

void FrenzyOfferController::importParameters() {
    const ValueMap& parameters = valueMapForKey(getStoreParameters(), "frenzyParameters");
    enabled = boolForKey(parameters, "enabled");
    daysPlayedRequirement_ = intForKey(parameters, "daysPlayedRequirement");
    window_ = {doubleForKey(parameters, "startTimestamp"), doubleForKey(parameters, "endTimestamp")};
    discountDurationSeconds_ = intForKey(parameters, "discountDurationInHours") * kSecondsPerHour;
    discountPercent = intForKey(parameters, "discountPercent");
    npcTutorialLeadsToFrenzyTab_ = boolForKey(parameters, "npcTutorialLeadsToFrenzyTab");
    activatingProfileId_ = tryGetInt(parameters, "activatingProfileId");
    // A configured 0 means no package. The variant is told by whether this optional holds a value,
    // so 0 has to become empty to select the free one.
    if (activatingProfileId_ == 0) activatingProfileId_.reset();
    notificatorShowDelaySeconds_ = intForKey(parameters, "notificatorShowDelayHours") * kSecondsPerHour;

    // Cleared so that a repeated import replaces the list instead of adding to it.
    discountAvailableOnlyForNpcIds_.clear();
    for (const Value& id : valueVectorForKey(parameters, "discountAvailableOnlyForNpcIds")) {
        discountAvailableOnlyForNpcIds_.push_back(id.asInt());
    }
}

void FrenzyOfferController::onGameStarted() {
    purchaseState_ = &UserPurchaseState::get();
}

// Timing

double FrenzyOfferController::activationTimestamp() const {
    // Until onGameStarted has set the state, the answer is 0, the same as for a player who was
    // never granted a discount.
    return purchaseState_ ? purchaseState_->frenzyOfferActivationTimestamp : 0;
}

bool FrenzyOfferController::areRequirementsMet(double time) const {
    return SessionState::get().getDaysPlayed(time) >= daysPlayedRequirement_ &&
           ContentController::get().isSwitchCounterpartsEnabled();
}

bool FrenzyOfferController::isActiveWithinBonusTime(double time, double graceSeconds) const {
    // The last condition keeps the discount to once an event. With a start of 1000, an activation
    // at 900 belongs to an earlier event and leaves this one open, while one at 1000 or later
    // closes it.
    return enabled && purchaseState_ && areRequirementsMet(time) && window_.contains(time, graceSeconds) &&
           activationTimestamp() < window_.start;
}

bool FrenzyOfferController::isEventActive() const {
    return isActiveWithinBonusTime(now(), 0);
}

bool FrenzyOfferController::discountActivatedThisEvent() const {
    // Equality must count as activated, because the free variant records exactly the event's start
    // as its activation.
    return window_.start <= activationTimestamp();
}

double FrenzyOfferController::getDiscountEndTimestamp() const {
    return activationTimestamp() + discountDurationSeconds_;
}

double FrenzyOfferController::getTimeUntilDiscountEnd() const {
    return std::max(getDiscountEndTimestamp() - now(), 0.);
}

bool FrenzyOfferController::isDiscountActive() const {
    return getTimeUntilDiscountEnd() > 0;
}

bool FrenzyOfferController::isActive() const {
    // Both halves are needed. Granting the discount makes isEventActive false, and the discount
    // may outlast the event: 24 hours bought one hour before the end run 23 hours past it.
    return isDiscountActive() || isEventActive();
}

double FrenzyOfferController::getTimeUntilStart() const {
    return std::max(window_.start - now(), 0.);
}

double FrenzyOfferController::getTimeUntilEnd() const {
    return std::max(window_.end - now(), 0.);
}

// The life cycle

void FrenzyOfferController::checkOffer() {
    // Acts only when the stored flag and the present state differ, so repeated calls neither start
    // nor end the offer twice.
    if (offerStarted_ != isActive()) offerStarted_ ? offerExpired() : startOffer();
}

void FrenzyOfferController::startOffer() {
    checkIfNewFrenzyStarted();
    // Set before the notification and checkOffers below, so that a checkOffer call made from them
    // does not start the offer again.
    offerStarted_ = true;
    // The flag is not restored with the purchase state, so this may run while a discount granted
    // earlier is still on; it is then neither granted nor reported again.
    if (doesDiscountActivateUnconditionally() && !isDiscountActive()) {
        // Counted from the event's start, however late the player comes.
        startDiscount(window_.start);
        QRSPlayer::get().frenzyOfferDiscountStarted(now());
    }
    postNotification(kNotificationFrenzyUIRefresh);
    OffersController::get().checkOffers(/*showPopup=*/true);
}

void FrenzyOfferController::checkIfNewFrenzyStarted() {
    UIGameState& ui = UIGameState::get();
    // The start timestamp identifies the event. Restarting within the same event keeps the shown
    // flags, and a different start clears them.
    if (ui.lastFrenzyStartTimestamp == window_.start) return;
    ui.frenzyPopupShown = false;
    ui.firstTimeQuickPurchaseShown = false;
    ui.lastFrenzyStartTimestamp = window_.start;
}

void FrenzyOfferController::offerExpired() {
    offerStarted_ = false;
    endOffer(now());
    // In the package variant the event can pass without a purchase. No discount has ended then,
    // and only the refresh from endOffer is posted.
    if (discountActivatedThisEvent()) postNotification(kNotificationFrenzyDiscountEnded);
}

void FrenzyOfferController::endOffer(double /*time*/) {
    postNotification(kNotificationFrenzyUIRefresh);
}

void FrenzyOfferController::startDiscount(double activationTime) {
    unscheduleThreadJob(kRefreshJob);
    purchaseState_->frenzyOfferActivationTimestamp = activationTime;
    postNotification(kNotificationFrenzyUIRefresh);
    // A discount counted from the event's start may be over when it is granted, as when 24 hours
    // are granted 30 hours in. No job is set then.
    if (now() < getDiscountEndTimestamp()) {
        scheduleThreadJob(
            kRefreshJob, [this] { refreshTimers(); }, getDiscountEndTimestamp());
    }
}

void FrenzyOfferController::refreshTimers() {
    unscheduleThreadJob(kRefreshJob);
    // Comes before the next moment is chosen, because it may grant the discount and so change the
    // activation time read below.
    checkOffer();

    const double time = now();
    // With 3 days required, this is the install time plus 259200 seconds.
    const double requirementMet = SessionState::get().firstInstallTime + daysPlayedRequirement_ * kSecondsPerDay;
    std::optional<double> wakeUp;
    // The first matching case sets the one wake-up, and the job calls this method again to choose
    // the next. In the package variant, for an event from 1000 to 5000 with the requirements met
    // and no discount running, a call at 400 waits for 1000 and the call at 1000 waits for 5000.
    // If no case matches, no further wake-up is set here.
    if (time < window_.start) {
        wakeUp = window_.start;
    } else if (time < requirementMet && requirementMet < window_.end) {
        wakeUp = requirementMet;
    } else if (time < getDiscountEndTimestamp()) {
        wakeUp = getDiscountEndTimestamp();
    } else if (time < window_.end && activationTimestamp() < window_.start) {
        wakeUp = window_.end;
    }
    if (wakeUp)
        scheduleThreadJob(
            kRefreshJob, [this] { refreshTimers(); }, *wakeUp);
}

void FrenzyOfferController::resetFrenzyUIState() {
    UIGameState::get().frenzyPopupShown = false;
}

void FrenzyOfferController::declinedForPremiumContent() {
    postNotification(kNotificationFrenzyUIRefresh);
}

// The Frenzy package

const BasicGemsOfferProfile* FrenzyOfferController::getFrenzyPackage() const {
    if (!activatingProfileId_) return nullptr;
    const BasicGemsOfferProfile* package = BasicGemsOfferProfile::find(*activatingProfileId_);
    // A profile without a store product counts as no package. The variant does not change with it,
    // since that depends on the configured id alone.
    return package && package->inAppProduct ? package : nullptr;
}

const BaseOfferProfile* FrenzyOfferController::getOfferProfile() const {
    return getFrenzyPackage();
}

bool FrenzyOfferController::doesDiscountActivateWithProduct(std::string_view productId) const {
    const BasicGemsOfferProfile* package = getFrenzyPackage();
    return package && package->getProductId() == productId;
}

bool FrenzyOfferController::isProductFrenzyOffer(std::string_view productId, double time) const {
    // Judged at the time passed in, not at the present, and with the purchase grace added to the
    // window check.
    return isActiveWithinBonusTime(time, kOfferPurchaseGraceSeconds) && doesDiscountActivateWithProduct(productId);
}

bool FrenzyOfferController::onOfferBought(std::string_view productId, double time) {
    // Once an event: a second purchase of the package does not start the discount again.
    if (!isProductFrenzyOffer(productId, time)) return false;
    startDiscount(time);
    return true;
}

std::optional<PurchaseFailedAnalyticsData> FrenzyOfferController::getPurchaseFailedAnalyticsData(
    std::string_view productId, double time) const {
    if (!isProductFrenzyOffer(productId, time)) return std::nullopt;
    const BasicGemsOfferProfile* package =
        InAppSegmentationController::get().getBasicGemsOfferProfileWithProductId(productId);
    // If the product has no gem profile, a gain of 0 is reported under the offer's name.
    return PurchaseFailedAnalyticsData{package ? package->gain : 0, getOfferName()};
}
