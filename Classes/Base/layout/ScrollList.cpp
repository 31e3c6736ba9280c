/*
 * Builds a clipped, scrolling list out of two layout nodes and decides who gets each touch. The
 * list sits in the view and holds a clip, which holds the scroll layer, which takes over the
 * content node. At the start of a touch it walks the content afresh, gives the menus it finds to
 * the scroll layer and refuses touches that belong to a text input or an inner list. Accepted
 * touches are passed on to the scroll layer by hand, and its verdict at the end chooses between
 * the tap and drag callbacks.
 */
#include "Base/layout/ScrollList.h"

#include <algorithm>

#include "Base/layout/QELLayer.h"
#include "Base/nodes/NodeTree.h"
#include "Base/touch/ScrollableLayer.h"
#include "engine/input/Touch.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/scene/Menu.h"
#include "engine/text/TextInput.h"

using namespace engine;

namespace {

/// What can be touched in a list's content.
struct Controls {
    std::vector<Menu*> menus;
    std::vector<Layer*> independent;  ///< Text inputs and inner lists, which keep their own touches.

    explicit Controls(const Node& content) { gather(content); }

    /// Cells are made deaf on the way, or they would take the touches around the view.
    void gather(const Node& parent) {
        for (Node* child : parent.getChildren()) {
            // Checked first and not descended into: an inner list or text input stays enabled, and
            // its own menus never join this list's.
            if (dynamic_cast<ScrollList*>(child) || dynamic_cast<TextInput*>(child)) {
                independent.push_back(static_cast<Layer*>(child));
                continue;
            }
            if (auto* menu = dynamic_cast<Menu*>(child)) menus.push_back(menu);
            if (auto* cell = dynamic_cast<QELLayer*>(child)) cell->setTouchEnabled(false);
            gather(*child);
        }
    }

    bool hasButtonUnder(const Touch& touch) const {
        return std::ranges::any_of(menus, [&](const Menu* menu) {
            return menu->isEnabled() && menu->isVisibleInTree() && menu->getItemAt(touch.getLocation());
        });
    }

    bool hasIndependentUnder(const Touch& touch) const {
        return std::ranges::any_of(
            independent, [&](const Layer* layer) { return layer->isVisibleInTree() && layer->isBeingTouched(touch); });
    }
};

}  // namespace

// The view's size is read once here, so a view that is resized later does not resize its list.
ScrollList& ScrollList::install(Node& view, Node& content, Axis axis) {
    auto* list = createObjectFunction<ScrollList>(view.getContentSize(), content, axis);
    view.addChild(list);
    return *list;
}

bool ScrollList::init(Size size, Node& content, Axis axis) {
    axis_ = axis;
    setContentSize(size);
    setCascadeOpacityEnabled(true);
    setTouchEnabled(true);

    auto* clip = ClippingRectangleNode::create({Vec2{}, size});
    clip->setContentSize(size);
    clip->setCascadeOpacityEnabled(true);
    addChild(clip, -1);  // Behind the list, so that the list is offered a touch before any button in it.

    const bool vertical = axis == Axis::Vertical;
    scrollLayer_ = ScrollableLayer::create(vertical ? ScrollDirection::Vertical : ScrollDirection::Horizontal);
    // The list hands touches to this layer itself, so the layer must not listen for them as well.
    scrollLayer_->setTouchEnabled(false);
    scrollLayer_->setAnchorPoint(anchor::kBottomLeft);
    scrollLayer_->setContentSize(size);
    scrollLayer_->setScrollableArea(size);
    clip->addChild(scrollLayer_);
    changeNodeParent(content, *scrollLayer_);

    // Sizing comes last because setLength reads the axis, this layer's size and the scroll layer
    // set above.
    const Size extent = content.getBoundingBox().size;
    setLength(vertical ? extent.height : extent.width);
    return true;
}

// Vertically the surplus becomes the lowest position: a view 300 high with a length of 1000 gives
// 700, and with 200 gives 0. Horizontally the layer itself is widened, but never below the view's
// width.
void ScrollList::setLength(float length) {
    const Size view = getContentSize();
    if (axis_ == Axis::Vertical) {
        scrollLayer_->bottomPositionY = std::max(length - view.height, 0.f);
    } else {
        scrollLayer_->setContentSize({std::max(length, view.width), view.height});
    }
    scrollLayer_->refreshPosition(0);
}

// The controls are gathered on each touch, so cells added or removed since the last one are
// accounted for.
bool ScrollList::onTouchBegan(const Touch& touch) {
    const Controls controls(*scrollLayer_);
    scrollLayer_->setSelectableMenus(controls.menus);
    if (!isVisibleInTree() || !isBeingTouched(touch) || controls.hasIndependentUnder(touch)) return false;

    // Remembered from the start of the touch, so that onTouchEnded keeps onTap quiet for a press
    // that a button took.
    pressedButton_ = controls.hasButtonUnder(touch);
    return scrollLayer_->onTouchBegan(touch);
}

void ScrollList::onTouchMoved(const Touch& touch) {
    scrollLayer_->onTouchMoved(touch);
}

void ScrollList::onTouchEnded(const Touch& touch) {
    // The scroll layer finishes the touch before it is asked whether that was a tap.
    scrollLayer_->onTouchEnded(touch);
    if (!scrollLayer_->isTapCandidate()) {
        if (onDragEnded) onDragEnded(touch);
    } else if (onTap && !pressedButton_) {
        onTap(touch);
    }
}

// Neither onTap nor onDragEnded is called for a cancelled touch.
void ScrollList::onTouchCancelled(const Touch& touch) {
    scrollLayer_->onTouchCancelled(touch);
}
