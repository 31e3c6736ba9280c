// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "Base/saving/FieldList.h"
#include "npcs/premium/PremiumOfferProfile.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/ActiveConversationsState.h"
#include "npcs/state/ActiveNPCsState.h"
#include "npcs/state/NPCState.h"

std::pair<int, int> NPCProfile::getConversationDataForDate(int) const {
    return {};
}
bool NPCProfile::isNPCAvailableInLanguage(std::string_view) const {
    return true;
}
bool NPCProfile::isReal() const {
    return false;
}

NPCState* NPCState::get(int, bool) {
    return nullptr;
}
int NPCState::getNPCId() const {
    return 0;
}
int NPCState::getConversationId() const {
    return 0;
}
int NPCState::getConversationIndex() const {
    return 0;
}
int NPCState::getIntimacyLevelIndex() const {
    return 0;
}

const FactoryRegister<ActiveNPCsState> kActiveNPCsStateRegistration("ActiveNPCsState");
void ActiveNPCsState::listFields(FieldList&) {}
bool ActiveNPCsState::isNPCMatched(int) const {
    return false;
}
bool ActiveNPCsState::wasNPCMatched(int) const {
    return false;
}
bool ActiveNPCsState::wasNPCEverMatched(int) const {
    return false;
}
void ActiveNPCsState::addDLCIds(std::set<int>&) const {}

const FactoryRegister<ActiveConversationsState> kActiveConversationsStateRegistration("ActiveConversationsState");
void ActiveConversationsState::listFields(FieldList& field) {
    field("chaptersRead", chaptersRead);
}

bool PremiumOfferProfile::isAwardingGems() const {
    return false;
}

void PremiumOfferProfile::onPurchaseCompleted(double, int) const {}

void PremiumOfferProfile::addTotalMoneySpentForResource() const {}

int NPCProfile::getPlayerMissingTraitCount() const {
    return 0;
}
