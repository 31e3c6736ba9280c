#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only inside a rectangle. It is much cheaper than a ClippingNode, but the rectangle stays
/// upright on screen however the node is turned.
class ClippingRectangleNode : public Node {
public:
    static ClippingRectangleNode* create(const Rect& region = {});

    /// In the node's own space.
    void setClippingRegion(const Rect& region) { region_ = region; }
    const Rect& getClippingRegion() const { return region_; }

    void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const { return clipping_; }

    bool showsChildrenAt(Vec2 worldPoint) const override;
    void visit(Renderer& renderer, const Mat4& parentTransform) override;

private:
    Rect region_;
    bool clipping_ = true;
};

}  // namespace engine
