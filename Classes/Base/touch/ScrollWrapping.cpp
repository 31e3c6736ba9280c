/*
 * Wraps a node in a layer of the content's width and sets the bounds for its travel from the
 * holder's height.
 */
#include "Base/touch/ScrollWrapping.h"

#include "Base/nodes/NodeTree.h"
#include "Base/touch/ScrollableLayer.h"

using namespace engine;

ScrollableLayer* createScrollableLayer(Node& holder, Node& content, float height, bool vertical) {
    const Size bounds = content.getBoundingBox().size;
    const Size size{bounds.width, height > 0 ? height : bounds.height};

    auto* layer = ScrollableLayer::create(vertical ? ScrollDirection::Vertical : ScrollDirection::Horizontal);
    layer->setAnchorPoint(anchor::kBottomLeft);
    layer->setContentSize(size);
    layer->setScrollableArea(size);
    // Both bounds come after setScrollableArea(), which resets them to 0. A layer 300 high in a
    // holder 200 high gets a bottom of 100.
    layer->leftmostPositionX = size.width;
    layer->bottomPositionY = size.height - holder.getContentSize().height;

    changeNodeParent(content, *layer);
    holder.addChild(layer);
    return layer;
}
