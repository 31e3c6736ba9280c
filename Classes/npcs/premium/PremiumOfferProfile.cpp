/*
 * Decides what a premium offer grants, gems or a match, and books the purchase accordingly. Each
 * method asks isAwardingGems() anew, so the answer follows the matching parameters of that moment.
 */
#include "npcs/premium/PremiumOfferProfile.h"

#include "Base/values/ValueAccessors.h"
#include "matching/deck/MatchController.h"
#include "settings/purchases/UserPurchaseState.h"
#include "shell/state/PlayerState.h"

using namespace engine;

PremiumOfferProfile::PremiumOfferProfile(const ValueMap& record)
    : BaseOfferProfile(record), thumbName(stringForKey(record, "thumbName")) {}

bool PremiumOfferProfile::isAwardingGems() const {
    const ValueMap& parameters = MatchController::getParameters();
    // Without parameters the offer sells gems.
    return parameters.empty() || boolForKey(parameters, "buyGemsOnPremiumSwipe");
}

void PremiumOfferProfile::onPurchaseCompleted(double time, int /*quantity*/) const {
    if (isAwardingGems()) return PlayerState::get().awardPlayerGems(gain);

    MatchState& state = MatchState::get();
    if (const std::optional<int> npcId = state.lastSwipedNPCId) {
        // Recorded before the match is made, so that whatever runs during the match already finds
        // the NPC bought.
        state.boughtNPCIds.insert(*npcId);
        MatchController::get().matchWithNPC(*npcId, time, {.countInBatch = true, .sendEvent = true});
    }
}

void PremiumOfferProfile::addTotalMoneySpentForResource() const {
    if (isAwardingGems()) UserPurchaseState::get().totalMoneySpentGems += static_cast<float>(getPriceInDollars());
}
