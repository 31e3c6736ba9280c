// How the layout answers the finger.

#include <algorithm>
#include <cmath>

#include "Base/flow/CEFlowLayout.h"
#include "engine/core/Clock.h"
#include "engine/scene/MenuItem.h"

using namespace engine;

namespace {

constexpr std::string_view kSelectTimer = "selectTouchedMenuItem";

// How much of the velocity so far is kept when the finger moves again.
constexpr float kKeptWhenSlow = 0.1f;
constexpr float kKeptWhenFast = 0.9f;

// Whole seconds make elapsed time coarse: from 10.9 to 11.1 counts as 1, from 11.0 to 11.9 as 0.
double currentSecond() {
    return std::floor(Clock::now());
}

float wholeSecondsSince(double second) {
    return static_cast<float>(std::max(currentSecond() - second, 0.0));
}

// Both limits are exclusive: with a threshold of 50, a delta of 60 gives -1, -60 gives 1 and 50
// turns nothing.
int pagesToTurn(float delta, float threshold) {
    return delta > threshold ? -1 : delta < -threshold ? 1 : 0;
}

}  // namespace

// Children are tried before their parent and in reverse of the sorted order, so the last sorted
// one wins. An invisible node hides its whole subtree; a disabled item does not end the search.
MenuItem* findTouchedMenuItem(Node& node, Vec2 worldPoint) {
    if (!node.isVisible()) return nullptr;

    node.sortAllChildren();
    for (auto child = node.getChildren().rbegin(); child != node.getChildren().rend(); ++child) {
        if (MenuItem* item = findTouchedMenuItem(**child, worldPoint)) return item;
    }
    auto* item = dynamic_cast<MenuItem*>(&node);
    return item && item->isEnabled() && item->isPointInRect(worldPoint) ? item : nullptr;
}

bool CEFlowLayout::onTouchBegan(const Touch& touch) {
    if (std::exchange(finger_.ignored, false) || finger_.down || !isVisible() || !isTouchEnabled()) return false;
    const Vec2 point = touch.getLocation();
    if (!showsChildrenAt(point)) return false;

    // Motion stops before the cell is looked up, as detectNodeAndIndex() gives a blank index while
    // the layout scrolls or pages.
    unschedulePaging();
    unscheduleScrolling();
    finger_ = {.down = true, .lastPoint = point, .lastMoveSecond = currentSecond()};

    Node* cell = detectNodeAndIndex(point);
    finger_.item = cell ? findTouchedMenuItem(*cell, point) : nullptr;
    if (finger_.item) {
        finger_.itemWasSelected = finger_.item->isSelected();
        // With a delay, a drag that starts in time drops the timer, and the item is not selected
        // at all.
        if (selectDelay_ > 0) {
            scheduleOnce(kSelectTimer, selectDelay_, [this] { selectTouchedMenuItem(); });
        } else {
            selectTouchedMenuItem();
        }
    }
    if (delegate_) delegate_->touchBeganOnCell(*this, finger_.index.row, finger_.index.column, cell);
    return true;
}

void CEFlowLayout::onTouchMoved(const Touch& touch) {
    const Vec2 point = touch.getLocation();
    if (!finger_.ignored && !finger_.moved) {
        // Measured from where the finger came down, so slow creeping counts too; a distance equal
        // to touchRadius_ is already a move.
        if (point.distance(finger_.lastPoint) < touchRadius_) return;
        finger_.moved = true;
        // Starting over from here makes the first delta zero, so the table does not jump by the
        // radius.
        finger_.lastPoint = point;
        letGoOfMenuItem();
    }
    if (delegate_) delegate_->touchMovedOnCell(*this, touch, detectNodeAndIndex(point));
    if (finger_.ignored || lock_ || (!allowMoveLR_ && !allowMoveUD_)) return;

    const Vec2 way = point - finger_.lastPoint;
    const Vec2 delta{allowMoveLR_ ? way.x : 0, allowMoveUD_ ? way.y : 0};
    swipeAction_ == kCEFlowLayoutSwipeActionPage ? swipePage(point, delta) : dragTable(point, delta);
    // Set after dragTable(), which needs the time of the move before.
    finger_.lastMoveSecond = currentSecond();
}

void CEFlowLayout::onTouchEnded(const Touch& touch) {
    if (!finger_.ignored) releaseFinger(touch);
    endTouch(&touch);
}

void CEFlowLayout::onTouchCancelled(const Touch& touch) {
    forceTouchEnd();
    endTouch(&touch);
}

void CEFlowLayout::setTouchEnabled(bool enabled) {
    if (!enabled && finger_.down) {
        forceTouchEnd();
        endTouch(nullptr);
    }
    TouchableLayer::setTouchEnabled(enabled);
}

void CEFlowLayout::onExit() {
    // The rest of a touch never reaches a layer that has left the scene.
    letGoOfMenuItem();
    finger_ = {};
    TouchableLayer::onExit();
}

void CEFlowLayout::forceTouchEnd() {
    // The finger stays down but ignored until its touch ends; the exchange keeps a second call
    // from letting go again.
    if (finger_.down && !std::exchange(finger_.ignored, true)) letGoOfMenuItem();
}

void CEFlowLayout::setLockEnabledElements(const std::vector<Index>& cells) {
    clearLockEnabledElements();
    for (const Index cell : cells) addLockEnabledElement(cell.row, cell.column);
}

bool CEFlowLayout::indexIsLockValid(Index index) const {
    return !lock_ || std::ranges::count(lockEnabledElements_, keyOf(index)) > 0;
}

// Also stores the index in finger_, which releaseFinger() later checks against the lock.
Node* CEFlowLayout::detectNodeAndIndex(Vec2 worldPoint) {
    const bool moving = isScrolling() || isPaging();
    finger_.index = moving ? Index() : indexInTableSpace(table_->convertToNodeSpace(worldPoint) - getAnchorOffset());
    return getNode(finger_.index.row, finger_.index.column);
}

void CEFlowLayout::selectTouchedMenuItem() {
    if (!finger_.item || finger_.ignored || lock_) return;
    // An item that was selected already shows the touch by being unselected; letGoOfMenuItem()
    // turns it back.
    finger_.itemWasSelected ? finger_.item->unselected() : finger_.item->selected();
}

void CEFlowLayout::letGoOfMenuItem() {
    unschedule(kSelectTimer);
    if (const auto item = std::exchange(finger_.item, nullptr))
        finger_.itemWasSelected ? item->selected() : item->unselected();
}

bool CEFlowLayout::isSlow(Vec2 movement) const {
    return std::abs(movement.x) <= scrollSensitivity_ && std::abs(movement.y) <= scrollSensitivity_;
}

void CEFlowLayout::dragTable(Vec2 point, Vec2 delta) {
    const float seconds = wholeSecondsSince(finger_.lastMoveSecond);
    // For a fast move of 20 at a velocity of 10: 20 + 9 = 29 within the same second, 20 + 5 = 25
    // after two.
    const float kept = isSlow(delta) ? kKeptWhenSlow : seconds < 1 ? kKeptWhenFast : 1 / seconds;
    velocity_ = delta + velocity_ * kept;
    finger_.lastPoint = point;
    moveTableWithOffset(delta);
}

void CEFlowLayout::swipePage(Vec2 point, Vec2 delta) {
    const int across = pagesToTurn(delta.x, pagingThreshold_.x);
    const int up = pagesToTurn(delta.y, pagingThreshold_.y);
    // Below the threshold lastPoint stays put, so two moves of 30 add up to 60 and turn a page at
    // 50. While a page is still being turned, the movement is used up without starting another.
    if (across == 0 && up == 0) return;

    if (pageRemaining_ == Vec2()) pageForContentSize(across, up);
    finger_.lastPoint = point;
}

void CEFlowLayout::releaseFinger(const Touch& touch) {
    // Kept in a pointer of its own, as activate() can run code that clears finger_.item. A drag
    // has let go of the item by now and activates nothing.
    const AutoManagedPtr<MenuItem> item = finger_.item;
    const bool activates = item && activateTouchedMenuItems_ && indexIsLockValid(finger_.index);
    if (activates) item->activate();
    letGoOfMenuItem();

    if (finger_.moved) {
        // Holding still before release wears the speed down: one whole second leaves about 37
        // percent, two about 14.
        velocity_ *= std::exp(-wholeSecondsSince(finger_.lastMoveSecond));
        if (isSlow(velocity_)) velocity_ = {};
        return settle();
    }

    const Vec2 astray = getTableOffset();
    if ((isContentsWidthSmall() && astray.x != 0) || (isContentsHeightSmall() && astray.y != 0)) {
        velocity_ = {};
        settle();
    }
    if (!activates && !isPaging()) reportTap(touch);
}

void CEFlowLayout::reportTap(const Touch& touch) {
    Vec2 within;
    const Index index = indexInTableSpace(table_->convertToNodeSpace(touch.getLocation()), &within);
    Node* cell = getNode(index.row, index.column);
    if (delegate_ && cell && indexIsLockValid(index)) {
        delegate_->cellTouched(*this, index.row, index.column, *cell, touch, within);
    }
}

void CEFlowLayout::settle() {
    pageRemaining_ == Vec2() ? scheduleScrolling() : schedulePaging();
}

void CEFlowLayout::endTouch(const Touch* touch) {
    // Whatever the touch interrupted goes on.
    if (settlePending_ || pageRemaining_ != Vec2()) settle();
    // Has to come before finger_ is cleared, or the item would keep its touched look. The delegate
    // hears last, when the finger's state is already reset.
    letGoOfMenuItem();
    finger_ = {};
    if (delegate_) delegate_->touchEnded(*this, touch);
}
