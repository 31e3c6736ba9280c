#include "settings/popups/BaseInfoMenu.h"

#include "Base/nodes/NodeLayout.h"
#include "Base/touch/ScrollWrapping.h"
#include "Base/touch/ScrollableLayer.h"
#include "engine/render/ClippingRectangleNode.h"

using namespace engine;

namespace {

/// Points by which a column must outgrow its body to scroll.
constexpr float kScrollSlack = 1;

}  // namespace

bool BaseInfoMenu::init(std::string_view layoutFile) {
    isPopup = true;
    return initScreen(layoutFile);
}

void BaseInfoMenu::setScrollableLayer() {
    Node& body = node("body");
    Node& column = node("scrollNode");
    auto* fade = findNode<Node>("scrollFade");
    // A page closed up around its column can leave the body a hair shorter than the column, from the sums in scaled
    // points: that is no text to scroll.
    if (fade && column.getContentSize().height > body.getContentSize().height + kScrollSlack) {
        // A text longer than the body fades out at its foot, and ends that much higher, so that its last line can be
        // scrolled clear of the fade.
        const float room = fade->getContentSize().height;
        for (Node* child : column.getChildren()) child->setPositionY(child->getPositionY() + room);
        column.setContentSize({column.getContentSize().width, column.getContentSize().height + room});
        fade->setVisible(true);
    }
    auto* clip = ClippingRectangleNode::create({Vec2{}, body.getContentSize()});
    clip->setContentSize(body.getContentSize());
    body.addChild(clip);
    scrollableLayer_ = createScrollableLayer(*clip, node("scrollNode"), 0, true);
    scrollableLayer_->setTouchEnabled(false);
}

void BaseInfoMenu::fitPageToScrollNode() {
    Node& body = node("body");
    const float spare = body.getContentSize().height - node("scrollNode").getContentSize().height;
    if (spare <= 0 || !body.getParent()) return;
    removeHorizontalBand(*body.getParent(), body.getBoundingBox().minY() + spare, spare);
}

bool BaseInfoMenu::scrollsFor(const Touch& touch) const {
    return scrollableLayer_ && isTouchWithinNode(touch, node("body"));
}

bool BaseInfoMenu::onTouchBegan(const Touch& touch) {
    if (scrollsFor(touch)) scrollableLayer_->onTouchBegan(touch);
    return true;
}

void BaseInfoMenu::onTouchMoved(const Touch& touch) {
    if (scrollsFor(touch) && scrollableLayer_->isTouching()) scrollableLayer_->onTouchMoved(touch);
}

void BaseInfoMenu::onTouchEnded(const Touch& touch) {
    if (scrollsFor(touch)) scrollableLayer_->onTouchEnded(touch);
}

void BaseInfoMenu::onTouchCancelled(const Touch& touch) {
    if (scrollableLayer_) scrollableLayer_->onTouchCancelled(touch);
}
