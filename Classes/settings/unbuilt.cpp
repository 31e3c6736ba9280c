// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "Base/saving/FieldList.h"
#include "settings/contact/SupportEmailPopup.h"
#include "settings/debug/DebugSettings.h"
#include "settings/live_popups/GenericLivePopupController.h"
#include "settings/live_popups/GenericLivePopupUIState.h"
#include "settings/profile/PlayerProfileController.h"

void GenericLivePopupController::addDLCIds(std::set<int>&) const {}
void GenericLivePopupController::checkRequirementHashes() {}
bool GenericLivePopupController::tryToShowPopups() {
    return false;
}

const FactoryRegister<GenericLivePopupUIState> kGenericLivePopupUIStateRegistration("GenericLivePopupUIState");
void GenericLivePopupUIState::listFields(FieldList&) {}

DebugSettings& DebugSettings::get() {
    static DebugSettings settings;
    return settings;
}
DebugModifyNotePopup* DebugModifyNotePopup::create() {
    return nullptr;
}

SupportEmailPopup* SupportEmailPopup::create(const std::string&, OnConfirm) {
    return nullptr;
}
