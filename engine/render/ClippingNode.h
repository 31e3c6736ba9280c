#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where a stencil node would draw. The stencil is placed like a child, and its actions run,
/// but it is never seen.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    /// Without a stencil nothing is clipped.
    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_.get(); }

    /// Only stencil pixels with an alpha above this count. At 1, the default, the stencil's whole rectangle does.
    void setAlphaThreshold(float threshold) { mode_.alphaThreshold = threshold; }
    float getAlphaThreshold() const { return mode_.alphaThreshold; }

    /// Shows the children outside the stencil instead.
    void setInverted(bool inverted) { mode_.inverted = inverted; }
    bool isInverted() const { return mode_.inverted; }

    void visit(Renderer& renderer, const Mat4& parentTransform) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

private:
    AutoManagedPtr<Node> stencil_;
    Renderer::Stencil mode_;
};

}  // namespace engine
