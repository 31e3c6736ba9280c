// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "Base/saving/FieldList.h"
#include "matching/auto_unmatch/AutoUnmatchController.h"
#include "matching/crushes/CrushController.h"
#include "matching/deck/MatchController.h"
#include "matching/deck/MatchState.h"
#include "matching/tabs/MatchTabbedMenu.h"
#include "matching/trending/TrendingProfilesController.h"

void MatchController::importParameters() {}
void MatchController::onEnterForeground() {}
void MatchController::activateNPCOnGameStart(int) {}
void MatchController::addNPCToFront(int, bool) {}
void MatchController::switchNPCs(const NPCProfile&, const NPCProfile&, std::string_view) {}
void MatchController::replaceNPCsForLanguage(std::string_view) {}

const FactoryRegister<MatchState> kMatchStateRegistration("MatchState");
void MatchState::listFields(FieldList& field) {
    field("firstBatch", firstBatch);
}

MatchTabbedMenu* MatchTabbedMenu::create(const MatchTabParameters*) {
    return nullptr;
}

void TrendingProfilesController::importParameters() {}
void TrendingProfilesController::onGameStarted() {}
bool TrendingProfilesController::isDaysPlayedRequirementMet() const {
    return false;
}
void TrendingProfilesController::requestTrendingProfiles() {}
void TrendingProfilesController::onServerProfilesReceived(const engine::ValueMap&) {}

void CrushController::importParameters() {}
void CrushController::checkRegularCrush() {}

void AutoUnmatchController::importParameters() {}
void AutoUnmatchController::checkAutoUnmatchConditionsAndSchedule() {}
void AutoUnmatchController::stopWaiting() {}
int AutoUnmatchController::getHoursBeforeScheduledUnmatchHappens() const {
    return 0;
}
