#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of what is on screen, as large as the window. The director shows one at a time.
class Scene : public Node {
public:
    static Scene* create();

    Scene();
};

}  // namespace engine
