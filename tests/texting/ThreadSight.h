#pragma once

// What a frame of a long thread goes through, for the tests of both chats.

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace thread_sight {

/// The bubbles on the thread's holder, "bubbleSpace", that a frame and a touch go through where the thread is now.
inline std::vector<engine::Node*> bubblesInSight(const engine::Node& holder) {
    std::vector<engine::Node*> picked;
    const engine::Rect screen({}, engine::Director::get().getWinSize());
    const auto area = holder.getNodeToWorldTransform().unapply(screen);
    if (area && holder.pickChildren(*area, picked)) return picked;
    for (engine::Node* child : holder.getChildren()) picked.push_back(child);
    return picked;
}

/// The first node of that name in the tree, from the root down, whether in sight or not.
inline engine::Node* findNamed(engine::Node& root, std::string_view name) {
    if (root.getName() == name) return &root;
    for (engine::Node* child : root.getChildren()) {
        if (engine::Node* found = findNamed(*child, name)) return found;
    }
    return nullptr;
}

/// The bubble that holds the node.
inline engine::Node* bubbleOf(engine::Node& node, const engine::Node& holder) {
    engine::Node* bubble = &node;
    while (bubble && bubble->getParent() != &holder) bubble = bubble->getParent();
    return bubble;
}

inline bool isInSight(engine::Node& node, const engine::Node& holder) {
    const std::vector<engine::Node*> inSight = bubblesInSight(holder);
    return std::ranges::find(inSight, bubbleOf(node, holder)) != inSight.end();
}

/// Whether the node's parents let it show at that point of the screen: the thread's clipping may hide it there.
inline bool showsAt(const engine::Node& node, engine::Vec2 point) {
    if (!engine::Rect({}, engine::Director::get().getWinSize()).contains(point)) return false;
    for (const engine::Node* above = node.getParent(); above; above = above->getParent()) {
        if (!above->showsChildrenAt(point)) return false;
    }
    return true;
}

inline bool samePixels(const engine::Image& a, const engine::Image& b) {
    return a.size() == b.size() && std::ranges::equal(a.pixels(), b.pixels());
}

}  // namespace thread_sight
