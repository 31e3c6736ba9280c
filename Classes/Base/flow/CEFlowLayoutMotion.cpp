// How the table moves by itself: coasting, turning pages and snapping.

#include <algorithm>
#include <cmath>

#include "Base/flow/CEFlowLayout.h"

using namespace engine;

namespace {

constexpr std::string_view kScrollingTimer = "updateForScrolling";
constexpr std::string_view kPagingTimer = "updateForPaging";
constexpr std::string_view kSnapTimer = "updateForSnap";

/// At full smoothness, how many times a second the table moves by its velocity.
constexpr float kScrollRate = 15;
/// A velocity this small is spent in one last step.
constexpr float kLastStep = 0.1f;
constexpr float kRestTolerance = 0.000001f;
/// Snapping takes over long before the table would stop.
constexpr float kRestToleranceWhenSnapping = 2;

float clampBetween(float value, float a, float b) {
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

float limitedTo(float value, float limit) {
    return clampBetween(value, -limit, limit);
}

/// How many cells of that length lie nearest to the distance.
int nearestCount(float distance, float cellLength) {
    if (cellLength <= 0) return 0;
    return static_cast<int>(
        std::clamp((cellLength * 0.5 + distance) / cellLength, 0.0, double{CEFlowLayout::kMaxCount}));
}

}  // namespace

void CEFlowLayout::moveTableWithOffset(Vec2 offset) {
    const Vec2 old = getTablePosition();
    const Vec2 reached = keepWithinReach(old + offset);
    setTablePosition(reached);
    if (delegate_) delegate_->movedByOffset(*this, reached - old);
}

Vec2 CEFlowLayout::keepWithinReach(Vec2 position) const {
    const Vec2 border{easeLeftRight_ && !isContentsWidthSmall() ? borderOffset_.x : 0,
                      easeUpDown_ && !isContentsHeightSmall() ? borderOffset_.y : 0};
    const Size spare = getContentSize() - totalSize_;
    return {clampBetween(position.x, spare.width - border.x, border.x),
            clampBetween(position.y, spare.height - border.y, border.y)};
}

// Coasting

void CEFlowLayout::setScrollSensitivity(float sensitivity) {
    scrollSensitivity_ = std::clamp(sensitivity, 1.f, 100.f);
}

void CEFlowLayout::setScrollSmoothness(float smoothness) {
    scrollSmoothness_ = std::clamp(smoothness, 0.001f, 1.f);
}

void CEFlowLayout::setScrollStopFactor(float factor) {
    scrollStopFactor_ = std::clamp(factor, 0.001f, 1.f);
}

void CEFlowLayout::moveWithImpulse(Vec2 impulse) {
    velocity_ += impulse;
    scheduleScrolling();
}

bool CEFlowLayout::isScrolling() const {
    return isScheduled(kScrollingTimer);
}

void CEFlowLayout::scheduleScrolling() {
    if (isScrolling() || isPaging()) return;
    settlePending_ = true;
    schedule(kScrollingTimer, 0, [this](float dt) { updateForScrolling(dt); });
}

void CEFlowLayout::unscheduleScrolling() {
    if (!isScrolling()) return;
    unschedule(kScrollingTimer);
    velocity_ = {};
}

void CEFlowLayout::forceUnscheduleScrolling() {
    if (!std::exchange(finger_.ignored, true)) unscheduleScrolling();
}

void CEFlowLayout::updateForScrolling(float dt) {
    const Size view = getContentSize();
    const Vec2 step = velocity_ * (scrollSmoothness_ * kScrollRate * dt);
    velocity_ -= step * (finger_.moved ? 1 : scrollStopFactor_);

    Vec2 move{limitedTo(step.x, view.width), limitedTo(step.y, view.height)};
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        if (std::abs(velocity_.*axis) <= kLastStep) move.*axis += std::exchange(velocity_.*axis, 0.f);
    }

    const Vec2 before = getTableOffset();
    moveTableWithOffset(move);
    const Vec2 after = getTableOffset();

    // Out of bounds, the way back becomes the velocity; the step that gets back lands exactly on the bound.
    const auto springBack = [&](float Vec2::*axis, bool elastic) {
        if (before.*axis == 0) return;
        const bool arrived = after.*axis == 0;
        velocity_.*axis = arrived ? 0 : before.*axis;
        if (!arrived || !elastic) return;
        Vec2 correction;
        correction.*axis = before.*axis - move.*axis;
        moveTableWithOffset(correction);
    };
    springBack(&Vec2::x, easeLeftRight_ && totalSize_.width > view.width);
    springBack(&Vec2::y, easeUpDown_ && totalSize_.height > view.height);

    const float tolerance =
        shouldSnapVertically_ || shouldSnapHorizontally_ ? kRestToleranceWhenSnapping : kRestTolerance;
    for (const float unrest : {velocity_.x, velocity_.y, before.x, before.y}) {
        if (std::abs(unrest) > tolerance) return;
    }
    unscheduleScrolling();
    table_->setPosition(getTablePosition() + getTableOffset());
    if (shouldSnapVertically_) animateSnapVerticallyToRow(calculateRowForSnap());
    if (shouldSnapHorizontally_) animateSnapHorizontallyToColumn(calculateColumnForSnap());
    settlePending_ = false;
}

// Paging

void CEFlowLayout::page(float dx, float dy) {
    const auto turn = [](float distance, float remaining, float position, float spare) {
        const float move = remaining - distance;
        if (distance < 0) return std::min(move, -position);
        return distance > 0 ? std::max(move, spare - position) : move;
    };
    const Size spare = getContentSize() - totalSize_;
    pageRemaining_ = {turn(dx, pageRemaining_.x, getTablePosition().x, spare.width),
                      turn(dy, pageRemaining_.y, getTablePosition().y, spare.height)};
    schedulePaging();
}

void CEFlowLayout::page(kCEFlowLayoutSide side) {
    const Size view = getContentSize();
    switch (side) {
        case kCEFlowLayoutSideLeft: return page(-view.width, 0);
        case kCEFlowLayoutSideRight: return page(view.width, 0);
        case kCEFlowLayoutSideUp: return page(0, view.height);
        case kCEFlowLayoutSideDown: return page(0, -view.height);
        case kCEFlowLayoutSideNone: return page(0, 0);
    }
}

void CEFlowLayout::pageForContentSize(int across, int up) {
    page(pageSize_.width * static_cast<float>(across), pageSize_.height * static_cast<float>(up));
}

bool CEFlowLayout::isPaging() const {
    return isScheduled(kPagingTimer);
}

void CEFlowLayout::schedulePaging() {
    if (!isScrolling() && !isPaging()) schedule(kPagingTimer, 0, [this](float dt) { updateForPaging(dt); });
}

void CEFlowLayout::unschedulePaging() {
    unschedule(kPagingTimer);
}

void CEFlowLayout::updateForPaging(float dt) {
    const Vec2 move{limitedTo(pageRemaining_.x, pageSpeed_.x * dt), limitedTo(pageRemaining_.y, pageSpeed_.y * dt)};
    pageRemaining_ -= move;
    moveTableWithOffset(move);
    if (pageRemaining_ == Vec2()) unschedulePaging();
}

// Snapping

int CEFlowLayout::calculateRowForSnap() const {
    const int below = nearestCount(std::abs(getTablePosition().y) + snapOffset_.y, rows_.lengthOf(0));
    return std::max(getTotalRows() - 1 - below, 0);
}

int CEFlowLayout::calculateColumnForSnap() const {
    const int before = nearestCount(std::abs(getTablePosition().x) + snapOffset_.x, columns_.lengthOf(0));
    return std::min(before, std::max(getTotalColumns() - 1, 0));
}

void CEFlowLayout::snapVerticallyToRow(int row) {
    if (isGridEmpty()) return;
    table_->setPosition(getTablePosition().x + snapOffset_.x, snapPositionOf({row, 0}).y);
    if (delegate_) delegate_->snappedToRow(*this, row);
    updateContent();
}

void CEFlowLayout::snapHorizontallyToColumn(int column) {
    if (isGridEmpty()) return;
    table_->setPosition(snapPositionOf({0, column}).x, getTablePosition().y + snapOffset_.y);
    if (delegate_) delegate_->snappedToColumn(*this, column);
    updateContent();
}

void CEFlowLayout::animateSnapVerticallyToRow(int row) {
    if (isGridEmpty()) return;
    rowSnap_ = {row, snapPositionOf({row, 0}).y};
    startSnapping();
}

void CEFlowLayout::animateSnapHorizontallyToColumn(int column) {
    if (isGridEmpty()) return;
    columnSnap_ = {column, snapPositionOf({0, column}).x};
    startSnapping();
}

Vec2 CEFlowLayout::snapPositionOf(Index index) const {
    const int rowsBelow = getTotalRows() - 1 - index.row;
    return snapOffset_ - getCellSizeForCell(0, 0).at({static_cast<float>(index.column), static_cast<float>(rowsBelow)});
}

void CEFlowLayout::startSnapping() {
    schedule(kSnapTimer, 0, [this](float dt) { updateForSnap(dt); });
}

void CEFlowLayout::updateForSnap(float dt) {
    const Vec2 position = getTablePosition();
    const Vec2 target{columnSnap_ ? columnSnap_->target : position.x, rowSnap_ ? rowSnap_->target : position.y};
    const Vec2 way = keepWithinReach(target) - position;
    const Vec2 move{limitedTo(way.x, snapSpeed_.x * dt), limitedTo(way.y, snapSpeed_.y * dt)};
    moveTableWithOffset(move);
    if (move != way) return;

    unschedule(kSnapTimer);
    const auto row = std::exchange(rowSnap_, std::nullopt);
    const auto column = std::exchange(columnSnap_, std::nullopt);
    if (!delegate_) return;
    row ? delegate_->snappedToRow(*this, row->index) : delegate_->snappedToColumn(*this, column->index);
}
