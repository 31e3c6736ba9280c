#pragma once

#include "engine/Forward.h"
#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Geometry.h"

/// Lends a node to another layer and gives it back, as when a tutorial lifts the button it explains out of the screen
/// beneath. It keeps the node and its first parent alive, so that parent must not own it.
///
/// Only the node's parent and position change. With `cleanup`, a move also stops its actions and timers.
class ReattachableNode {
public:
    /// The node must have a parent.
    explicit ReattachableNode(engine::Node& node);

    engine::Node& getNode() const { return *node_; }

    void changeParentButKeepScreenPosition(engine::Node& parent, bool cleanup = false);
    void changeParentAndPosition(engine::Node& parent, engine::Vec2 position, bool cleanup = false);
    void restoreParentAndPosition(bool cleanup = false);

private:
    engine::AutoManagedPtr<engine::Node> node_;
    engine::AutoManagedPtr<engine::Node> firstParent_;
    engine::Vec2 firstPosition_;
};
