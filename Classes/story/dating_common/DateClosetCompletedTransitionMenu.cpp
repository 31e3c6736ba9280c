/*
 * Puts the dressed player and NPC on the transition screen. The couple given to init is kept in
 * couple_, from which createModels works out both looks, and stand places each model in its layout
 * node.
 */
#include "story/dating_common/DateClosetCompletedTransitionMenu.h"

#include "Base/content/GameProfile.h"
#include "avatar/looks/ChangeLookType.h"
#include "avatar/looks/CharacterLookProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "npcs/records/NPCProfile.h"
#include "shell/model/Model.h"
#include "shell/state/PlayerState.h"

namespace {

/// Null where the record is missing, where the content's own look-up would give a default look.
const PlayerLook* lookOf(ChangeLookType type, int id) {
    const CharacterLookProfile* item = GameProfile::get().getLookProfileForId(type, id);
    return item ? item->getLook() : nullptr;
}

}  // namespace

bool DateClosetCompletedTransitionMenu::init(int conversationId, const DateCouple& couple, Callback onFinished) {
    // Stored before the base init, so that createModels finds the couple even when it is called
    // from there.
    couple_ = couple;
    return ClosetCompletedTransitionMenu::init(conversationId, std::move(onFinished));
}

void DateClosetCompletedTransitionMenu::createModels() {
    const GameProfile& content = GameProfile::get();
    if (Model* player = Model::create(*PlayerState::get().currentPlayerLook, PlayerState::get().getPlayerGender())) {
        // Outfit and hairstyle are looked up apart, so a missing outfit record does not keep the
        // hairstyle from being applied.
        if (const PlayerLook* outfit = lookOf(ChangeLookType::Outfit, couple_.playerOutfitId)) player->setLook(*outfit);
        if (const PlayerLook* hair = lookOf(ChangeLookType::Hairstyle, couple_.playerHairstyleId))
            player->addHairstyle(*hair);
        stand(*player, "playerModelNode");
    }

    const NPCProfile* npc = content.getNPCWithId(couple_.npcId);
    const PlayerLook* look = dressedNPCLook(couple_.npcId, couple_.npcOutfitId);
    // With an unknown NPC the player stands alone.
    if (!npc || !look) return;
    if (Model* partner = Model::create(*look, npc->getGender())) {
        partner->setFlippedX(true);
        stand(*partner, "NPCModelNode");
    }
}

void DateClosetCompletedTransitionMenu::stand(engine::Node& model, std::string_view holder) {
    // Anchored at the middle of its bottom edge, the model scales upwards and to both sides from
    // where it stands.
    model.setAnchorPoint({0.5f, 0});
    model.setScale(ipadRetinaScaleFactor);
    node(holder).addChild(&model);
}
