#pragma once

#include <string>

#include "engine/core/Value.h"

class GameLayer;

/// What makes a node part of a place: it can be built from an entry of a place file, and found by name or id.
/// A class that derives from this and from a node, and is registered with the type factory, can be an entry's
/// "className".
class LevelObject {
public:
    virtual ~LevelObject() = default;

    /// Reads the fields below. `layer` is the place that is being built, if any.
    virtual bool init(const engine::ValueMap& entry, GameLayer* layer);

    std::string type;  ///< A free label.
    std::string name;  ///< In a place, also what the node's `getName` gives.
    int objectId = 0;
};
