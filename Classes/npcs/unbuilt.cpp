// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "Base/saving/FieldList.h"
#include "npcs/premium/PremiumOfferProfile.h"
#include "npcs/state/ActiveConversationsState.h"
#include "npcs/state/ActiveNPCsState.h"
#include "npcs/state/NPCState.h"
#include "texting/history/ChatMessages.h"

NPCState* NPCState::get(int, bool) {
    return nullptr;
}
int NPCState::getNPCId() const {
    return 0;
}
bool NPCState::isCollectibleDiscovered(int, CollectibleKind) const {
    return false;
}
void NPCState::listFields(FieldList&) {}

const FactoryRegister<ActiveNPCsState> kActiveNPCsStateRegistration("ActiveNPCsState");
void ActiveNPCsState::listFields(FieldList&) {}
bool ActiveNPCsState::isNPCJustMatched(int) const {
    return false;
}
void ActiveNPCsState::addDLCIds(std::set<int>&) const {}

const FactoryRegister<ActiveConversationsState> kActiveConversationsStateRegistration("ActiveConversationsState");
ActiveConversationsState::ActiveConversationsState() = default;
ActiveConversationsState::~ActiveConversationsState() = default;
void ActiveConversationsState::listFields(FieldList& field) {
    field("chaptersRead", chaptersRead);
}

bool PremiumOfferProfile::isAwardingGems() const {
    return false;
}

void PremiumOfferProfile::onPurchaseCompleted(double, int) const {}

void PremiumOfferProfile::addTotalMoneySpentForResource() const {}
