#pragma once

#include "Base/animation/NodeHighlight.h"
#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Geometry.h"

/// The chat's button that an overlay points at. It is lifted above the overlay's dimming (NodeHighlight), and kept
/// over the place that the chat gives it meanwhile: the answer area, which holds it, rises and falls as answers are
/// offered and picked.
class HighlightedButton {
public:
    /// The button must have a parent.
    explicit HighlightedButton(engine::Node& button);

    /// Moves the button into the overlay, and the ring onto it.
    void lift(engine::Node& overlay, engine::Node& ring);
    /// Once a frame while lifted: follows the place in the chat.
    void follow(engine::Node& ring);
    void restore() { highlight_.restore(); }

private:
    NodeHighlight highlight_;
    engine::AutoManagedPtr<engine::Node> home_;
    engine::Vec2 homePosition_;
};
