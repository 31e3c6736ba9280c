#include "engine/input/InputDispatcher.h"

#include <algorithm>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Keyboard.h"

namespace engine {

namespace {

using Layers = std::vector<AutoManagedPtr<Layer>>;

void collectInDrawingOrder(Node& node, Layers& layers) {
    node.sortAllChildren();
    const auto inFront = std::ranges::lower_bound(node.getChildren(), 0, {}, &Node::getLocalZOrder);
    for (auto child = node.getChildren().begin(); child != inFront; ++child) collectInDrawingOrder(**child, layers);
    if (auto* layer = dynamic_cast<Layer*>(&node)) layers.push_back(layer);
    for (auto child = inFront; child != node.getChildren().end(); ++child) collectInDrawingOrder(**child, layers);
}

/// Asked afresh for each layer, since the handler of one may remove or switch off the next.
bool takesTouches(const Layer& layer, TouchMode mode) {
    return !layer.isPaused() && layer.isTouchEnabled() && layer.getTouchMode() == mode;
}

Layers topDown(Node* root) {
    Layers layers;
    if (root) collectInDrawingOrder(*root, layers);
    std::ranges::stable_sort(layers, {}, &Node::getGlobalZOrder);
    std::ranges::reverse(layers);
    return layers;
}

/// The layers that input is offered to at this moment, in that order.
Layers layersFromTop() {
    Director& director = Director::get();
    Layers layers = topDown(director.getOverlay());
    if (director.getEventDispatcher().isEnabled()) {
        std::ranges::move(topDown(director.getRunningScene()), std::back_inserter(layers));
    }
    return layers;
}

}  // namespace

Layer* InputDispatcher::beginTouch(Vec2 location, int id) {
    if (find(id)) lift(id, &Layer::onTouchCancelled, &Layer::onTouchesCancelled);
    if (Keyboard::exists()) Keyboard::get().touchBegan(location);

    const Touch touch(location, id);
    fingers_.push_back({touch});
    for (Layer* layer : layersFromTop()) {
        if (!takesTouches(*layer, TouchMode::OneByOne) || !layer->onTouchBegan(touch)) continue;
        Finger* finger = find(id);
        if (!finger) return nullptr;
        finger->claimants.push_back(layer);
        finger->swallowed = layer->isSwallowingTouches();
        if (finger->swallowed) return layer;
    }
    deliverToAllAtOnce(touch, &Layer::onTouchesBegan);
    return nullptr;
}

void InputDispatcher::moveTouch(Vec2 location, int id) {
    Finger* finger = find(id);
    if (!finger || finger->touch.getLocation() == location) return;
    finger->touch.moveTo(location);
    deliver(*finger, &Layer::onTouchMoved, &Layer::onTouchesMoved);
}

void InputDispatcher::endTouch(Vec2 location, int id) {
    moveTouch(location, id);
    lift(id, &Layer::onTouchEnded, &Layer::onTouchesEnded);
}

void InputDispatcher::cancelTouches() {
    while (!fingers_.empty())
        lift(fingers_.front().touch.getId(), &Layer::onTouchCancelled, &Layer::onTouchesCancelled);
}

void InputDispatcher::pressKey(KeyCode key) {
    Node* overlay = Director::get().getOverlay();
    if (key == KeyCode::Back && !overlay && Keyboard::exists() && Keyboard::get().isOpen()) {
        Keyboard::get().close();
        return;
    }
    const Layers layers = overlay ? topDown(overlay) : layersFromTop();
    for (const auto handler : {&Layer::onKeyPressed, &Layer::onKeyReleased}) {
        for (Layer* layer : layers) {
            if (!layer->isPaused() && layer->isKeyboardEnabled()) (layer->*handler)(key);
        }
    }
}

void InputDispatcher::dropClaimsOf(const Layer& layer) {
    for (Finger& finger : fingers_) std::erase(finger.claimants, &layer);
}

InputDispatcher::Finger* InputDispatcher::find(int id) {
    const auto found = std::ranges::find(fingers_, id, [](const Finger& finger) { return finger.touch.getId(); });
    return found != fingers_.end() ? &*found : nullptr;
}

void InputDispatcher::lift(int id, OneByOne oneByOne, AllAtOnce allAtOnce) {
    Finger* finger = find(id);
    if (!finger) return;
    Finger lifted = std::move(*finger);
    fingers_.erase(fingers_.begin() + (finger - fingers_.data()));
    deliver(std::move(lifted), oneByOne, allAtOnce);
}

void InputDispatcher::deliver(Finger finger, OneByOne oneByOne, AllAtOnce allAtOnce) {
    for (Layer* layer : finger.claimants) {
        if (takesTouches(*layer, TouchMode::OneByOne)) (layer->*oneByOne)(finger.touch);
    }
    if (!finger.swallowed) deliverToAllAtOnce(finger.touch, allAtOnce);
}

void InputDispatcher::deliverToAllAtOnce(const Touch& touch, AllAtOnce handler) {
    for (Layer* layer : layersFromTop()) {
        if (takesTouches(*layer, TouchMode::AllAtOnce)) (layer->*handler)({&touch, 1});
    }
}

}  // namespace engine
