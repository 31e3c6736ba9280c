/*
 * Fills in the choices of the match popup by passing each one on, with the profile's id, to the
 * deck controller or the store.
 */
#include "matching/popups/ItsAMatchMenu.h"

#include "matching/deck/MatchController.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/ActiveNPCsState.h"
#include "platform/analytics/AnalyticsController.h"
#include "shell/state/SessionState.h"
#include "store/spending/PurchaseUtilities.h"

ItsAMatchMenu* ItsAMatchMenu::create(const NPCProfile& npc) {
    return engine::createObjectFunction<ItsAMatchMenu>(npc);
}

bool ItsAMatchMenu::doesChatHistoryExist() const {
    return ActiveNPCsState::get().wasNPCMatched(profile_->profileId);
}

void ItsAMatchMenu::startChat() {
    // Recorded before the NPC is activated, so that later popups find the flag set and wait for a
    // tap.
    SessionState::get().setFirstMatchHappened();
    AnalyticsController::buttonClicked("Chat now", {}, {}, profile_);
    MatchController::get().activateNPC(profile_->profileId, /*report=*/true, /*chatNow=*/true);
}

void ItsAMatchMenu::loseChat() {
    MatchController::get().loseChat(profile_->profileId);
}

void ItsAMatchMenu::keepChat() {
    // Hands over the cost read in init(), which is the amount shown on the button.
    PurchaseUtilities::keepChat(profile_->profileId, keepChatGemCost_);
}
