#include "texting/thread/ThreadSpace.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Base/hud/header/HudHeader.h"
#include "Base/layout/QELLayer.h"
#include "Base/nodes/NodeTree.h"
#include "Base/touch/ScrollableLayer.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"
#include "shell/content/ContentController.h"
#include "texting/bubbles/TextingBubble.h"
#include "texting/thread/BubbleStack.h"

using namespace engine;

namespace {

/// The lowest that the node, or what it holds in sight, reaches, in world space.
float lowestDrawn(const Node& node) {
    float lowest = node.getWorldBoundingBox().minY();
    for (const Node* child : node.getChildren()) {
        if (child->isVisible()) lowest = std::min(lowest, lowestDrawn(*child));
    }
    return lowest;
}

/// Whether a text or a button of the node reaches above that height, in world space.
bool readsAbove(const Node& node, float height) {
    if (!node.isVisible()) return false;
    const auto* label = dynamic_cast<const Label*>(&node);
    const bool reads = (label && !label->getString().empty()) || dynamic_cast<const MenuItem*>(&node);
    if (reads && node.getWorldBoundingBox().maxY() > height) return true;
    return std::ranges::any_of(node.getChildren(), [&](const Node* child) { return readsAbove(*child, height); });
}

}  // namespace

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
    wholeTop_.reset();
    refreshScrollableArea(screen);
}

void ThreadSpace::showWholeBubblesBelowCeiling(const QELLayer& screen, const BubbleStack& bubbles) {
    std::optional<float> wholeTop;
    // Scrolled back, the thread goes out of sight at the ceiling as a list does at its edge.
    if (ceiling_ && std::abs(scrollLayer->getPositionY()) < 0.5f) {
        const float ceiling = top();
        const float ceilingInWorld = screen.convertToWorldSpace(Vec2{0, ceiling}).y;
        for (int index = bubbles.size() - 1; index >= 0; --index) {
            const TextingBubble& bubble = bubbles[index];
            const Rect box = bubble.getBoundingBox();
            const float foot = screen.convertToNodeSpace(bubble.getParent()->convertToWorldSpace(box.origin)).y;
            if (foot + box.size.height <= ceiling) continue;
            // A picture may pass out of sight under the card's edge; a text or a button that would be cut there goes
            // with its whole bubble, and with what hangs below it, such as its reactions' button. The newest stays,
            // even where it is taller than the room below the card.
            if (index < bubbles.size() - 1 && foot < ceiling && readsAbove(bubble, ceilingInWorld)) {
                const float lowest = screen.convertToNodeSpace(Vec2{0, lowestDrawn(bubble)}).y;
                wholeTop = std::max(std::min(foot, lowest), floor_);
            }
            break;
        }
    }
    if (wholeTop == wholeTop_) return;
    wholeTop_ = wholeTop;
    clipBelowHeader(screen);
}

float ThreadSpace::top() const {
    const float belowHeader = Director::get().getWinSize().height - HudHeader::get().getCurrentHeaderHeight();
    if (!ceiling_) return belowHeader;
    return std::clamp(*ceiling_, std::min(floor_, belowHeader), belowHeader);
}

void ThreadSpace::clipBelowHeader(const QELLayer& screen) const {
    // The header's avatar hangs below its band: a bubble that scrolls up goes out of sight at the avatar's foot, where
    // it would pass behind it.
    const Size area{Director::get().getWinSize().width, std::min(wholeTop_.value_or(top()), top()) - floor_};
    clip->setClippingRegion({clip->convertToNodeSpace(screen.convertToWorldSpace(Vec2{0, floor_})), area});
}
