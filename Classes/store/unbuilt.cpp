// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "Base/saving/FieldList.h"
#include "platform/bridge/DeviceLocale.h"
#include "store/first_purchase/FirstPurchaseOfferController.h"
#include "store/first_purchase/FirstPurchaseOfferState.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "store/hub/LumiqHubController.h"
#include "store/hub/LumiqHubState.h"
#include "store/offers/OffersController.h"
#include "store/products/BaseOfferProfile.h"
#include "store/products/InAppProductProfile.h"
#include "store/products/InAppSegmentationController.h"
#include "store/purchase/InAppPurchaseManager.h"
#include "store/seasonal/SeasonalOfferController.h"
#include "store/seasonal/SeasonalOfferState.h"
#include "store/shop/GemsInAppController.h"
#include "store/shop/RedesignedGemsInAppMenu.h"

double InAppProductProfile::getNetRevenueInDollars() const {
    return priceInDollars;
}
double InAppProductProfile::getNetRevenueInLocalCurrency() const {
    return localPrice;
}
double InAppProductProfile::getCreatorCodePriceWithoutTax() const {
    return localPrice;
}

void BaseOfferProfile::addTotalMoneySpentForResource() const {}

void InAppSegmentationController::updateUserSegment() {}

void InAppPurchaseManager::initInAppPurchaseManager() {}
void InAppPurchaseManager::requestProductData() {}
void InAppPurchaseManager::processPendingTransactions() {}
void InAppPurchaseManager::onGeoLocationCodeReceived(std::string_view code) {
    geoLocationCode = code;
}
std::string InAppPurchaseManager::getCountryCode() const {
    return geoLocationCode ? *geoLocationCode : getDeviceCountryCode();
}

void GemsInAppController::importParameters() {}
void GemsInAppController::addDLCIds(std::set<int>&) const {}
void GemsInAppController::onGameStarted() {}

RedesignedGemsInAppMenu* RedesignedGemsInAppMenu::create() {
    return nullptr;
}
void RedesignedGemsInAppMenu::setYesNoFunctions(std::function<void()>, std::function<void()>) {}

void OffersController::importParameters() {}
void OffersController::addDLCIds(std::set<int>&) const {}
void OffersController::onGameStarted() {}
void OffersController::refreshUI() {}
bool OffersController::checkAndShowActiveOfferPopup() {
    return false;
}
bool OffersController::shouldShowNotificator() const {
    return false;
}
void OffersController::setShowNotificator(bool) {}

FirstPurchaseOfferController& FirstPurchaseOfferController::get() {
    static FirstPurchaseOfferController off;
    return off;
}
engine::Node* FirstPurchaseOfferController::createHUDActionButton() {
    return nullptr;
}

const FactoryRegister<FirstPurchaseOfferState> kFirstPurchaseOfferStateRegistration("FirstPurchaseOfferState");
void FirstPurchaseOfferState::listFields(FieldList&) {}

SeasonalOfferController& SeasonalOfferController::get() {
    static SeasonalOfferController off;
    return off;
}
bool SeasonalOfferController::isActive() const {
    return false;
}
bool SeasonalOfferController::canOfferBeActivatedThisSession() const {
    return false;
}
void SeasonalOfferController::showPopup(std::string_view) {}

const FactoryRegister<SeasonalOfferState> kSeasonalOfferStateRegistration("SeasonalOfferState");
void SeasonalOfferState::listFields(FieldList&) {}

FrenzyOfferController& FrenzyOfferController::get() {
    static FrenzyOfferController off;
    return off;
}
float FrenzyOfferController::getDiscountPercentModifier(std::optional<int>) {
    return 1.f;
}
bool FrenzyOfferController::shouldShowDiscountedUI(std::optional<int>) {
    return false;
}
bool FrenzyOfferController::isEventActive() const {
    return false;
}
bool FrenzyOfferController::doesDiscountActivateWithFrenzyPackage() const {
    return false;
}

void LumiqHubController::importParameters() {}
void LumiqHubController::addDLCIds(std::set<int>&) const {}
void LumiqHubController::onGameStarted() {}
bool LumiqHubController::consumePendingPurchases(std::function<void()>) {
    return false;
}

const FactoryRegister<LumiqHubState> kLumiqHubStateRegistration("LumiqHubState");
void LumiqHubState::listFields(FieldList&) {}
