/*
 * Cuts nodes and pictures to a shape by clipping with a stencil, by a mask shader, or by baking
 * the result into a new texture. The clipping functions build on createClippedNode and keep live
 * nodes, which can still be moved. The baking functions draw off screen, which turns a picture
 * upside down, so they flip it or render it twice. What they return no longer follows its sources.
 */
#include "Base/nodes/Masking.h"

#include "Base/nodes/NodeLayout.h"
#include "Base/nodes/NodeTree.h"
#include "Base/nodes/ShaderEffects.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

// Writes colour and alpha as they are, whatever the target held.
constexpr BlendFunc kReplace{BlendFactor::One, BlendFactor::Zero};
// Multiplies what is drawn by the alpha already in the target: where that is 0.5 an opaque pixel
// ends at half strength, and where it is 0 nothing is left.
constexpr BlendFunc kOnlyWhereOpaque{BlendFactor::DestinationAlpha, BlendFactor::Zero};

// Half the box's size as the position puts the bottom left corner at the origin, given a sprite
// anchored at its middle. The box includes the scale, so any scaling has to come first.
void standOnOrigin(Sprite& sprite) {
    sprite.setPosition(sprite.getBoundingBox().size.center());
}

}  // namespace

ClippingNode* createClippedNode(Node& parent, Node& stencil, float alphaThreshold, bool inverted) {
    ClippingNode* clip = ClippingNode::create(&stencil);
    clip->setContentSize(stencil.getBoundingBox().size);
    clip->setAlphaThreshold(alphaThreshold);
    clip->setInverted(inverted);
    parent.addChild(clip);
    return clip;
}

ClippingNode* createClippedNodeForChild(Node& parent, Node& child, Node& stencil, float alphaThreshold, bool inverted) {
    ClippingNode* clip = createClippedNode(parent, stencil, alphaThreshold, inverted);
    clip->addChild(&child);
    return clip;
}

ClippingNode* createClippingNodeForProgress(Node& container, Sprite& mask, Node& content, float offsetY) {
    const Size size = container.getContentSize();
    mask.setAnchorPoint(anchor::kTop);
    // In a container 40 high, an offset of -10 puts the top edge of the mask at 30.
    mask.setPosition(size.width / 2, size.height + offsetY);
    mask.setCascadeOpacityEnabled(true);

    ClippingNode* clip = createClippedNode(container, mask, /*alphaThreshold=*/0, /*inverted=*/false);
    // Replaces the mask's size, which createClippedNode has set. With the container's size and its
    // centre, the clip's space coincides with the container's, so content that was a child of the
    // container keeps its place when it moves over.
    clip->setContentSize(size);
    clip->setAnchorPoint(anchor::kCenter);
    clip->setPosition(size.center());
    clip->setCascadeOpacityEnabled(true);
    changeNodeParent(content, *clip);
    return clip;
}

Sprite* createMaskedSprite(std::string_view imageName, std::string_view maskName, bool grayscale, bool noneOnFailure) {
    Sprite* sprite = Sprite::create(imageName);
    Texture* mask = TextureCache::get().addImage(maskName);
    if (!sprite || !mask) return noneOnFailure ? nullptr : Sprite::create();

    standOnOrigin(*sprite);
    setScaledMaskShader(*sprite, *mask, grayscale);
    return sprite;
}

Sprite* createMaskedSpriteWithAlpha(std::string_view imageName, std::string_view maskName) {
    Texture* image = TextureCache::get().addImage(imageName);
    Texture* mask = TextureCache::get().addImage(maskName);
    if (!image || !mask) return nullptr;

    const Size size = mask->getContentSize();
    // Takes the middle of the image: for an image of 200 by 100 and a mask of 80 by 60 the frame
    // starts at (60, 20). The image must be at least as large as the mask, or the frame would
    // reach outside it.
    Sprite* crop = Sprite::createWithSpriteFrame({image, {(image->getContentSize() - size).center(), size}});
    crop->setFlippedY(true);  // Rendering flips it back, so that it lies the same way up as the mask.

    Texture* baked = crop->renderToTextureAutoFit(colors::kTransparent)->getTexture();
    // The alpha goes on the baked texture, which is as large as the mask, and not on the cached
    // image, which other sprites may use.
    baked->setAlphaTexture(mask);
    return Sprite::createWithTexture(baked);
}

Sprite* maskToSpriteWhite(Sprite& image, Sprite& mask) {
    const Size size = mask.getContentSize();
    // An image of 100 by 50 under a mask of 60 by 60 is scaled by 1.2 to 120 by 60. It starts at
    // the origin, so its left half is what shows.
    scaleNodeToCoverSize(image, size);
    image.setLocalZOrder(0);
    standOnOrigin(image);
    image.setBlendFunc(kOnlyWhereOpaque);
    mask.setPosition(size.center());
    mask.setBlendFunc(kReplace);

    RenderTexture* target = RenderTexture::create(size);
    // The mask has to be first: it lays down the alpha by which the image is then multiplied.
    target->render(mask);
    target->render(image);

    Sprite* masked = Sprite::createWithTexture(target->getTexture());
    masked->setFlippedY(true);
    return masked;
}

Sprite* maskToSpriteWhite(std::string_view imageName, std::string_view maskName) {
    Sprite* image = Sprite::create(imageName);
    Sprite* mask = Sprite::create(maskName);
    return image && mask ? maskToSpriteWhite(*image, *mask) : nullptr;
}

// Each of the two renderings turns the picture over, so it ends the right way up.
Sprite* createBluredSprite(Node& node, float blurRadius, float sampleCount) {
    // The bottom left corner of the node in its parent: a node of 60 by 20 anchored at its middle
    // at (50, 40) gives (20, 30).
    const Vec2 corner = node.getPosition() - node.getBoundingBox().size.at(node.getAnchorPoint());
    RenderTexture* sharp = node.renderToTexture(corner, node.getContentSize(), colors::kTransparent);

    // The shader affects one node without its children, so the whole node is first flattened into
    // a single texture.
    Sprite* blurring = Sprite::createWithTexture(sharp->getTexture());
    setBlurShader(*blurring, blurRadius, sampleCount);
    return Sprite::createWithTexture(blurring->renderToTextureAutoFit(colors::kTransparent)->getTexture());
}
