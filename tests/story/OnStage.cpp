#include "tests/story/OnStage.h"

#include "Base/scene/GameLayer.h"
#include "Base/scene/GameScene.h"
#include "engine/scene/Director.h"
#include "shell/model/Model.h"
#include "story/scene/ConversationMenu.h"
#include "story/scene/SavedScene.h"

using namespace engine;

int speakerInSight() {
    const ConversationMenu* stage = ConversationMenu::get();
    const GameLayer* place = GameScene::get().getGameLayer();
    if (!stage || !place) return SavedScene::kNobody;
    const Rect window(Vec2(), Director::get().getWinSize());
    for (const auto& child : place->getChildren()) {
        const auto* actor = dynamic_cast<const Model*>(child.get());
        // An actor who has left fades as they go, and is hidden once out.
        if (actor && actor->isVisibleInTree() && actor->getDisplayedOpacity() > 0 &&
            actor->getWorldBoundingBox().intersects(window)) {
            return stage->getSavedScene().currentCharacterId;
        }
    }
    return SavedScene::kNobody;
}
