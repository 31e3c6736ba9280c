/*
 * Runs a popup that offers one gem package and counts down the time left to buy it. Creation takes
 * the package from the offer controller, fills the nodes with the "offerPopup" settings and starts
 * a repeating clock. The popup leaves through exitMenu, whether by the close button, the clock
 * reaching zero or one of three event notifications. While it is up, a flag in
 * InAppPurchaseManager says so: setting the header raises it and onExit lowers it.
 */
#include "custom_dates/offer/CustomDatesOfferPopup.h"

#include "Base/content/Parameters.h"
#include "Base/localization/LocalizedText.h"
#include "Base/values/ValueAccessors.h"
#include "custom_dates/control/CustomDateController.h"
#include "custom_dates/offer/CustomDateOfferController.h"
#include "engine/text/Label.h"
#include "store/offers/OfferColours.h"
#include "store/products/BasicGemsOfferProfile.h"
#include "store/purchase/InAppPurchaseManager.h"

using namespace engine;

namespace {

constexpr float kClockInterval = 0.2f;
constexpr std::string_view kClockTimer = "updateOfferDuration";

const ValueMap& colours() {
    return valueMapForKey(Parameters::get().getSection("customDates"), "offerPopup");
}

}  // namespace

CustomDatesOfferPopup* CustomDatesOfferPopup::create(std::string_view placement) {
    return createObjectFunction<CustomDatesOfferPopup>(placement);
}

bool CustomDatesOfferPopup::init(std::string_view placement) {
    if (!initPopup("CustomDatesOfferPopup.plist", {.backdrop = Backdrop::FadesIn})) return false;
    shownAsPopup = true;
    // A purchase must not be left halfway by the back key.
    backKeyAction = BackKeyAction::Ignore;
    placement_ = placement;
    // There may be no offer controller; package_ is then null, and stays so for the life of the
    // popup.
    const CustomDateOfferController* offer = CustomDateOfferController::get();
    package_ = offer ? static_cast<const BasicGemsOfferProfile*>(offer->getOfferProfile()) : nullptr;
    setAppearance();
    return true;
}

Handler CustomDatesOfferPopup::getHandleForSelector(std::string_view name) {
    // Any name but "closeClicked" goes on to InAppMenuHandler, so the buttons of the base class
    // keep their handlers.
    return select(name, {{"closeClicked", &CustomDatesOfferPopup::exitMenu}},
                  InAppMenuHandler::getHandleForSelector(name));
}

void CustomDatesOfferPopup::setAppearance() {
    showGemsPackage(package_, colours());
    tintOfferLabel(node<Label>("clockLabel"), colours(), "timerLabelColor");
    tintOfferLabel(node<Label>("subtitle"), colours(), "headerSubtitleLabelColor");
    // The direct call fills the label without waiting for the first tick. It has to come after
    // schedule: if the time is already up it unschedules the timer, which would otherwise be
    // started on a popup that is leaving.
    schedule(kClockTimer, kClockInterval, [this] { updateOfferDuration(); });
    updateOfferDuration();
}

void CustomDatesOfferPopup::updateOfferDuration() {
    const double left = CustomDateController::get().getTimeUntilEnd();
    if (left <= 0) {
        // Stopped first, so that later ticks don't call exitMenu again while the popup closes.
        unschedule(kClockTimer);
        return exitMenu();
    }
    setLabel("clockLabel", LocalizedText::createClockStringFromTimestamp(left));
}

void CustomDatesOfferPopup::onEnter() {
    // It rises in as every popup does.
    InAppMenuHandler::onEnter();
    reportOfferShown("UnlockCustomDate", placement_, package_);
}

void CustomDatesOfferPopup::addObservers() {
    InAppMenuHandler::addObservers();
    for (const std::string_view event :
         {kNotificationCustomDateLastDateUnlocked, kNotificationCustomDateEventUnlockedAutomatically,
          kNotificationCustomDateFeatureEnded}) {
        addObserver(event, [this] { exitMenu(); });
    }
}

void CustomDatesOfferPopup::setHeaderState() {
    InAppPurchaseManager::get().customDateOfferPopupShown = true;
    setHeader(HeaderRightState::ShowGems);
}

void CustomDatesOfferPopup::onExit() {
    if (InAppPurchaseManager::exists()) InAppPurchaseManager::get().customDateOfferPopupShown = false;
    InAppMenuHandler::onExit();
}
