// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "Base/saving/FieldList.h"
#include "dating_show/event/DatingShowBanner.h"
#include "dating_show/event/DatingShowController.h"
#include "dating_show/event/DatingShowMatchCard.h"
#include "dating_show/event/DatingShowState.h"
#include "dating_show/event/DatingShowUIState.h"
#include "dating_show/offer/DatingShowOfferController.h"
#include "dating_show/reading/DatingShowLoveMeter.h"

// The empty hooks leave their arguments and the game's state untouched: addDLCIds, for one,
// returns with the caller's set exactly as it was.
void DatingShowController::importParameters() {}
void DatingShowController::addDLCIds(std::set<int>&) const {}
void DatingShowController::onEnterForeground() {}
void DatingShowController::onEnterMainMenu() {}
void DatingShowController::tryOpenIntroMenu() {}
bool DatingShowController::shouldShowNotificator() const {
    return false;
}
// Gives no id whatever the index, so a caller has to test the optional before it uses the value.
std::optional<int> DatingShowController::getConversationIdForIndex(int) const {
    return std::nullopt;
}

// The type is registered by name during static initialisation, although the empty listFields below
// adds no field to the list.
const FactoryRegister<DatingShowState> kDatingShowStateRegistration("DatingShowState");
void DatingShowState::listFields(FieldList&) {}

const FactoryRegister<DatingShowUIState> kDatingShowUIStateRegistration("DatingShowUIState");
void DatingShowUIState::listFields(FieldList&) {}

// Null stands for "no controller", as it stands for "no node" in the other create functions here.
BaseOfferController* DatingShowOfferController::create() {
    return nullptr;
}

bool DatingShowController::shouldShowAnnouncementCard() const {
    return false;
}

DatingShowMatchCard* DatingShowMatchCard::create() {
    return nullptr;
}

BaseDatingController* DatingShowController::getDatingMode() {
    return nullptr;
}

// Unlike the other yes-or-no queries here, this one answers true, so it holds no notification
// back.
bool DatingShowController::doesAllowNotifications() const {
    return true;
}

void DatingShowLoveMeter::animateShow() {}

void DatingShowLoveMeter::animateHide() {}

void DatingShowLoveMeter::animateLovePointsCollect(int) {}
// Returns null for all arguments, so no meter comes from here for the animations above to run on.
DatingShowLoveMeter* DatingShowLoveMeter::create(int, int) {
    return nullptr;
}

bool DatingShowController::shouldShowMiniGameBanner() const {
    return false;
}

DatingShowBanner* DatingShowBanner::create(bool) {
    return nullptr;
}
