/*
 * Stacks bubbles in a column, oldest on top, and picks the children of the holder that are worth
 * visiting. Each slot keeps a height and the `y` of its bubble's lower edge, counted down from
 * zero at the top of the column. arrange() works these out, moves the bubbles and lifts the
 * holder. prepend() leaves that undone, so arrange() has to follow it. pickInSight() trusts the
 * slots for bubbles at rest, and takes the others from `moving_` and `leaving_`.
 */
#include "texting/thread/BubbleStack.h"

#include <algorithm>
#include <memory>

#include "Base/layout/QELLayer.h"
#include "Base/nodes/NodeLayout.h"
#include "engine/actions/Actions.h"
#include "texting/bubbles/TextingBubble.h"

using namespace engine;

namespace {

constexpr int kMoveTag = 400;
constexpr float kSameSideMargin = 12;
constexpr float kSideChangeMargin = 24;

void moveVertically(Node& node, float y, float duration) {
    // The tag limits this to earlier moves, so a bubble's other actions go on.
    node.stopActionByTag(kMoveTag);
    if (duration <= 0) return node.setPositionY(y);
    node.runAction(easeQuadraticInOut(moveTo(duration, {node.getPositionX(), y})), kMoveTag);
}

bool onSameSide(const TextingBubble& a, const TextingBubble& b) {
    return a.getBubblePosition() == b.getBubblePosition();
}

}  // namespace

BubbleStack::BubbleStack(Node& holder, Node& scrollLayer) : holder_(holder), scrollLayer_(scrollLayer) {
    // The holder may outlive the stack, and then goes through all its children again.
    holder_.setChildPicker([this, alive = std::weak_ptr(alive_)](const Rect& area, std::vector<Node*>& found) {
        return !alive.expired() && pickInSight(area, found);
    });
}

int BubbleStack::indexOf(const TextingBubble& bubble) const {
    const auto slot = std::ranges::find(slots_, &bubble, &Slot::bubble);
    return slot == slots_.end() ? -1 : static_cast<int>(slot - slots_.begin());
}

// The space above a bubble. The topmost has no neighbour to compare with and gets the smaller
// margin.
float BubbleStack::getMarginY(int index) const {
    const bool sideChanges = index > 0 && !onSameSide((*this)[index], (*this)[index - 1]);
    return QELLayer::scaled(sideChanges ? kSideChangeMargin : kSameSideMargin);
}

void BubbleStack::addToBubbleNode(TextingBubble& bubble) {
    // The enumerator's number, halved, is both anchor and share of the width: 0 gives the left
    // edge, 1 the middle, 2 the right. The anchor's zero height makes a bubble's y its lower edge,
    // as the slots assume.
    const float across = static_cast<float>(bubble.getBubblePosition()) / 2;
    bubble.setAnchorPoint({across, 0});
    bubble.setPositionX(across * holder_.getContentSize().width);
    holder_.addChild(&bubble);
}

void BubbleStack::append(TextingBubble& bubble, float height, float moveDuration, float tailDuration,
                         const TextingBubble* before) {
    const int found = before ? indexOf(*before) : -1;
    // Without `before`, or when it is not in the stack, the bubble goes to the end.
    const int index = found < 0 ? size() : found;
    // In a run on one side only the last bubble keeps its tail, so the one above gives its up. The
    // new one does so itself when it is put in front of its own side.
    if (index > 0 && onSameSide(*slots_[index - 1].bubble, bubble)) slots_[index - 1].bubble->hideTail(tailDuration);
    if (index < size() && onSameSide(*slots_[index].bubble, bubble)) bubble.hideTail(0);
    slots_.insert(slots_.begin() + index, {&bubble, height});
    addToBubbleNode(bubble);
    arrange(moveDuration);
}

void BubbleStack::prepend(TextingBubble& bubble) {
    if (!empty() && onSameSide(*slots_.front().bubble, bubble)) bubble.hideTail(0);
    slots_.push_front({&bubble, bubble.getContentSize().height});
    addToBubbleNode(bubble);
    // Until arrange() has run, the new slot has no place, and pickInSight() must not search by it.
    arranged_ = false;
}

void BubbleStack::expand(TextingBubble& bubble, float duration) {
    const int index = indexOf(bubble);
    if (index < 0) return;
    slots_[index].height = bubble.getContentSize().height;
    arrange(duration);
}

void BubbleStack::release(TextingBubble& bubble, float duration) {
    const int index = indexOf(bubble);
    if (index < 0) return;
    // The target is the lower edge of the bubble above: with y -174, height 50 and margin 12 it is
    // -112. This has to be worked out before the slot is erased.
    moveBubble(bubble, slots_[index].y + slots_[index].height + getMarginY(index), duration);
    slots_.erase(slots_.begin() + index);
    // The bubble is still a child of the holder but has no slot, and pickInSight() compares the
    // number of children with both lists.
    leaving_.emplace_back(&bubble);
    arrange(duration);
}

void BubbleStack::remove(TextingBubble& bubble, float duration) {
    // Asked before release() erases the slot.
    const bool wasNewest = !empty() && slots_.back().bubble == &bubble;
    release(bubble, duration);
    bubble.removeFromParent();
    if (wasNewest && !empty()) slots_.back().bubble->showTail(duration);
}

void BubbleStack::clear() {
    slots_.clear();
    moving_.clear();
    leaving_.clear();
    holder_.removeAllChildren();
    arrange();
}

// With margins of 12, heights of 100 and 50 give y values of -112 and -174, and the holder rises
// to 174. The newest bubble's lower edge thus rests at zero in the holder's parent.
void BubbleStack::arrange(float duration) {
    float height = 0;
    for (int index = 0; index < size(); ++index) {
        Slot& slot = slots_[index];
        height += getMarginY(index) + slot.height;
        if (slot.y == -height) continue;
        // Zero means not yet placed, since a margin puts every placed bubble below it. A new
        // bubble is set down at once and rides up with the holder.
        const bool isNew = slot.y == 0;
        slot.y = -height;
        moveBubble(*slot.bubble, slot.y, isNew ? 0 : duration);
    }
    arranged_ = true;
    setContentHeight(holder_, height);
    adjustTextingLayerHeight();
    moveVertically(holder_, height, duration);
}

void BubbleStack::adjustTextingLayerHeight() {
    setContentHeight(scrollLayer_, holder_.getParent()->getPositionY() + holder_.getContentSize().height);
}

void BubbleStack::moveBubble(TextingBubble& bubble, float y, float duration) {
    // Asked before the move replaces the old action, so that a bubble already on its way is not
    // listed twice.
    const bool wasMoving = bubble.getActionByTag(kMoveTag) != nullptr;
    moveVertically(bubble, y, duration);
    if (duration > 0 && !wasMoving) moving_.emplace_back(&bubble);
}

bool BubbleStack::pickInSight(const Rect& area, std::vector<Node*>& found) {
    // A removed bubble stays listed until the next pick asks for its parent, so the lists have to
    // keep it alive.
    const auto gone = [this](const TextingBubble* bubble) { return bubble->getParent() != &holder_; };
    std::erase_if(leaving_, gone);
    std::erase_if(moving_,
                  [&](const TextingBubble* bubble) { return gone(bubble) || !bubble->getActionByTag(kMoveTag); });
    // Bubbles without their places yet, or something else on the holder: it is all gone through.
    if (!arranged_ || holder_.getChildrenCount() != size() + static_cast<int>(leaving_.size())) return false;

    found.insert(found.end(), moving_.begin(), moving_.end());
    found.insert(found.end(), leaving_.begin(), leaving_.end());
    if (empty()) return true;
    // The newest may be growing into a room that it has not been given yet.
    found.push_back(slots_.back().bubble);

    // The bubbles that keep still stand where their slots say, one below the other. Those within a screen of the area
    // are picked, which leaves each of them to tell for itself whether it shows.
    const float margin = QELLayer::scaled(TextingBubble::kReachPastTheBox) + area.size.height;
    const auto bottom = [](const Slot& slot) { return slot.y; };
    const auto top = [](const Slot& slot) { return slot.y + slot.height; };
    // Both searches need edges that fall from slot to slot, as arrange() leaves them. Leaving
    // aside the reach past the box, an area from -1000 to -800 has a margin of 200: the picked
    // slots have a lower edge at -600 or below and an upper edge above -1200.
    const auto first = std::ranges::lower_bound(slots_, area.maxY() + margin, std::ranges::greater{}, bottom);
    const auto end = std::ranges::lower_bound(first, slots_.end(), area.minY() - margin, std::ranges::greater{}, top);
    for (auto slot = first; slot != end; ++slot) found.push_back(slot->bubble);
    return true;
}
