#include "texting/thread/ThreadSpace.h"

#include <algorithm>
#include <string>

#include "Base/hud/header/HudHeader.h"
#include "Base/layout/QELLayer.h"
#include "Base/nodes/NodeTree.h"
#include "Base/touch/ScrollableLayer.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "shell/content/ContentController.h"

using namespace engine;

ThreadSpace ThreadSpace::build(QELLayer& screen) {
    ThreadSpace space;
    space.scrollLayer = ScrollableLayer::create(ScrollDirection::Vertical);
    space.scrollLayer->setTouchEnabled(false);
    space.scrollLayer->setContentSize(screen.getContentSize());
    space.clip = ClippingRectangleNode::create();
    screen.node("textingSpace").addChild(space.clip);
    space.clip->addChild(space.scrollLayer);
    changeNodeParent(*screen.node("bubbleSpace").getParent(), *space.scrollLayer);
    return space;
}

void ThreadSpace::addSeasonalBackground(Node& holder) {
    const int decorationsId = ContentController::get().getActiveSeasonalDecorationsId();
    if (decorationsId <= 0) return;
    Sprite* picture = Sprite::create(std::to_string(decorationsId) + "_texting_menu_background.webp");
    if (!picture) return;

    picture->setScale(QELLayer::ipadRetinaScaleFactor);
    picture->setPosition(holder.getContentSize().center());
    holder.addChild(picture);
}

void ThreadSpace::refreshScrollableArea(const QELLayer& screen) const {
    // A thread that is shorter than the area stays at the bottom, where the layer would push it to the top.
    const float y = scrollLayer->getPositionY();
    scrollLayer->setScrollableArea({Director::get().getWinSize().width, top()});
    scrollLayer->scrollToPosition(0, y, 0, /*center=*/false, /*clamp=*/false);
    clipBelowHeader(screen);
}

void ThreadSpace::setFloor(const QELLayer& screen, float height) {
    floor_ = height;
    clipBelowHeader(screen);
}

void ThreadSpace::setCeiling(const QELLayer& screen, float height) {
    ceiling_ = height;
    refreshScrollableArea(screen);
}

void ThreadSpace::removeCeiling(const QELLayer& screen) {
    if (!ceiling_) return;
    ceiling_.reset();
    refreshScrollableArea(screen);
}

float ThreadSpace::top() const {
    const float belowHeader = Director::get().getWinSize().height - HudHeader::get().getCurrentHeaderHeight();
    if (!ceiling_) return belowHeader;
    return std::clamp(*ceiling_, std::min(floor_, belowHeader), belowHeader);
}

void ThreadSpace::clipBelowHeader(const QELLayer& screen) const {
    // The header's avatar hangs below its band: a bubble that scrolls up goes out of sight at the avatar's foot, where
    // it would pass behind it.
    const Size area{Director::get().getWinSize().width, top() - floor_};
    clip->setClippingRegion({clip->convertToNodeSpace(screen.convertToWorldSpace(Vec2{0, floor_})), area});
}
