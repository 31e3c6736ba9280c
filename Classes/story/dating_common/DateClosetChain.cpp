/*
 * Dresses the couple step by step in one shared closet menu. Each pick method takes the open
 * closet or has showCloset make one, gives it a starting look, then passes the step to open, which
 * builds the list of looks and starts the closet on it. When the closet closes, closet_ is
 * cleared, so a later pick would build a new one.
 */
#include "story/dating_common/DateClosetChain.h"

#include "Base/content/GameProfile.h"
#include "Base/hud/HudLayer.h"
#include "avatar/closet/BaseDatingClosetMenu.h"
#include "avatar/looks/CharacterLookProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "npcs/records/NPCProfile.h"
#include "shell/state/PlayerState.h"
#include "story/dating/BaseDatingController.h"
#include "story/dating_common/PCToNPCClosetTransitionMenu.h"

namespace {

constexpr std::string_view kDressingMusic = "mid";
constexpr std::string_view kLastStepsMusic = "high";

}  // namespace

// The cast holds because showCloset is the one place that fills closet_, and it stores a
// BaseDatingClosetMenu.
BaseDatingClosetMenu* DateClosetChain::getCloset() const {
    return static_cast<BaseDatingClosetMenu*>(closet_.get());
}

BaseDatingClosetMenu& DateClosetChain::showCloset() {
    if (BaseDatingClosetMenu* open = getCloset()) return *open;
    // createCloset must be set and must return a menu, as the result is used unchecked; mode,
    // setMusic and onClosetExit may be left out.
    BaseDatingClosetMenu* closet = feature_.createCloset();
    closet->onClosed = [this](bool leavingSetup) {
        // Cleared before onClosetExit runs, so getCloset already gives null inside that callback.
        // The lambda holds this, so the chain has to outlive its closet.
        closet_ = {};
        if (feature_.onClosetExit) feature_.onClosetExit(leavingSetup);
    };
    closet_ = closet;
    HudLayer::get().showMenu(closet, Show::AtOnce);
    return *closet;
}

void DateClosetChain::open(BaseDatingClosetMenu& closet, ChangeLookType lookType, Step step) {
    std::vector<LookIdWithReward> looks;
    for (const int id : step.offered) looks.push_back({.lookId = id});
    if (feature_.mode) looks = feature_.mode->getLooksForCloset(lookType, std::move(looks));
    // Replaced at each step, since the reused closet would otherwise go on reporting to the step
    // before.
    closet.onLookApplied = std::move(step.onLookApplied);
    closet.openWithType(lookType, std::move(looks), std::move(step.next));
}

void DateClosetChain::pickPlayerOutfit(Step step) {
    BaseDatingClosetMenu& closet = showCloset();
    closet.setInitialPlayerLook(*PlayerState::get().currentPlayerLook->copy());
    open(closet, ChangeLookType::Outfit, std::move(step));
    if (feature_.setMusic) feature_.setMusic(kDressingMusic);
}

void DateClosetChain::pickPlayerHairstyle(int chosenOutfitId, Step step) {
    BaseDatingClosetMenu& closet = showCloset();
    // The chosen clothes go on a copy, so the player's current look stays as it is. An unknown
    // outfit id leaves the copy in its current clothes.
    PlayerLook& look = *PlayerState::get().currentPlayerLook->copy();
    if (const auto* outfit = GameProfile::get().getLookProfileForId(ChangeLookType::Outfit, chosenOutfitId)) {
        if (const PlayerLook* clothes = outfit->getLook()) look.setClothesFrom(*clothes);
    }
    closet.setInitialPlayerLook(look);
    open(closet, ChangeLookType::Hairstyle, std::move(step));
    if (feature_.setMusic) feature_.setMusic(kLastStepsMusic);
}

void DateClosetChain::showPCToNPCTransition(Callback next) {
    HudLayer::get().showMenu(PCToNPCClosetTransitionMenu::create(std::move(next), feature_.featureEndedEvent),
                             Show::AtOnce);
}

void DateClosetChain::pickNPCOutfit(const NPCProfile& npc, Step step) {
    BaseDatingClosetMenu& closet = showCloset();
    closet.setInitialCharacterLook(npc);
    // The last step's end leads into the date, not out of the setup.
    step.next = [this, next = std::move(step.next)] {
        // Looked up when the step ends, as the closet may have gone by then. The flag is set
        // before next runs, because next may itself close the closet.
        if (BaseDatingClosetMenu* open = getCloset()) open->leavesSetup = false;
        if (next) next();
    };
    open(closet, ChangeLookType::Outfit, std::move(step));
    if (feature_.setMusic) feature_.setMusic(kLastStepsMusic);
}

void DateClosetChain::closeCloset() {
    if (BaseDatingClosetMenu* open = getCloset()) open->exitMenu();
}
