/*
 * Sets a layer up at the size of the window and has the input dispatcher drop the layer's claims
 * when its touch settings change.
 */
#include "engine/scene/Layer.h"

#include "engine/input/InputDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create() {
    return createObjectFunction<Layer>();
}

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(anchor::kCenter);
    if (Director::exists()) Node::setContentSize(Director::get().getWinSize());
}

void Layer::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled) dropTouches();
}

void Layer::setTouchMode(TouchMode mode) {
    // Setting the same mode again leaves the touches being followed alone.
    if (mode != touchMode_) dropTouches();
    touchMode_ = mode;
}

void Layer::dropTouches() {
    if (isRunning()) Director::get().getInputDispatcher().dropClaimsOf(*this);
}

void disableTouchesRecursively(Node& root) {
    // The call is virtual, so a `Menu` also lets go of its pressed item.
    if (auto* layer = dynamic_cast<Layer*>(&root)) layer->setTouchEnabled(false);
    for (Node* child : root.getChildren()) disableTouchesRecursively(*child);
}

}  // namespace engine
