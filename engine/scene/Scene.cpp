/*
 * Creates a scene that takes the window's size when a director exists, and otherwise keeps
 * `Node`'s own size.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene* Scene::create() {
    return createObjectFunction<Scene>();
}

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(anchor::kCenter);
    if (Director::exists()) Node::setContentSize(Director::get().getWinSize());
}

}  // namespace engine
