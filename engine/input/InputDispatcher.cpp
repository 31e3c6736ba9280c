#include "engine/input/InputDispatcher.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Keyboard.h"

namespace engine {

namespace {

using Layers = std::vector<AutoManagedPtr<Layer>>;

/// With `screen`, a node that picks its children in sight hands on only those that may show on the screen: the others
/// cannot be touched.
void collectInDrawingOrder(Node& node, Layers& layers, const Rect* screen) {
    node.sortAllChildren();
    const auto collect = [&](const auto& children) {
        const auto inFront = std::ranges::lower_bound(children, 0, {}, &Node::getLocalZOrder);
        for (auto child = children.begin(); child != inFront; ++child) collectInDrawingOrder(**child, layers, screen);
        if (auto* layer = dynamic_cast<Layer*>(&node)) layers.push_back(layer);
        for (auto child = inFront; child != children.end(); ++child) collectInDrawingOrder(**child, layers, screen);
    };
    std::vector<Node*> inSight;
    const std::optional<Rect> area =
        screen && node.hasChildPicker() ? node.getNodeToWorldTransform().unapply(*screen) : std::nullopt;
    if (area && node.pickChildren(*area, inSight)) return collect(inSight);
    collect(node.getChildren());
}

/// Asked afresh for each layer, since the handler of one may remove or switch off the next.
bool takesTouches(const Layer& layer, TouchMode mode) {
    return !layer.isPaused() && layer.isTouchEnabled() && layer.getTouchMode() == mode;
}

/// Keys go to every layer; touches only to those that may be on the screen.
enum class Input { Keys, Touches };

Layers topDown(Node* root, Input input) {
    Layers layers;
    const Rect screen({}, Director::get().getWinSize());
    if (root) collectInDrawingOrder(*root, layers, input == Input::Touches ? &screen : nullptr);
    std::ranges::stable_sort(layers, {}, &Node::getGlobalZOrder);
    std::ranges::reverse(layers);
    return layers;
}

/// The layers that input is offered to at this moment, in that order.
Layers layersFromTop(Input input = Input::Touches) {
    Director& director = Director::get();
    Layers layers = topDown(director.getOverlay(), input);
    if (director.getEventDispatcher().isEnabled()) {
        std::ranges::move(topDown(director.getRunningScene(), input), std::back_inserter(layers));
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
    const Layers layers = overlay ? topDown(overlay, Input::Keys) : layersFromTop(Input::Keys);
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
