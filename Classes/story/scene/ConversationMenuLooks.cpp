// Changing what the characters wear, and the closet in the middle of a story.

#include "Base/content/GameProfile.h"
#include "Base/downloads/Downloader.h"
#include "Base/scene/GameLayer.h"
#include "Base/scene/GameScene.h"
#include "avatar/closet/ChooseLookMenu.h"
#include "avatar/looks/ChangeLookType.h"
#include "avatar/looks/CharacterOutfitProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "platform/ads/AdController.h"
#include "platform/marketing/AdPlacements.h"
#include "shell/model/Model.h"
#include "shell/state/PlayerState.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/profiles/InstructionProfiles.h"
#include "story/meters/DateMeterMenu.h"
#include "story/scene/ConversationMenu.h"

using namespace engine;

namespace {

constexpr int kPlayer = GameLayer::kPlayerId;

// Asks about the look's whole item list at once, so one item still to be downloaded is enough to
// hold the look back.
bool isOnDevice(const PlayerLook& look) {
    return Downloader::get().areItemsDownloaded(look.getAllItems());
}

/// A character is on the place twice: as the actor, and as the place's own model.
template <class Change>
void changeBoth(Model* actor, int characterId, Change change) {
    // Either model may be missing. The place is tested before its lookup and a null model is
    // skipped, so the change runs on none, one or both.
    const GameLayer* place = GameScene::get().getGameLayer();
    for (Model* model : {actor, place ? place->getModelById(characterId) : nullptr}) {
        if (model) change(*model);
    }
}

}  // namespace

// Opens the closet, or reuses the one already open, and hides the date meter until the closet's
// callback runs.
void ConversationMenu::changeLookInStory(ChangeLookType type, Callback next,
                                         const std::vector<LookIdWithReward>& looks) {
    auto& reader = StoryReadingController::get();
    ChooseLookMenu* closet = ChooseLookMenu::get();
    if (!closet) {
        // An outfit change starts from a copy of the player's current look. Other types start from
        // the look in the conversation's clothes.
        closet = ChooseLookMenu::create(*this, type == ChangeLookType::Outfit
                                                   ? *PlayerState::get().currentPlayerLook->copy()
                                                   : *reader.getPlayerLookWithConversationClothes());
        // The closet is looked up again when the transition ends, not captured, as it may be gone
        // by then.
        showTransition([] {
            if (ChooseLookMenu* open = ChooseLookMenu::get()) open->setTouchEnabled(true);
        });
        closet->addToStoryNode();
    }
    // Set on each call, so a reused closet also gets the character being read now.
    closet->frenzyNpcId = reader.getReadingNPCId();

    if (dateMeterMenu_) dateMeterMenu_->setVisible(false);
    // The closure keeps its own pointer to the meter, so this meter comes back even if the member
    // has been reset. The story goes on first, then the meter shows.
    const auto goOn = [meter = dateMeterMenu_, next = std::move(next)] {
        next();
        if (meter) meter->setVisible(true);
    };
    changeLook(*closet, type, goOn, looks);
}

void ConversationMenu::changeLook(ChooseLookMenu& closet, ChangeLookType type, Callback next,
                                  const std::vector<LookIdWithReward>& looks) {
    // The closet's own model takes the stage, so whoever spoke last makes way too.
    for (Model* actor : {dismissSpeaker(), getActor(kPlayer)}) {
        if (actor) actor->setVisible(false);
    }
    removeEverything(/*keepBubble=*/false);
    closet.openWithType(type, StoryReadingController::get().getLooksForCloset(type, looks), std::move(next));
}

void ConversationMenu::showTransition(Callback next) {
    Node* cover = getChildByTag(GameScene::kPlaceOverlayTag);
    // A cover still on stage is used again. Its actions stop, along with a callback still waiting
    // in them, and colour and opacity return to full because a half-run fade has changed them.
    if (cover) {
        cover->stopAllActions();
        cover->setColor(colors::kWhite);
        cover->setOpacity(kOpaque);
    } else if (GameLayer* place = GameScene::get().getGameLayer()) {
        cover = place->getScreenshot();
        addChild(cover, GameScene::kPlaceOverlayZOrder, GameScene::kPlaceOverlayTag);
    } else {
        return next();
    }
    cover->runAction(sequence(tintTo(0.3f, colors::kBlack), fadeOut(0.4f), removeSelf(), call(std::move(next))));
}

// The look is recorded with the reader even if the character is off stage. No download check is
// made here.
void ConversationMenu::changeCharacterLook(Callback next, const StoryInstructionProfileChangeCharacterLook& change) {
    const PlayerLook& look = *PlayerLook::create(change.look);
    if (Model* actor = getActor(change.characterId)) actor->setLook(look);
    StoryReadingController::get().setCharacterSkin(change.characterId, look);
    next();
}

// An outfit that is unknown or not yet on the device changes nothing, but `next` still runs so
// that the story doesn't stall.
void ConversationMenu::changeCharacterOutfit(Callback next,
                                             const StoryInstructionProfileChangeCharacterOutfit& change) {
    const auto* outfit = GameProfile::get().getProfile(change.outfitId, tables::kCharacterOutfits);
    if (outfit && isOnDevice(*outfit->getLook())) {
        StoryReadingController::get().setCharacterClothes(change.characterId, *outfit);
        if (Model* actor = getActor(change.characterId)) {
            // Edits a copy and then sets it, so the look object the actor holds isn't changed
            // under it.
            PlayerLook& look = *actor->getLook()->copy();
            look.setClothesKeepSlotsFrom(*outfit->getLook());
            actor->setLook(look);
        }
    }
    next();
}

// An unknown id puts the conversation's clothes back and saves nothing. An outfit not yet on the
// device isn't put on, but its id is still saved.
void ConversationMenu::changePlayerOutfitAndSaveToState(int outfitId) {
    const auto* outfit = GameProfile::get().getProfile(outfitId, tables::kCharacterOutfits);
    if (!outfit) return resetClothes(kPlayer);
    if (const PlayerLook& look = *outfit->getLook(); isOnDevice(look)) {
        changeBoth(getActor(kPlayer), kPlayer, [&look](Model& model) {
            model.removeAllClothes();
            model.setClothesFromLook(look);
        });
    }
    StoryReadingController::get().setPlayerLook(ChangeLookType::Outfit, outfitId);
}

// Works for the player's actor only. Another id, or a player who is off stage, leaves everything
// as it is.
void ConversationMenu::resetClothes(int characterId) {
    Model* actor = characterId == kPlayer ? getActor(kPlayer) : nullptr;
    if (!actor) return;
    actor->removeAllClothes();
    actor->setClothesFromLook(*StoryReadingController::get().getPlayerLookForConversation());
}

// Clothes come off before the skin changes and go back on from the same look. A look not fully
// downloaded is ignored.
void ConversationMenu::changeSkin(int characterId, const PlayerLook& look) {
    if (!isOnDevice(look)) return;
    changeBoth(getActor(characterId), characterId, [&look](Model& model) {
        model.removeAllClothes();
        model.setSkinFromLook(look);
        model.setClothesFromLook(look);
    });
}

void ConversationMenu::showInterstitial(Callback next) {
    // The observer is in place before the ad is asked for, so a notification posted during that
    // call isn't missed.
    addObserver(kNotificationInterstitialWatched, [this, next = std::move(next)] {
        // Copied to the stack first, since removing the observer may destroy this closure and its
        // captures. Removal comes before the call, so one ad gives one callback.
        const Callback goOn = next;
        removeObserver(kNotificationInterstitialWatched);
        goOn();
    });
    AdController::get().showInterstitial(InterstitialPlacement::OutfitPicked);
}
