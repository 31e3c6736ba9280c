// Showing a story's place, and fading from one into the next.

#include <algorithm>

#include "Base/content/GameProfile.h"
#include "Base/content/PlaceProfile.h"
#include "Base/saving/OrvaObjectFactory.h"
#include "Base/scene/GameLayer.h"
#include "Base/scene/GameScene.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "story/engine/profiles/StoryInstructionProfileScene.h"

using namespace engine;

namespace {

constexpr int kPlaceZOrder = 5;
constexpr float kDefaultTintTime = 0.5f;
constexpr float kDefaultFadeTime = 0.7f;

Action* fadeOldPlace(const StoryInstructionProfileScene* scene) {
    const auto timeOr = [scene](double StoryInstructionProfileScene::*time, float fallback) {
        // A negative time means that none was set; 0 is kept and makes the step instant.
        return scene && scene->*time >= 0 ? static_cast<float>(scene->*time) : fallback;
    };
    Action* fade =
        sequence(fadeOut(timeOr(&StoryInstructionProfileScene::fadeOutTime, kDefaultFadeTime)), removeSelf());
    if (scene && scene->parallelFade) return fade;

    return sequence(tintTo(timeOr(&StoryInstructionProfileScene::tintToBlackTime, kDefaultTintTime), colors::kBlack),
                    delay(timeOr(&StoryInstructionProfileScene::fadeDelay, 0)), fade);
}

}  // namespace

bool GameScene::loadPlace(int placeId, bool animated, const StoryInstructionProfileScene* scene) {
    const PlaceProfile* place = GameProfile::get().getProfile(placeId, tables::kPlaces);
    if (!place) place = GameProfile::get().getProfile(kFallbackPlaceId, tables::kPlaces);
    if (!place) return false;

    const auto layer =
        AutoManagedPtr<GameLayer>::adopt(OrvaObjectFactory::create<GameLayer>(place->getClassName()).release());
    // Returning before setLayer is what keeps the present place on screen when the new one fails.
    if (!layer || !layer->init(place->profileId)) return false;

    setLayer(*layer, animated, scene);
    layer->setPosition(layer->adjustPositionForLayer(layer->getPosition(), true, true));
    return true;
}

void GameScene::setLayer(GameLayer& layer, bool animated, const StoryInstructionProfileScene* scene) {
    // Removes the picture of a fade still running, so that two quick changes do not leave two
    // overlays under one tag.
    removeChildByTag(kPlaceOverlayTag);
    if (gameLayer_ && animated) {
        // The picture has to be taken while the old layer is still in place. Without an old layer
        // there is nothing to fade.
        Sprite* overlay = gameLayer_->getScreenshot();
        addChild(overlay, kPlaceOverlayZOrder, kPlaceOverlayTag);
        overlay->runAction(fadeOldPlace(scene));
        layer.setTouchEnabled(false);
    }

    // The new layer is current and added before the old one goes, so code that runs as the old
    // layer exits already finds the new one.
    GameLayer* old = std::exchange(gameLayer_, &layer);
    addChild(&layer, kPlaceZOrder);
    if (old) old->removeFromParent();
}

void GameScene::clearGameLayer() {
    // The pointer is cleared first, so getGameLayer returns null while the old layer is being
    // removed.
    if (GameLayer* old = std::exchange(gameLayer_, nullptr)) old->removeFromParent();
}

bool GameScene::isStoryCameraMoving() const {
    return gameLayer_ && gameLayer_->isCameraMoving();
}
