// The Frenzy's tab of the match screen, its popups, its banner and its quick purchase.

#include <algorithm>

#include "Base/hud/HudLayer.h"
#include "Base/server/QRSTime.h"
#include "matching/tabs/MatchTabbedMenu.h"
#include "npcs/state/ActiveNPCsState.h"
#include "platform/analytics/AnalyticsController.h"
#include "shell/content/ContentController.h"
#include "shell/state/UIGameState.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "store/frenzy/ui/BuyFrenzyEventPopup.h"
#include "store/frenzy/ui/FreeFrenzyEventPopup.h"
#include "store/frenzy/ui/FrenzyOfferBanner.h"
#include "store/frenzy/ui/FrenzyQuickPurchaseMenu.h"
#include "store/frenzy/ui/FrenzyStepByStepTutorialMenu.h"

using namespace engine;

std::vector<int> FrenzyOfferController::getFrenzyTabDiscountedNPCIds() const {
    const ActiveNPCsState& npcs = ActiveNPCsState::get();
    // Collected in a pass of its own, because the loop below compares each id with the matched
    // ones wherever they stand in the list.
    std::vector<int> matched;
    std::ranges::copy_if(discountAvailableOnlyForNpcIds_, std::back_inserter(matched),
                         [&](int id) { return npcs.isNPCMatched(id); });

    // An NPC who is not matched yet stays out while the player is matched with a counterpart of theirs.
    std::vector<int> shown;
    // Take the list 4, 7, 9, where 4 and 7 are counterparts and only 7 is matched: 4 is dropped, 7
    // and 9 stay. If neither 4 nor 7 were matched, both would stay. A matched counterpart who is
    // not on the list keeps nobody out, since only listed ids were collected.
    for (const int id : discountAvailableOnlyForNpcIds_) {
        const std::set<int> counterparts = ContentController::get().getCounterparts(id);
        const bool counterpartMatched =
            std::ranges::any_of(matched, [&](int other) { return counterparts.contains(other); });
        if (npcs.isNPCMatched(id) || !counterpartMatched) shown.push_back(id);
    }
    return shown;
}

ValueVector FrenzyOfferController::getDiscountProfilesForAnalytics() const {
    ValueVector ids;
    for (const int id : getFrenzyTabDiscountedNPCIds()) ids.emplace_back(id);
    return ids;
}

void FrenzyOfferController::sendDiscountProfilesShownAnalytics() const {
    AnalyticsController::discountProfilesShown(getDiscountProfilesForAnalytics());
}

void FrenzyOfferController::onFrenzyTabOpened() {
    UIGameState::get().frenzyTabLastEnteredTimestamp = QRSTime::currentTimeServer();
    sendDiscountProfilesShownAnalytics();
}

bool FrenzyOfferController::shouldShowFrenzyTabNotificator() const {
    // Opening the tab restarts the delay: after a visit at 1000 with a delay of 2 hours, this is
    // true again from 8200 on.
    return QRSTime::currentTimeServer() >=
           UIGameState::get().frenzyTabLastEnteredTimestamp + notificatorShowDelaySeconds_;
}

// The tutorial

void FrenzyOfferController::showFrenzyNPCsTabStepByStepTutorial(BaseTabbedMenu& menu) {
    auto* matchMenu = dynamic_cast<MatchTabbedMenu*>(&menu);
    FrenzyStepByStepTutorialMenu* tutorial = FrenzyStepByStepTutorialMenu::create(matchMenu);
    // Without a tutorial neither the menu is queued nor the overlay notification posted, so
    // listeners are not told of a screen that never came.
    if (!tutorial) return;
    HudLayer::get().showMenu(tutorial, Show::Queued, Duplicate::Refuse);
    postNotification(kNotificationOverlayOpenedOnMatchMenu);
}

bool FrenzyOfferController::isFrenzyNPCsTabStepByStepTutorialSeen() const {
    return UIGameState::get().frenzyNPCsTabStepByStepTutorialSeen;
}

void FrenzyOfferController::setFrenzyNPCsTabStepByStepTutorialSeen() {
    UIGameState::get().frenzyNPCsTabStepByStepTutorialSeen = true;
}

// The popups

bool FrenzyOfferController::shouldShowOfferPopupOnActivation() const {
    if (UIGameState::get().frenzyPopupShown) return false;
    // The package popup sells, so it needs an event whose discount is not yet granted. The free
    // popup announces a discount that is already running, which is why startOffer grants it before
    // calling checkOffers.
    return doesDiscountActivateWithFrenzyPackage() ? isEventActive() : isDiscountActive();
}

QELLayer* FrenzyOfferController::showPopup(std::string_view /*placement*/) {
    // Set when the popup is queued, not when it appears, so that shouldShowOfferPopupOnActivation
    // already answers false while it waits.
    UIGameState::get().frenzyPopupShown = true;
    // The two classes give unrelated pointer types, and casting one arm to the base gives the
    // conditional its common type.
    QELLayer* popup = doesDiscountActivateWithFrenzyPackage()
                          ? static_cast<QELLayer*>(BuyFrenzyEventPopup::create(*this))
                          : FreeFrenzyEventPopup::create(*this);
    // Queued, as it may come while another popup is up.
    HudLayer::get().showPopup(popup, Show::Queued, Duplicate::Allow);
    return popup;
}

// The banner and the quick purchase

bool FrenzyOfferController::shouldShowFrenzyOfferBanner() const {
    // The package is checked as well, because an id can be configured whose profile or product is
    // not found. As isActive includes a running discount, the banner stays after the purchase.
    return doesDiscountActivateWithFrenzyPackage() && isActive() && getFrenzyPackage();
}

Node* FrenzyOfferController::createFrenzyOfferBanner() const {
    return FrenzyOfferBanner::create();
}

void FrenzyOfferController::showFrenzyQuickPurchase(QuickPurchaseMenuLocation location) {
    HudLayer::get().showPopup(FrenzyQuickPurchaseMenu::create(location), Show::AtOnce, Duplicate::Allow);
    // Records the same flag as firstTimeQuickPurchaseShown, and checkIfNewFrenzyStarted clears it
    // for the next event.
    UIGameState::get().firstTimeQuickPurchaseShown = true;
}

void FrenzyOfferController::firstTimeQuickPurchaseShown() {
    UIGameState::get().firstTimeQuickPurchaseShown = true;
}
