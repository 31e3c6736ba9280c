#include "tests/story/OnStage.h"

#include "Base/scene/GameLayer.h"
#include "Base/scene/GameScene.h"
#include "engine/scene/Director.h"
#include "shell/model/Model.h"
#include "story/scene/ConversationMenu.h"
#include "story/scene/SavedScene.h"

using namespace engine;

namespace {

/// The character's model that the window shows, or the first one when any.
const Model* actorInSight(const GameLayer& place, int characterId = -1) {
    const Rect window(Vec2(), Director::get().getWinSize());
    for (const auto& child : place.getChildren()) {
        const auto* actor = dynamic_cast<const Model*>(child.get());
        // An actor who has left fades as they go, and is hidden once out.
        if (actor && (characterId < 0 || actor->objectId == characterId) && actor->isVisibleInTree() &&
            actor->getDisplayedOpacity() > 0 && actor->getWorldBoundingBox().intersects(window)) {
            return actor;
        }
    }
    return nullptr;
}

}  // namespace

int speakerInSight() {
    const ConversationMenu* stage = ConversationMenu::get();
    const GameLayer* place = GameScene::get().getGameLayer();
    if (!stage || !place || !actorInSight(*place)) return SavedScene::kNobody;
    return stage->getSavedScene().currentCharacterId;
}

const PlayerLook* lookInSight(int characterId) {
    const GameLayer* place = GameScene::get().getGameLayer();
    const Model* actor = place ? actorInSight(*place, characterId) : nullptr;
    return actor ? actor->getLook() : nullptr;
}
