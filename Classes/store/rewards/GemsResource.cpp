/*
 * Adds the amount to the player's gem balance or takes it off, through PlayerState.
 */
#include "store/rewards/GemsResource.h"

#include "shell/state/PlayerState.h"

void GemsResource::collect() {
    PlayerState::get().awardPlayerGems(amount);
}

void GemsResource::spend(double) {
    PlayerState::get().spendPlayerGems(amount);
}
