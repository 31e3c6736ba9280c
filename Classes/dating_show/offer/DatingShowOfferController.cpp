/*
 * Ties the gem package to the running dating show: the start, end, requirements and purchase
 * status come from DatingShowController, while importParameters copies the package and look ids
 * from the show's parameters. Both isActive and the product lookup go through isActiveAt, the
 * first with the server's current time and no grace, the second with the caller's time and the
 * purchase grace. onOfferBought accepts a product through that same lookup before it records
 * anything. The ids are 0 until importParameters has run.
 */
#include "dating_show/offer/DatingShowOfferController.h"

#include "Base/content/GameProfile.h"
#include "Base/content/RequirementsChecker.h"
#include "Base/hud/HudLayer.h"
#include "Base/server/QRSTime.h"
#include "Base/values/ValueAccessors.h"
#include "avatar/looks/CharacterHairstyleProfile.h"
#include "avatar/looks/CharacterOutfitProfile.h"
#include "dating_show/DatingShowController.h"
#include "dating_show/model/DatingShowState.h"
#include "dating_show/model/DatingShowUIState.h"
#include "dating_show/offer/DatingShowOfferCell.h"
#include "dating_show/offer/DatingShowOfferPopup.h"
#include "shell/state/PlayerState.h"
#include "store/offers/OfferWindow.h"
#include "store/offers/OffersController.h"
#include "store/products/BasicGemsOfferProfile.h"

namespace {

/// The item that holds the show's own art.
constexpr int kShowArtItem = 62000;

DatingShowController& show() {
    return DatingShowController::get();
}

}  // namespace

BaseOfferController* DatingShowOfferController::create() {
    return engine::makeAutoreleased<DatingShowOfferController>();
}

DatingShowOfferController* DatingShowOfferController::get() {
    // The cast gives null both for a null offer and for one of another class, so callers have to
    // check the result.
    return dynamic_cast<DatingShowOfferController*>(OffersController::get().getOfferByType(OfferType::DatingShow));
}

// Reads the show's parameters directly, so it works without a controller instance, unlike the
// member copy that importParameters fills.
int DatingShowOfferController::getSpecialOutfitId() {
    return intForKey(DatingShowController::getParameters(), "specialOutfitId");
}

int DatingShowOfferController::getSpecialHairstyleId() {
    return intForKey(DatingShowController::getParameters(), "specialHairstyleId");
}

bool DatingShowOfferController::shouldShowPopup() {
    // Remembering the start time instead of a flag makes the popup due again for the next show
    // without a reset: after a show that started at 1000, one starting at 5000 no longer matches
    // the stored value.
    return DatingShowUIState::get().offerShownForEventStartTimestamp != show().startTimestamp &&
           !show().isOfferBoughtForCurrentEvent();
}

void DatingShowOfferController::setPopupShown() {
    DatingShowUIState::get().offerShownForEventStartTimestamp = show().startTimestamp;
}

void DatingShowOfferController::importParameters() {
    const engine::ValueMap& parameters = DatingShowController::getParameters();
    offerProfileId_ = intForKey(parameters, "offerProfileId");
    specialOutfitId_ = intForKey(parameters, "specialOutfitId");
    specialHairstyleId_ = intForKey(parameters, "specialHairstyleId");
}

void DatingShowOfferController::addDLCIds(std::set<int>& ids) const {
    // Checks just the "enabled" requirement and the remaining time. Unlike isActiveAt, it ignores
    // the other requirements and a purchase, so the looks' downloads stay listed for a player who
    // has bought the offer.
    const bool enabled = RequirementsChecker::get().checkIfSpecificRequirementSatisfied(show().requirements, "enabled");
    if (!enabled || show().getRemainingEventTime() <= 0) return;
    const GameProfile& content = GameProfile::get();
    if (const auto* outfit = content.getProfile(specialOutfitId_, tables::kCharacterOutfits)) outfit->addDLCIds(ids);
    if (const auto* hair = content.getProfile(specialHairstyleId_, tables::kCharacterHairstyles)) hair->addDLCIds(ids);
    // Added even when neither look has a profile, because the show's art does not depend on them.
    ids.insert(kShowArtItem);
}

const BaseOfferProfile* DatingShowOfferController::getOfferProfile() const {
    return BasicGemsOfferProfile::find(offerProfileId_);
}

// All three conditions must hold, so buying the offer ends it for this show even while its window
// is still open.
bool DatingShowOfferController::isActiveAt(double time, double grace) const {
    const OfferWindow window{.start = show().startTimestamp, .end = show().endTimestamp};
    return !show().isOfferBoughtForCurrentEvent() && show().areRequirementsMet() && window.contains(time, grace);
}

bool DatingShowOfferController::isActive() const {
    return isActiveAt(QRSTime::currentTimeServer(), 0);
}

double DatingShowOfferController::getStartTimestamp() const {
    return show().startTimestamp;
}

double DatingShowOfferController::getTimeUntilStart() const {
    return show().getTimeUntilEventStart();
}

double DatingShowOfferController::getTimeUntilEnd() const {
    return show().getRemainingEventTime();
}

QELLayer* DatingShowOfferController::showPopup(std::string_view) {
    // With an empty continuation, the popup's closeAndContinue ends as a plain close.
    DatingShowOfferPopup* popup = DatingShowOfferPopup::create(/*withNextChapter=*/false, {});
    if (popup) HudLayer::get().showPopup(popup, Show::AtOnce);
    return popup;
}

QELLayer* DatingShowOfferController::createFeaturedPackageBannerCell() {
    return DatingShowOfferCell::create();
}

const BasicGemsOfferProfile* DatingShowOfferController::getOfferProfileFromProductId(std::string_view productId,
                                                                                     double time) const {
    // The grace lets a purchase that completes shortly after the show's end still find its
    // package, though isActive no longer offers it.
    if (!isActiveAt(time, kOfferPurchaseGraceSeconds)) return nullptr;
    return BasicGemsOfferProfile::findSelling(offerProfileId_, productId);
}

bool DatingShowOfferController::onOfferBought(std::string_view productId, double time) {
    // Has to come before the purchase is recorded, because an offer that counts as bought is no
    // longer active and its product would not be found. A product of another offer also ends here,
    // with nothing changed.
    if (!getOfferProfileFromProductId(productId, time)) return false;
    DatingShowState& state = DatingShowState::get();
    // The looks are recorded twice, in the show's state and in the player's lists of offer looks.
    // The package's gems are not added here.
    state.boughtItems.insert(specialOutfitId_);
    state.boughtItems.insert(specialHairstyleId_);
    state.offerPurchaseEventIds.insert(show().datingShowId);
    PlayerState& player = PlayerState::get();
    player.addToOfferBoughtOutfitIdsFemale(specialOutfitId_);
    player.addToOfferBoughtHairstyleIdsFemale(specialHairstyleId_);
    // Comes last so that the offers are checked against the recorded purchase.
    OffersController::get().recheckOffers();
    return true;
}

std::optional<PurchaseFailedAnalyticsData> DatingShowOfferController::getPurchaseFailedAnalyticsData(
    std::string_view productId, double time) const {
    // Uses the same lookup as a successful purchase, so a foreign product or a time outside the
    // window and its grace gives no analytics data.
    const BasicGemsOfferProfile* package = getOfferProfileFromProductId(productId, time);
    if (!package) return std::nullopt;
    return PurchaseFailedAnalyticsData{.amount = package->gain, .offerName = "TheRealDealOffer"};
}
