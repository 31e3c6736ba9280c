#pragma once

#include "engine/Forward.h"
#include "engine/core/Geometry.h"

class CEFlowLayout;

enum kCEFlowLayoutSide {
    kCEFlowLayoutSideLeft = 1,
    kCEFlowLayoutSideRight,
    kCEFlowLayoutSideUp,
    kCEFlowLayoutSideDown,
    kCEFlowLayoutSideNone,
};

/// Hears what happens to a flow layout. Override what is of interest.
class CEFlowLayoutDelegate {
public:
    /// A tap that no button took. `within` is the place in the cell, as fractions from its bottom left.
    virtual void cellTouched(CEFlowLayout&, int /*row*/, int /*column*/, engine::Node& /*cell*/, const engine::Touch&,
                             engine::Vec2 /*within*/) {}
    virtual void scrolledToBoundary(CEFlowLayout&, kCEFlowLayoutSide) {}
    virtual void unscrolledFromBoundary(CEFlowLayout&, kCEFlowLayoutSide) {}
    virtual void cellWillBeRemoved(CEFlowLayout&, engine::Node& /*cell*/) {}
    /// Row and column are -1 beside the grid.
    virtual void touchBeganOnCell(CEFlowLayout&, int /*row*/, int /*column*/, engine::Node* /*cell*/) {}
    virtual void touchMovedOnCell(CEFlowLayout&, const engine::Touch&, engine::Node* /*cell*/) {}
    /// The touch is null when it was ended by turning touch off.
    virtual void touchEnded(CEFlowLayout&, const engine::Touch*) {}
    virtual void movedByOffset(CEFlowLayout&, engine::Vec2 /*offset*/) {}
    virtual void snappedToRow(CEFlowLayout&, int /*row*/) {}
    virtual void snappedToColumn(CEFlowLayout&, int /*column*/) {}

protected:
    ~CEFlowLayoutDelegate() = default;
};
