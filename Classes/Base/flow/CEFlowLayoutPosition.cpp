// Where the table stands: by row and column, and against its bounds.

#include <algorithm>

#include "Base/flow/CEFlowLayout.h"

using namespace engine;

namespace {

/// How near a bound counts as touching it.
constexpr float kBoundTolerance = 5;

}  // namespace

// Lines up the top of the row with the top of the view. A higher y shows later rows, and the cap
// at 0 keeps the table's bottom from rising above the view's. With a view of 100 and five rows of
// 40, atTop is -100: row 1.5 gives -40, while row 4 would give 60 and is held at 0.
void CEFlowLayout::moveTopRowTo(float row) {
    if (getTotalRows() == 0) return;
    const float atTop = getContentSize().height - totalSize_.height;
    const float y = isContentsHeightSmall() ? atTop : std::min(atTop + rows_.distanceTo(rows_.split(row)), 0.f);
    setTablePosition({getTablePosition().x, y});
}

void CEFlowLayout::moveBottomRowTo(float row) {
    if (getTotalRows() == 0) return;
    const FlowTrack::Spot spot = rows_.split(row);
    // The row's far edge has to meet the bottom of the view, hence index + 1: row 2 of five rows
    // of 40 gives 120 - 200 = -80.
    const float shown =
        isContentsHeightSmall() ? getContentSize().height : rows_.distanceTo({spot.index + 1, spot.fraction});
    setTablePosition({getTablePosition().x, shown - totalSize_.height});
}

void CEFlowLayout::moveLeftColumnTo(float column) {
    if (getTotalColumns() == 0) return;
    const float x = std::max(-columns_.distanceTo(columns_.split(column)), getContentSize().width - totalSize_.width);
    setTablePosition({isContentsWidthSmall() ? 0 : x, getTablePosition().y});
}

void CEFlowLayout::moveRightColumnTo(float column) {
    if (getTotalColumns() == 0) return;
    const FlowTrack::Spot spot = columns_.split(column);
    const float x = getContentSize().width - columns_.distanceTo(spot) - columns_.lengthOf(spot.index);
    setTablePosition({isContentsWidthSmall() ? 0 : x, getTablePosition().y});
}

void CEFlowLayout::sideMoveToPosition(kCEFlowLayoutSide side, float position) {
    switch (side) {
        case kCEFlowLayoutSideLeft: return moveLeftColumnTo(position);
        case kCEFlowLayoutSideRight: return moveRightColumnTo(position);
        case kCEFlowLayoutSideUp: return moveTopRowTo(position);
        case kCEFlowLayoutSideDown: return moveBottomRowTo(position);
        case kCEFlowLayoutSideNone: return;
    }
}

// Undoes moveTopRowTo(): 60 hidden above the view, over rows of 40, reads as 1.5. A table pulled
// below the view's top reads as 0.
float CEFlowLayout::topRowPosition() const {
    const float above = getTablePosition().y + totalSize_.height - getContentSize().height;
    if (getTotalRows() == 0 || isContentsHeightSmall() || above < 0) return 0;
    if (above > totalSize_.height) return static_cast<float>(getTotalRows() - 1);

    const FlowTrack::Spot spot = rows_.spotAt(above);
    return static_cast<float>(spot.index) + spot.fraction;
}

float CEFlowLayout::leftColumnPosition() const {
    if (isContentsWidthSmall() || getTablePosition().x > 0) return 0;
    const FlowTrack::Spot spot = columns_.spotAt(-getTablePosition().x);
    return static_cast<float>(spot.index) + spot.fraction;
}

float CEFlowLayout::sidePosition(kCEFlowLayoutSide side) const {
    if (side == kCEFlowLayoutSideUp) return topRowPosition();
    return side == kCEFlowLayoutSideLeft ? leftColumnPosition() : 0;
}

// The step that brings the table back within its bounds, zero if it is there already: with a spare
// width of -100, an x of 30 gives -30. Min and max nest differently per axis, which decides where
// a small grid ends up.
Vec2 CEFlowLayout::getTableOffset() const {
    // A grid that is smaller than the view rests against its left and its top.
    const Vec2 position = getTablePosition();
    const Size spare = getContentSize() - totalSize_;
    return Vec2(std::min(std::max(position.x, spare.width), 0.f), std::max(std::min(position.y, 0.f), spare.height)) -
           position;
}

Vec2 CEFlowLayout::getAnchorOffset() const {
    if (getScaleX() == 0 || getScaleY() == 0) return {};
    const Vec2 anchorPoint = getAnchorPointInPoints();
    return {-anchorPoint.x / getScaleX(), -anchorPoint.y / getScaleY()};
}

void CEFlowLayout::setTablePosition(Vec2 position) {
    table_->setPosition(position);
    updateContent();
}

void CEFlowLayout::updateBoundaryStates() {
    const Vec2 position = getTablePosition();
    const Size spare = getContentSize() - totalSize_;
    // With a spare height of -100 the lower bound counts as touched from y = -5 upwards, the upper
    // one below y = -95. A table that fits the view can touch both at once.
    setBoundTouched(kCEFlowLayoutSideDown, position.y >= -kBoundTolerance);
    setBoundTouched(kCEFlowLayoutSideUp, position.y < spare.height + kBoundTolerance);
    setBoundTouched(kCEFlowLayoutSideLeft, position.x >= -kBoundTolerance);
    setBoundTouched(kCEFlowLayoutSideRight, position.x < spare.width + kBoundTolerance);
}

void CEFlowLayout::setBoundTouched(kCEFlowLayoutSide side, bool touched) {
    auto* delegate = getUnlockedDelegate();
    // The new state is stored even with no delegate to tell. An unchanged one ends here, so the
    // delegate hears of a crossing once rather than at every move.
    if (std::exchange(boundTouched_[side], touched) == touched || !delegate) return;
    touched ? delegate->scrolledToBoundary(*this, side) : delegate->unscrolledFromBoundary(*this, side);
}
