#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/AutoManagedPtr.h"

namespace engine {

/// Steps, once a frame, the actions of the nodes that are on screen. The nodes own their actions and enlist here.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();

    void enlist(Node& node);
    void update(float dt);
    /// Lets go of every node.
    void clear();

private:
    static void stepActionsOf(Node& node, float dt);

    std::vector<AutoManagedPtr<Node>> nodes_;
};

}  // namespace engine
