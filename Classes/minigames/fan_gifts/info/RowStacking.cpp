/*
 * Places rows one above another and keeps the running height, so that each row starts a gap above
 * the last.
 */
#include "minigames/fan_gifts/info/RowStacking.h"

#include "engine/scene/Node.h"

RowStack::RowStack(engine::Node& holder, float start, float gap) : holder_(&holder), y_(start), gap_(gap) {}

void RowStack::add(engine::Node& row) {
    row.setAnchorPoint({0.5f, 0});
    row.setPosition(holder_->getContentSize().width / 2, y_);
    holder_->addChild(&row);
    // With a start of 30 and a gap of 30, two rows 100 high sit at 30 and 160, and the height ends
    // at 290.
    y_ += row.getBoundingBox().size.height + gap_;
}
