// The instructions of the staged scene: places, characters, lines, the camera and clothes.

#include "Base/scene/GameLayer.h"
#include "Base/scene/GameScene.h"
#include "avatar/looks/ChangeLookType.h"
#include "engagement/onboarding/OnboardingController.h"
#include "platform/ads/AdController.h"
#include "platform/marketing/AdPlacements.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/StoryEngine.h"
#include "story/engine/instructions/Instructions.h"
#include "story/scene/ConversationMenu.h"

// The next instruction runs only once the menu calls the continuation, so nothing is played before
// the new scene is in place.
void StoryInstructionScene::execute() {
    story_.getMenu()->changeScene(profile_, story_.continuation());
}

void StoryInstructionEnter::execute() {
    story_.getMenu()->setModelEnter(profile_, story_.continuation());
}

void StoryInstructionExit::execute() {
    story_.getMenu()->setModelExit(profile_, story_.continuation());
}

// Lines

void StoryInstructionDialogueLine::execute() {
    ConversationMenu& stage = *story_.getMenu();
    // A position of 0 or less leaves the model where it is.
    if (profile_.position > 0) stage.setModelPosition(profile_);
    // Expanded in place, so the bubble below receives the finished text.
    StoryReadingController::get().translateAndExpandNotes(profile_.text);
    // The callback captures the engine and not this instruction, which may be gone by then. It
    // uses waitBeforeNext(), so the end of the animation does not by itself call next().
    stage.animateSpeechBubble(profile_, profile_.text, story_.whileAtThisStep([&story = story_] {
        OnboardingController::get().dialogueLineBubbleShown();
        story.waitBeforeNext();
    }));
    // Added as soon as the bubble starts, without waiting for the reader to finish the line.
    StoryReadingController::get().addLovePointsForDialogueLine(profile_.gainLovePoints, profile_.id);
}

void StoryInstructionDialogueLine::skipExecute() {
    rememberSkippedLine(story_);
    story_.next();
}

void StoryInstructionNaration::execute() {
    ConversationMenu& stage = *story_.getMenu();
    StoryReadingController::get().translateAndExpandNotes(profile_.text);
    // Started before the text is shown, so the voice accompanies the narration.
    stage.playVoiceover(profile_.voiceover, profile_.voiceoverDuration);
    stage.showNarration(profile_.text, profile_.characterStay,
                        story_.whileAtThisStep([&story = story_] { story.waitBeforeNext(); }));
    StoryReadingController::get().addLovePointsForNarration(profile_.gainLovePoints);
}

void StoryInstructionNaration::skipExecute() {
    story_.next();
}

void StoryInstructionShowHintBubble::execute() {
    story_.getMenu()->showHintBubble(profile_);
    story_.next();
}

void StoryInstructionHideHintBubble::execute() {
    story_.getMenu()->hideHintBubble();
    story_.next();
}

// The camera

void StoryInstructionMoveCamera::execute() {
    ConversationMenu& stage = *story_.getMenu();
    stage.forceSpeakerEnter = true;
    stage.removeEverything(/*keepBubble=*/false);
    // The camera moves only after the character has left, and it takes the continuation along, so
    // the story waits for both. Side and item are copied because the callback may outlive this
    // instruction.
    stage.exitCharacter([side = profile_.side, item = profile_.convId, goOn = story_.continuation()] {
        if (GameLayer* place = GameScene::get().getGameLayer()) {
            place->moveToConversationItem(side, item, /*placePlayer=*/true, goOn, /*immediate=*/false, 0);
        }
    });
}

void StoryInstructionZoomIn::execute() {
    auto& conversation = ConversationController::get();
    GameLayer* place = GameScene::get().getGameLayer();
    // A layerOldScale of 0 is taken to mean that no zoom is in force. Only then are the place's
    // scale and position recorded; otherwise a second zoom, say from 2 to 3, would replace the
    // original scale of 1 with 2.
    if (place && conversation.getCurrentConversationState()->layerOldScale == 0) {
        conversation.zoomIn(place->getScale(), place->getPosition());
        place->baseScale = place->getScale();
        place->preZoomPosition = place->getPosition();
    }
    // The animation runs even when there is no place to record, so the story still gets its
    // continuation.
    story_.getMenu()->animateZoomIn(profile_.character, profile_.duration, profile_.scale,
                                    {profile_.posX, profile_.posY}, story_.continuation());
}

void StoryInstructionZoomOut::execute() {
    // The controller leaves the zoom before the animation begins, not when it ends.
    ConversationController::get().zoomOut();
    story_.getMenu()->animateZoomOut(profile_.character, profile_.duration, story_.continuation());
}

// Clothes

void StoryInstructionChangeLook::execute() {
    // Runs after the closet. An interstitial is shown only if its placement is both enabled and
    // has one available; in either case the story continues, after the ad or at once.
    const auto afterCloset = [&story = story_] {
        constexpr auto kPlacement = InterstitialPlacement::OutfitPicked;
        const auto& ads = AdController::get();
        const bool withAd =
            ads.isInterstitialEnabledForPlacement(kPlacement) && ads.isInterstitialAvailable(kPlacement);
        withAd ? story.getMenu()->showInterstitial(story.continuation()) : story.next();
    };
    // Bound to this step, so a late answer from the closet does not move a story that has already
    // gone elsewhere.
    story_.getMenu()->changeLookInStory(ChangeLookType::Outfit, story_.whileAtThisStep(afterCloset),
                                        profile_.outfitIdsWithReward);
}

void StoryInstructionChangeHairstyle::execute() {
    // Passes the continuation directly: a new hairstyle has no ad step after it.
    story_.getMenu()->changeLookInStory(ChangeLookType::Hairstyle, story_.continuation(),
                                        profile_.hairstyleIdsWithReward);
}

void StoryInstructionChangeCharacterLook::execute() {
    story_.getMenu()->changeCharacterLook(story_.continuation(), profile_);
}

void StoryInstructionChangeCharacterOutfit::execute() {
    story_.getMenu()->changeCharacterOutfit(story_.continuation(), profile_);
}

void StoryInstructionSetPlayerOutfit::execute() {
    // Takes no callback, so next() follows directly instead of being handed to the menu.
    story_.getMenu()->changePlayerOutfitAndSaveToState(profile_.outfitId);
    story_.next();
}
