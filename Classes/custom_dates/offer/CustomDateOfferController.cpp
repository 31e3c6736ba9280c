/*
 * Sells the early opening of a locked custom-date event and carries out the purchase. The package
 * and outfit ids come from the "customDates" parameters, so importParameters must run before
 * anything that looks them up. The event's dates and lock come from CustomDateController, and
 * isActiveWithinBonusTime combines them into the one test behind isActive and the product lookup.
 * That lookup in turn decides whether onOfferBought and the failure analytics treat a product as
 * this offer's own.
 */
#include "custom_dates/offer/CustomDateOfferController.h"

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/events/ObserverEventHandler.h"
#include "Base/hud/HudLayer.h"
#include "Base/server/QRSTime.h"
#include "Base/values/ValueAccessors.h"
#include "avatar/looks/CharacterOutfitProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "avatar/pictures/AvatarCreator.h"
#include "custom_dates/control/CustomDateController.h"
#include "custom_dates/model/CustomDatesState.h"
#include "custom_dates/offer/CustomDatePackageCell.h"
#include "custom_dates/offer/CustomDatesOfferPopup.h"
#include "platform/analytics/AnalyticsController.h"
#include "shell/model/Model.h"
#include "shell/state/PlayerState.h"
#include "shell/state/PlayerStateController.h"
#include "shell/state/UIGameState.h"
#include "store/offers/OfferWindow.h"
#include "store/offers/OffersController.h"
#include "store/products/BasicGemsOfferProfile.h"

namespace {

const CharacterOutfitProfile* findOutfit(int id) {
    return GameProfile::get().getProfile(id, tables::kCharacterOutfits);
}

}  // namespace

BaseOfferController* CustomDateOfferController::create() {
    return engine::makeAutoreleased<CustomDateOfferController>();
}

// The cast also yields null if the offer registered under this type is of another class.
CustomDateOfferController* CustomDateOfferController::get() {
    return dynamic_cast<CustomDateOfferController*>(OffersController::get().getOfferByType(OfferType::CustomDate));
}

void CustomDateOfferController::importParameters() {
    const engine::ValueMap& section = Parameters::get().getSection("customDates");
    unlockEventProfileId_ = intForKey(section, "unlockEventProfileId");
    specialOutfitId_ = intForKey(section, "specialOutfitId");
}

// Adds the special outfit's downloads while the event is enabled and not over. The start isn't
// tested here, nor whether the offer was bought, and an outfit id without a record adds nothing.
void CustomDateOfferController::addDLCIds(std::set<int>& ids) const {
    const CustomDateController& event = CustomDateController::get();
    if (!event.isEnabled() || event.getTimeUntilEnd() <= 0) return;
    if (const CharacterOutfitProfile* outfit = findOutfit(specialOutfitId_)) outfit->addDLCIds(ids);
}

const BaseOfferProfile* CustomDateOfferController::getOfferProfile() const {
    return BasicGemsOfferProfile::find(unlockEventProfileId_);
}

// The grace only widens the time window; the event must still be enabled, locked at that time, not
// yet bought into, and have someone to date. With an end at 1000 and a grace of 60, a time of 1050
// is within the window, while isActive, which passes 0, would turn it down.
bool CustomDateOfferController::isActiveWithinBonusTime(double time, double grace) const {
    const CustomDateController& event = CustomDateController::get();
    const OfferWindow window{.start = event.getStartTimestamp(), .end = event.getEndTimestamp()};
    return !event.isOfferBoughtForCurrentEvent() && event.isEnabled() && window.contains(time, grace) &&
           event.hasValidNPCToDate() && event.isEventLocked(time);
}

bool CustomDateOfferController::isActive() const {
    return isActiveWithinBonusTime(QRSTime::currentTimeServer(), 0);
}

double CustomDateOfferController::getStartTimestamp() const {
    return CustomDateController::get().getStartTimestamp();
}

// Negative once the event has started: a start at 1000 and a server time of 1300 give -300.
double CustomDateOfferController::getTimeUntilStart() const {
    return getStartTimestamp() - QRSTime::currentTimeServer();
}

double CustomDateOfferController::getTimeUntilEnd() const {
    return CustomDateController::get().getEndTimestamp() - QRSTime::currentTimeServer();
}

// Returns null, with nothing queued, when the popup can't be created.
QELLayer* CustomDateOfferController::showPopup(std::string_view placement) {
    CustomDatesOfferPopup* popup = CustomDatesOfferPopup::create(placement);
    if (popup) HudLayer::get().showPopup(popup, Show::Queued);
    return popup;
}

QELLayer* CustomDateOfferController::createFeaturedPackageBannerCell() {
    return CustomDatePackageCell::create();
}

// The offer is judged at the time passed in, not at the current time, so a purchase confirmed late
// is still measured by when it was made. Null means either that the offer couldn't be bought then
// or that the product isn't its own.
const BasicGemsOfferProfile* CustomDateOfferController::getOfferProfileFromProductId(std::string_view productId,
                                                                                     double time) const {
    if (!isActiveWithinBonusTime(time, kOfferPurchaseGraceSeconds)) return nullptr;
    return BasicGemsOfferProfile::findSelling(unlockEventProfileId_, productId);
}

// Returns false, having changed nothing, for a product that isn't this offer's or a time at which
// it couldn't be bought.
bool CustomDateOfferController::onOfferBought(std::string_view productId, double time) {
    if (!getOfferProfileFromProductId(productId, time)) return false;
    CustomDateController& event = CustomDateController::get();
    // Read before the purchase time is stored below, so that it tells how the purchase found the
    // event.
    const bool wasLocked = event.isEventLocked(time);
    // A player who already has the outfit keeps the present look.
    if (!event.isSpecialOutfitBought()) dressInSpecialOutfit();

    CustomDatesState::get().offerPurchaseTimestamp = time;
    UIGameState& ui = UIGameState::get();
    if (wasLocked) ui.miniGameTabShowOnNextTrigger = true;
    // Comes after the purchase time is stored, so that the offers are checked again with this
    // purchase in place.
    OffersController::get().recheckOffers();
    postNotification(kNotificationCustomDateLastDateUnlocked);
    AnalyticsController::customDateUnlocked("OfferBought", 0);
    ui.customDatesLastEventUnlockCheckTimestamp = time;
    ui.customDatesLastDateUnlockCheckTimestamp = time;
    return true;
}

void CustomDateOfferController::dressInSpecialOutfit() const {
    // Without the outfit's record the purchase still opens the event; there is just nothing to put on.
    const CharacterOutfitProfile* outfit = findOutfit(specialOutfitId_);
    const PlayerLook* clothes = outfit ? outfit->getLook() : nullptr;
    // Leaves before the outfit is recorded as bought, so an outfit without a look is neither owned
    // nor worn.
    if (!clothes) return;
    PlayerState& player = PlayerState::get();
    player.addToOfferBoughtOutfitIdsFemale(specialOutfitId_);
    // The clothes go onto a copy, and storePlayerAvatar then makes the change. Skin, hairstyle and
    // background are passed as the player has them, so only the outfit id is new.
    PlayerLook& look = *player.currentPlayerLook->copy();
    look.setClothesFrom(*clothes);
    AvatarCreator::storePlayerAvatar(look, player.skinProfileId, player.hairstyleProfileId, specialOutfitId_,
                                     player.backgroundProfileId);
}

// The amount reported is the package's gain, not its price. A product that fails the offer's own
// lookup gives no data.
std::optional<PurchaseFailedAnalyticsData> CustomDateOfferController::getPurchaseFailedAnalyticsData(
    std::string_view productId, double time) const {
    const BasicGemsOfferProfile* package = getOfferProfileFromProductId(productId, time);
    if (!package) return std::nullopt;
    return PurchaseFailedAnalyticsData{.amount = package->gain, .offerName = "UnlockCustomDate"};
}
