#pragma once

#include <utility>

#include "Base/animation/ReattachableNode.h"

/// Points at a node of the screen beneath an overlay, as a tutorial does with the button that it explains: the node
/// is lifted into the overlay at the same place on screen, so that it shows above the overlay's dimming, a marker
/// (a ring, a glow) is centred on it, and the node goes back to its own parent and position afterwards.
///
///     highlight_.emplace(icon);                          // Remembers where the icon belongs.
///     highlight_->lift(rootNode(), &node("ring"));      // Now, or at a later step.
///     ...
///     highlight_->restore();                             // When the overlay leaves; also done on destruction.
///
/// The node must have a parent when it is given. It and that parent are kept alive until the highlight ends.
class NodeHighlight {
public:
    explicit NodeHighlight(engine::Node& target) : target_(target) {}
    ~NodeHighlight() { restore(); }

    NodeHighlight(const NodeHighlight&) = delete;
    NodeHighlight& operator=(const NodeHighlight&) = delete;

    /// Moves the node into `overlay`, keeping its place on screen, and centres the marker, if any, on it.
    void lift(engine::Node& overlay, engine::Node* marker = nullptr);
    /// Gives the node back to its first parent and position. Does nothing while it is not lifted.
    void restore();

    engine::Node& getNode() const { return target_.getNode(); }
    bool isLifted() const { return lifted_; }

    /// Places the marker on the target's world position, in the space of the marker's parent.
    static void centreOn(engine::Node& marker, const engine::Node& target);

private:
    ReattachableNode target_;
    bool lifted_ = false;
};
