// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "Base/saving/FieldList.h"
#include "store/frenzy/FrenzyNPCsMenu.h"
#include "store/frenzy/FrenzyOfferController.h"

// The instance is a function-local static, built on the first call and shared by all later
// callers, who therefore get the same object each time.
FrenzyOfferController& FrenzyOfferController::get() {
    static FrenzyOfferController off;
    return off;
}
// Whatever the argument, a price multiplied by 1 stays as it was, 200 giving 200, in step with the
// 0 of getDiscountPercent().
float FrenzyOfferController::getDiscountPercentModifier(std::optional<int>) {
    return 1.f;
}
bool FrenzyOfferController::shouldShowDiscountedUI(std::optional<int>) {
    return false;
}
int FrenzyOfferController::getDiscountPercent() const {
    return 0;
}
bool FrenzyOfferController::isDiscountAvailableForSpecificNPCs() const {
    return false;
}
bool FrenzyOfferController::isDiscountActiveForSpecificNPC(int) const {
    return false;
}
bool FrenzyOfferController::isEventActive() const {
    return false;
}
bool FrenzyOfferController::doesDiscountActivateWithFrenzyPackage() const {
    return false;
}

// Null here means that there is no controller to register or own, so a caller has to test the
// result.
BaseOfferController* FrenzyOfferController::create() {
    return nullptr;
}

bool FrenzyOfferController::shouldShowFirstTimeQuickPurchase() const {
    return false;
}

void FrenzyOfferController::showFrenzyQuickPurchase(QuickPurchaseMenuLocation) {}

bool FrenzyOfferController::shouldShowFrenzyOfferBanner() const {
    return false;
}

engine::Node* FrenzyOfferController::createFrenzyOfferBanner() const {
    return nullptr;
}

bool FrenzyOfferController::isActive() const {
    return false;
}

bool FrenzyOfferController::isDiscountActive() const {
    return false;
}

void FrenzyOfferController::onFrenzyTabOpened() {}

bool FrenzyOfferController::shouldShowFrenzyTabNotificator() const {
    return false;
}

// The one query here that answers true: with the tutorial counted as seen, a caller that tests
// this first never starts it.
bool FrenzyOfferController::isFrenzyNPCsTabStepByStepTutorialSeen() const {
    return true;
}

void FrenzyOfferController::showFrenzyNPCsTabStepByStepTutorial(BaseTabbedMenu&) {}

// Both arguments are ignored and no menu is made, so the result must be tested before it is shown.
FrenzyNPCsMenu* FrenzyNPCsMenu::create(bool, MatchCardLocation) {
    return nullptr;
}
