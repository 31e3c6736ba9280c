/*
 * Shows the sale's packages, fetched once in `init` and used for both the rows and the analytics.
 * Two notifications can close it, but the end of the sale does not interrupt a pending purchase:
 * the outcome of that purchase then decides.
 */
#include "store/seasonal/SeasonalOfferPopup.h"

#include "Base/hud/footer/MainMenuFooter.h"
#include "platform/analytics/AnalyticsController.h"
#include "store/purchase/InAppPurchaseManager.h"
#include "store/seasonal/SeasonalOfferController.h"
#include "store/seasonal/SeasonalPackageRows.h"
#include "store/shop/RedesignedGemsInAppMenu.h"

using namespace engine;

SeasonalOfferPopup* SeasonalOfferPopup::create(std::string_view placement) {
    return createObjectFunction<SeasonalOfferPopup>(placement);
}

bool SeasonalOfferPopup::init(std::string_view placement) {
    if (!initPopup("SeasonalOfferPopup.plist", {.exit = Exit::AtOnce})) return false;
    backKeyAction = BackKeyAction::Ignore;
    placement_ = placement;
    offers_ = SeasonalOfferController::get().getSegmentSpecificOffers();
    SeasonalPackageRows::setAppearance(*this, offers_, "popupHeaderLabelColor");
    return true;
}

Handler SeasonalOfferPopup::getHandleForSelector(std::string_view name) {
    return select(name, {{"moreOffersClicked", &SeasonalOfferPopup::moreOffersClicked}},
                  InAppMenuHandler::getHandleForSelector(name));
}

void SeasonalOfferPopup::onEnter() {
    InAppMenuHandler::onEnter();
    SeasonalPackageRows::reportOfferShownAnalytics(offers_, placement_);
    // Tells the purchase manager that this popup is on screen; `onExit` takes it back, so the two
    // must stay paired.
    InAppPurchaseManager::get().seasonalOfferPopupShown = true;
}

void SeasonalOfferPopup::onExit() {
    InAppPurchaseManager::get().seasonalOfferPopupShown = false;
    InAppMenuHandler::onExit();
}

void SeasonalOfferPopup::setHeaderState() {
    InAppPurchaseManager::get().seasonalOfferPopupShown = true;
    setHeader(HeaderRightState::ShowGems);
}

void SeasonalOfferPopup::addObservers() {
    InAppMenuHandler::addObservers();
    addObserver(kNotificationSeasonalOfferEnded, &SeasonalOfferPopup::closeUnlessBuying);
    addObserver(kNotificationInAppOnEnter, &SeasonalOfferPopup::exitMenu);
}

// A notice that arrives during a purchase is dropped here, and `onPurchaseFailed` makes up for it.
void SeasonalOfferPopup::closeUnlessBuying() {
    if (!isPurchasePending) exitMenu();
}

void SeasonalOfferPopup::onPurchaseSuccess() {
    // Keeps the popup alive through the base call, which may lead to its removal; the parent test
    // below then avoids leaving twice.
    const AutoManagedPtr<Node> self = this;
    InAppMenuHandler::onPurchaseSuccess();
    if (getParent()) exitMenu();
}

void SeasonalOfferPopup::onPurchaseFailed() {
    InAppMenuHandler::onPurchaseFailed();
    // While the sale still runs, the popup stays open for another try.
    if (!SeasonalOfferController::get().isActive()) closeUnlessBuying();
}

void SeasonalOfferPopup::moreOffersClicked() {
    exitMenu();
    AnalyticsController::buttonClicked("MoreOffers");
    MainMenuFooter::get().openTab(MainFooterTab::Shop, /*sendAnalytics=*/false, MenuOpenCause{}, /*animated=*/true);
}
