// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "custom_dates/control/CustomDateController.h"
#include "custom_dates/offer/CustomDateOfferController.h"

void CustomDateController::importParameters() {}
void CustomDateController::onNPCUnmatched(int) {}
void CustomDateController::addDLCIds(std::set<int>&) const {}
void CustomDateController::onEnterForeground() {}
void CustomDateController::onMainMenuEnter() {}
bool CustomDateController::shouldShowNotificator() const {
    return false;
}

BaseOfferController* CustomDateOfferController::create() {
    return nullptr;
}

bool CustomDateController::isActive() const {
    return false;
}

int CustomDateController::getStatusLevelThreshold() const {
    return 0;
}

BaseDatingController* CustomDateController::getDatingMode() {
    return nullptr;
}

bool CustomDateController::doesAllowNotifications() const {
    return true;
}

bool CustomDateController::isNPCInActiveDate(int) const {
    return false;
}

void CustomDateController::onSwitchCounterPart(int, int) {}

void CustomDateController::onLovePointsCollected(int) {}
