// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "Base/saving/FieldList.h"
#include "dating_experiences/event/ActiveDatingExperienceStates.h"
#include "dating_experiences/event/DatingExperienceUIState.h"
#include "dating_experiences/event/DatingExperiencesController.h"
#include "dating_experiences/tab/DatingExperiencesHeader.h"
#include "dating_experiences/tab/DatingExperiencesMenu.h"

// No parameters are read, and the calls below that report game events have no effect.
void DatingExperiencesController::importParameters() {}
void DatingExperiencesController::addDLCIds(std::set<int>&) const {}
void DatingExperiencesController::onGameStarted() {}
void DatingExperiencesController::onEnterForeground() {}
void DatingExperiencesController::onEnterMainMenu() {}
void DatingExperiencesController::onNPCUnmatched(int) {}
// Callers that ask first see the feature as not running.
bool DatingExperiencesController::isFeatureRunning() const {
    return false;
}
bool DatingExperiencesController::shouldShowTabNotificator() const {
    return false;
}
// Answers true so that a caller checking this has no reason to start the tutorial, whose function
// does nothing here.
bool DatingExperiencesController::wasFeatureIntroTutorialSeen() const {
    return true;
}
void DatingExperiencesController::showFeatureIntroTutorial(BaseTabbedMenu&) {}
// False tells the caller that no popup was scheduled.
bool DatingExperiencesController::scheduleFeatureIntroPopup() {
    return false;
}

// Registers the type under this name with the factory.
const FactoryRegister<ActiveDatingExperienceStates> kActiveDatingExperienceStatesRegistration(
    "ActiveDatingExperienceStates");
// With no fields listed, this state adds nothing to what is saved or loaded through the list.
void ActiveDatingExperienceStates::listFields(FieldList&) {}

const FactoryRegister<DatingExperienceUIState> kDatingExperienceUIStateRegistration("DatingExperienceUIState");
void DatingExperienceUIState::listFields(FieldList&) {}

// Callers get null and have to do without a header.
DatingExperiencesHeader* DatingExperiencesHeader::create(engine::Size) {
    return nullptr;
}

DatingExperiencesMenu* DatingExperiencesMenu::create() {
    return nullptr;
}

// There is no dating mode to hand out, so the result must be checked before use.
BaseDatingController* DatingExperiencesController::getDatingMode() {
    return nullptr;
}

// True, so the feature does not hold back notifications.
bool DatingExperiencesController::doesAllowNotifications() const {
    return true;
}

// No character is reported as being on a date.
bool DatingExperiencesController::isNPCInActiveDate(int) const {
    return false;
}

void DatingExperiencesController::onSwitchCounterPart(int, int) {}
