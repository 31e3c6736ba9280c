#include "settings/popups/BaseInfoMenu.h"

#include <algorithm>

#include "Base/nodes/NodeLayout.h"
#include "Base/touch/ScrollWrapping.h"
#include "Base/touch/ScrollableLayer.h"
#include "engine/render/ClippingRectangleNode.h"

using namespace engine;

namespace {

/// Points by which a column must outgrow its body to scroll.
constexpr float kScrollSlack = 1;
constexpr std::string_view kFadeTimer = "scrollFade";

}  // namespace

bool BaseInfoMenu::init(std::string_view layoutFile) {
    isPopup = true;
    return initScreen(layoutFile);
}

void BaseInfoMenu::setScrollableLayer() {
    Node& body = node("body");
    Node& column = node("scrollNode");
    auto* clip = ClippingRectangleNode::create({Vec2{}, body.getContentSize()});
    clip->setContentSize(body.getContentSize());
    body.addChild(clip);
    scrollableLayer_ = createScrollableLayer(*clip, column, 0, true);
    scrollableLayer_->setTouchEnabled(false);

    // A page closed up around its column can leave the body a hair shorter than the column, from the sums in scaled
    // points: that is no text to scroll.
    auto* fade = findNode<Node>("scrollFade");
    if (fade && column.getContentSize().height > body.getContentSize().height + kScrollSlack) {
        followTextWithFade(*fade);
        schedule(kFadeTimer, 0, [this, fade] { followTextWithFade(*fade); });
    }
}

void BaseInfoMenu::followTextWithFade(Node& fade) {
    // How far the column reaches below the body's foot: the fade lies over the text there, and thins out as the last
    // line comes up, so that it never hides that line.
    const float below = node("body").getWorldBoundingBox().minY() - node("scrollNode").getWorldBoundingBox().minY();
    fade.setVisible(below > kScrollSlack);
    fade.setOpacity(static_cast<int>(255 * std::clamp(below / fade.getWorldBoundingBox().size.height, 0.f, 1.f)));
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
